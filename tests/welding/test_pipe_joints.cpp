// The pipe-joint welding window as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "welding/electrode_catalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support;

namespace {

// One user step: pick a list entry, retype a field or press "Считать".
struct Step {
    QString control;
    QString text;
};

QString textOf(const QWidget* w, const QString& name)
{
    return child<QLineEdit>(w, name)->text();
}

void run(QWidget* w, const Step& step)
{
    if (step.control == u"Комманда1")
        QTest::mouseClick(child<QPushButton>(w, step.control), Qt::LeftButton);
    else if (step.control.startsWith(u"Комбо"))
        pickEntry(child<QComboBox>(w, step.control), step.text);
    else
        retype(child<QLineEdit>(w, step.control), step.text);
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class PipeJointsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
        takeMessageTexts();
    }

    void opensWithNothingComputed()
    {
        QWidget* w = open(u"Форма45"_qs);
        QCOMPARE(textOf(w, u"Текст18"_qs), u"4"_qs);
        QCOMPARE(textOf(w, u"Текст9"_qs), u"2"_qs);
        QCOMPARE(textOf(w, u"Текст1"_qs), u"0,5"_qs);
        QCOMPARE(textOf(w, u"Текст3"_qs), u"1"_qs);
        QCOMPARE(textOf(w, u"Текст6"_qs), QString());
        QCOMPARE(textOf(w, u"Текст7"_qs), QString());
        QCOMPARE(textOf(w, u"Текст8"_qs), QString());
        QVERIFY(!child<QLineEdit>(w, u"Текст4"_qs)->isVisible());
        QVERIFY(!child<QLineEdit>(w, u"Текст10"_qs)->isVisible());
        QVERIFY(child<QLabel>(w, u"РисунокУ5"_qs)->isVisible());
        auto* brands = child<QComboBox>(w, u"Комбо7"_qs);
        QCOMPARE(brands->count(), 61);
        QCOMPARE(brands->currentText(), QString());
        QCOMPARE(child<QComboBox>(w, u"Комбо3"_qs)->currentText(), u"Сталь"_qs);
    }

    // What the user does, step by step, and what the window shows after the
    // last step.
    void sequences_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("results"); // Текст6, Текст7, Текст8
        QTest::addColumn<QStringList>("messages");
        const Step count{ u"Комманда1"_qs, QString() };
        QTest::addRow("Считать") << QList<Step>{ count } << QStringList{ u"3"_qs, u"0,012"_qs, u"0,008"_qs }
                                 << QStringList{};
        QTest::addRow("three welds") << QList<Step>{ { u"Текст5"_qs, u"3"_qs }, count }
                                     << QStringList{ u"3"_qs, u"0,037"_qs, u"0,025"_qs } << QStringList{};
        QTest::addRow("three welds typed, not yet computed")
            << QList<Step>{ count, { u"Текст5"_qs, u"3"_qs } } << QStringList{ QString(), QString(), QString() }
            << QStringList{};
        QTest::addRow("group chosen, then brand ВСН-6")
            << QList<Step>{ { u"Комбо6"_qs, u"Наплавка стали с особыми свойствами"_qs },
                   { u"Комбо7"_qs, u"ВСН-6"_qs } }
            << QStringList{ u"3"_qs, u"0,016"_qs, u"0,008"_qs } << QStringList{};
        QTest::addRow("У7") << QList<Step>{ { u"Комбо1"_qs, u"У7"_qs } }
                            << QStringList{ u"3"_qs, u"0,018"_qs, u"0,012"_qs } << QStringList{};
        QTest::addRow("У8") << QList<Step>{ { u"Комбо1"_qs, u"У8"_qs } }
                            << QStringList{ u"6,5"_qs, u"0,009"_qs, u"0,006"_qs } << QStringList{};
        QTest::addRow("wall 11 in D 20")
            << QList<Step>{ count, { u"Комбо2"_qs, u"11"_qs } } << QStringList{ QString(), QString(), QString() }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_qs };
        // The S1 the window wrote follows the wall: 22, V = 13232 mm³ by hand.
        QTest::addRow("wall 11, then D 22")
            << QList<Step>{ { u"Комбо2"_qs, u"11"_qs }, { u"Комбо5"_qs, u"22"_qs } }
            << QStringList{ u"12"_qs, u"0,194"_qs, u"0,131"_qs }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_qs };
        QTest::addRow("S1 4 typed, wall 11, then D 22")
            << QList<Step>{ { u"Текст18"_qs, u"4"_qs }, { u"Комбо2"_qs, u"11"_qs }, { u"Комбо5"_qs, u"22"_qs } }
            << QStringList{ u"12"_qs, u"0,185"_qs, u"0,125"_qs }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_qs };
        QTest::addRow("nickel group sets the material")
            << QList<Step>{ { u"Комбо6"_qs, u"Сварка никеля"_qs } }
            << QStringList{ u"3"_qs, u"0,014"_qs, u"0,01"_qs } << QStringList{};
        QTest::addRow("gap typed with a point")
            << QList<Step>{ { u"Текст1"_qs, u"0.5"_qs }, count } << QStringList{ QString(), QString(), QString() }
            << QStringList{ u"input"_qs };
    }
    void sequences()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, results);
        QFETCH(QStringList, messages);
        QWidget* w = open(u"Форма45"_qs);
        for (const Step& step : steps)
            run(w, step);
        QCOMPARE((QStringList{ textOf(w, u"Текст6"_qs), textOf(w, u"Текст7"_qs), textOf(w, u"Текст8"_qs) }), results);
        const QStringList shown = takeMessageTexts();
        if (messages == QStringList{ u"input"_qs }) {
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown.first().startsWith(u"Уточните исходные данные!"_qs));
        } else
            QCOMPARE(shown, messages);
    }

    void u8RelabelsAndShowsTheLowerBulge()
    {
        QWidget* w = open(u"Форма45"_qs);
        pickEntry(child<QComboBox>(w, u"Комбо1"_qs), u"У8"_qs);
        QCOMPARE(child<QLabel>(w, u"Метка10"_qs)->text(), u"- ширина сварного шва (e), мм"_qs);
        QCOMPARE(child<QLabel>(w, u"Метка14"_qs)->text(), u"- катет (К), мм"_qs);
        QCOMPARE(child<QLabel>(w, u"Метка_13"_qs)->text(), u"фаска под сварку (f),мм - "_qs);
        QVERIFY(child<QLineEdit>(w, u"Текст10"_qs)->isVisible());
        QVERIFY(child<QLineEdit>(w, u"Текст4"_qs)->isVisible());
        QCOMPARE(textOf(w, u"Текст4"_qs), u"30"_qs);
        QVERIFY(child<QLabel>(w, u"РисунокУ8"_qs)->isVisible());
        QVERIFY(!child<QLabel>(w, u"РисунокУ5"_qs)->isVisible());
    }

    // An S1 the window wrote follows the next wall or joint, and the masses
    // use it; one the user typed stays. From У7 back to У5 the bevel the
    // window wrote becomes 2 S.
    void flangeThicknessByWhoWroteIt_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("flange");
        QTest::addColumn<QStringList>("results"); // Текст6, Текст7, Текст8
        // Masses by hand: V = π [b(S1 − K1)(D + b) + …] with D 20, b 0,5,
        // K1 3 and g 1,5 (S 6) or 2 (S 8).
        QTest::addRow("wall 6 after the opening S1")
            << QList<Step>{ { u"Комбо2"_qs, u"6"_qs } } << u"12"_qs
            << QStringList{ u"7"_qs, u"0,056"_qs, u"0,038"_qs };
        QTest::addRow("written for wall 6, then wall 8")
            << QList<Step>{ { u"Комбо2"_qs, u"6"_qs }, { u"Комбо2"_qs, u"8"_qs } } << u"16"_qs
            << QStringList{ u"9"_qs, u"0,094"_qs, u"0,064"_qs };
        QTest::addRow("typed 7, then wall 8")
            << QList<Step>{ { u"Текст18"_qs, u"7"_qs }, { u"Комбо2"_qs, u"8"_qs } } << u"7"_qs
            << QStringList{ u"9"_qs, u"0,09"_qs, u"0,061"_qs };
        QTest::addRow("typed 4, then wall 6")
            << QList<Step>{ { u"Текст18"_qs, u"4"_qs }, { u"Комбо2"_qs, u"6"_qs } } << u"4"_qs
            << QStringList{ u"7"_qs, u"0,052"_qs, u"0,035"_qs };
        QTest::addRow("bevel of У7, back to У5")
            << QList<Step>{ { u"Комбо1"_qs, u"У7"_qs }, { u"Комбо1"_qs, u"У5"_qs } } << u"4"_qs
            << QStringList{ u"3"_qs, u"0,012"_qs, u"0,008"_qs };
    }
    void flangeThicknessByWhoWroteIt()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, flange);
        QFETCH(QStringList, results);
        QWidget* w = open(u"Форма45"_qs);
        for (const Step& step : steps)
            run(w, step);
        QCOMPARE(textOf(w, u"Текст18"_qs), flange);
        QCOMPARE(child<QLabel>(w, u"Метка_13"_qs)->text(), u"толщина фланца (S1),мм - "_qs);
        QCOMPARE((QStringList{ textOf(w, u"Текст6"_qs), textOf(w, u"Текст7"_qs), textOf(w, u"Текст8"_qs) }), results);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // Refused sizes: a bevel angle outside 0° < A < 90° and a pasted
    // negative size give the input-error message and no masses.
    void refusedSizes_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addRow("У7 angle 91") << u"У7"_qs << u"Текст4"_qs << u"91"_qs;
        QTest::addRow("У8 angle 90") << u"У8"_qs << u"Текст4"_qs << u"90"_qs;
        QTest::addRow("У5 bulge -50 pasted") << u"У5"_qs << u"Текст3"_qs << u"-50"_qs;
        QTest::addRow("У7 gap -100 pasted") << u"У7"_qs << u"Текст1"_qs << u"-100"_qs;
    }
    void refusedSizes()
    {
        QFETCH(QString, joint);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QWidget* w = open(u"Форма45"_qs);
        pickEntry(child<QComboBox>(w, u"Комбо1"_qs), joint);
        QVERIFY(!textOf(w, u"Текст7"_qs).isEmpty());
        if (text.startsWith(u'-'))
            pasteText(child<QLineEdit>(w, field), text);
        else
            retype(child<QLineEdit>(w, field), text);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_qs), Qt::LeftButton);
        QCOMPARE(textOf(w, u"Текст7"_qs), QString());
        QCOMPARE(textOf(w, u"Текст8"_qs), QString());
        const QStringList shown = takeMessageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith(u"Уточните исходные данные!"_qs));
    }

    // A list text shortened to no entry empties both masses at once; a brand
    // that names no brand is reported at the next computation.
    void listTextsEditedToNoEntry_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("message");
        QTest::addRow("material") << u"Комбо3"_qs << false;
        QTest::addRow("position") << u"Комбо4"_qs << false;
        QTest::addRow("process") << u"Комбо8"_qs << false;
        QTest::addRow("brand") << u"Комбо7"_qs << true;
    }
    void listTextsEditedToNoEntry()
    {
        QFETCH(QString, list);
        QFETCH(bool, message);
        QWidget* w = open(u"Форма45"_qs);
        auto* box = child<QComboBox>(w, list);
        if (list == u"Комбо7")
            pickEntry(box, u"МР-3"_qs);
        else
            QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_qs), Qt::LeftButton);
        QVERIFY(!textOf(w, u"Текст7"_qs).isEmpty());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(textOf(w, u"Текст7"_qs), QString());
        QCOMPARE(textOf(w, u"Текст8"_qs), QString());
        QVERIFY(takeMessageTexts().isEmpty());
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_qs), Qt::LeftButton);
        QCOMPARE(textOf(w, u"Текст7"_qs), QString());
        QCOMPARE(textOf(w, u"Текст8"_qs), QString());
        QCOMPARE(takeMessageTexts().size(), message ? 1 : 0);
    }

    // A wall typed as no number: the dimensions stay, "Считать" reports it.
    void wallThatIsNoNumber()
    {
        QWidget* w = open(u"Форма45"_qs);
        auto* wall = child<QComboBox>(w, u"Комбо2"_qs);
        retype(wall, u"2.5"_qs);
        QCOMPARE(textOf(w, u"Текст1"_qs), u"0,5"_qs);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_qs), Qt::LeftButton);
        QCOMPARE(takeMessageTexts().size(), 1);
        QCOMPARE(textOf(w, u"Текст7"_qs), QString());
    }
};

LARBEN_TEST_MAIN(PipeJointsTest)
#include "test_pipe_joints.moc"
