// The pipe-joint welding window as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "welding/electrode_catalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

using namespace testing_support;

namespace {

// One user step: pick a list entry, retype a field or press "Считать".
struct JointStep {
    QString control;
    QString text;
};

QString textOf(const QWidget* w, const QString& name)
{
    return child<QLineEdit>(w, name)->text();
}

void run(QWidget* w, const JointStep& step)
{
    if (step.control == u"Комманда1")
        QTest::mouseClick(child<QPushButton>(w, step.control), Qt::LeftButton);
    else if (step.control.startsWith(u"Комбо"))
        pickEntry(child<QComboBox>(w, step.control), step.text);
    else
        retype(child<QLineEdit>(w, step.control), step.text);
}

} // namespace

Q_DECLARE_METATYPE(QList<JointStep>)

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
        QWidget* w = open(u"Форма45"_s);
        QCOMPARE(textOf(w, u"Текст18"_s), u"4"_s);
        QCOMPARE(textOf(w, u"Текст9"_s), u"2"_s);
        QCOMPARE(textOf(w, u"Текст1"_s), u"0,5"_s);
        QCOMPARE(textOf(w, u"Текст3"_s), u"1"_s);
        QCOMPARE(textOf(w, u"Текст6"_s), QString());
        QCOMPARE(textOf(w, u"Текст7"_s), QString());
        QCOMPARE(textOf(w, u"Текст8"_s), QString());
        QVERIFY(!child<QLineEdit>(w, u"Текст4"_s)->isVisible());
        QVERIFY(!child<QLineEdit>(w, u"Текст10"_s)->isVisible());
        QVERIFY(child<QLabel>(w, u"РисунокУ5"_s)->isVisible());
        auto* brands = child<QComboBox>(w, u"Комбо7"_s);
        QCOMPARE(brands->count(), 61);
        QCOMPARE(brands->currentText(), QString());
        QCOMPARE(child<QComboBox>(w, u"Комбо3"_s)->currentText(), u"Сталь"_s);
    }

    // What the user does, step by step, and what the window shows after the
    // last step.
    void sequences_data()
    {
        QTest::addColumn<QList<JointStep>>("steps");
        QTest::addColumn<QStringList>("results"); // Текст6, Текст7, Текст8
        QTest::addColumn<QStringList>("messages");
        const JointStep count{ u"Комманда1"_s, QString() };
        QTest::addRow("Считать") << QList<JointStep>{ count } << QStringList{ u"3"_s, u"0,012"_s, u"0,008"_s }
                                 << QStringList{};
        QTest::addRow("three welds") << QList<JointStep>{ { u"Текст5"_s, u"3"_s }, count }
                                     << QStringList{ u"3"_s, u"0,037"_s, u"0,025"_s } << QStringList{};
        QTest::addRow("three welds typed, not yet computed")
            << QList<JointStep>{ count, { u"Текст5"_s, u"3"_s } } << QStringList{ QString(), QString(), QString() }
            << QStringList{};
        QTest::addRow("group chosen, then brand ВСН-6")
            << QList<JointStep>{ { u"Комбо6"_s, u"Наплавка стали с особыми свойствами"_s },
                   { u"Комбо7"_s, u"ВСН-6"_s } }
            << QStringList{ u"3"_s, u"0,016"_s, u"0,008"_s } << QStringList{};
        QTest::addRow("У7") << QList<JointStep>{ { u"Комбо1"_s, u"У7"_s } }
                            << QStringList{ u"3"_s, u"0,018"_s, u"0,012"_s } << QStringList{};
        QTest::addRow("У8") << QList<JointStep>{ { u"Комбо1"_s, u"У8"_s } }
                            << QStringList{ u"6,5"_s, u"0,009"_s, u"0,006"_s } << QStringList{};
        QTest::addRow("wall 11 in D 20")
            << QList<JointStep>{ count, { u"Комбо2"_s, u"11"_s } } << QStringList{ QString(), QString(), QString() }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s };
        // The S1 the window wrote follows the wall: 22, V = 13232 mm³ by hand.
        QTest::addRow("wall 11, then D 22")
            << QList<JointStep>{ { u"Комбо2"_s, u"11"_s }, { u"Комбо5"_s, u"22"_s } }
            << QStringList{ u"12"_s, u"0,194"_s, u"0,131"_s }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s };
        QTest::addRow("S1 4 typed, wall 11, then D 22")
            << QList<JointStep>{ { u"Текст18"_s, u"4"_s }, { u"Комбо2"_s, u"11"_s }, { u"Комбо5"_s, u"22"_s } }
            << QStringList{ u"12"_s, u"0,185"_s, u"0,125"_s }
            << QStringList{ u"Диаметр трубы не может быть меньше\nудвоенной толщины стенки!"_s };
        QTest::addRow("nickel group sets the material")
            << QList<JointStep>{ { u"Комбо6"_s, u"Сварка никеля"_s } }
            << QStringList{ u"3"_s, u"0,014"_s, u"0,01"_s } << QStringList{};
        QTest::addRow("gap typed with a point")
            << QList<JointStep>{ { u"Текст1"_s, u"0.5"_s }, count } << QStringList{ QString(), QString(), QString() }
            << QStringList{ u"input"_s };
    }
    void sequences()
    {
        QFETCH(QList<JointStep>, steps);
        QFETCH(QStringList, results);
        QFETCH(QStringList, messages);
        QWidget* w = open(u"Форма45"_s);
        for (const JointStep& step : steps)
            run(w, step);
        QCOMPARE((QStringList{ textOf(w, u"Текст6"_s), textOf(w, u"Текст7"_s), textOf(w, u"Текст8"_s) }), results);
        const QStringList shown = takeMessageTexts();
        if (messages == QStringList{ u"input"_s }) {
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown.first().startsWith(u"Уточните исходные данные!"_s));
        } else
            QCOMPARE(shown, messages);
    }

    void u8RelabelsAndShowsTheLowerBulge()
    {
        QWidget* w = open(u"Форма45"_s);
        pickEntry(child<QComboBox>(w, u"Комбо1"_s), u"У8"_s);
        QCOMPARE(child<QLabel>(w, u"Метка10"_s)->text(), u"- ширина сварного шва (e), мм"_s);
        QCOMPARE(child<QLabel>(w, u"Метка14"_s)->text(), u"- катет (К), мм"_s);
        QCOMPARE(child<QLabel>(w, u"Метка_13"_s)->text(), u"фаска под сварку (f),мм - "_s);
        QVERIFY(child<QLineEdit>(w, u"Текст10"_s)->isVisible());
        QVERIFY(child<QLineEdit>(w, u"Текст4"_s)->isVisible());
        QCOMPARE(textOf(w, u"Текст4"_s), u"30"_s);
        QVERIFY(child<QLabel>(w, u"РисунокУ8"_s)->isVisible());
        QVERIFY(!child<QLabel>(w, u"РисунокУ5"_s)->isVisible());
    }

    // An S1 the window wrote follows the next wall or joint, and the masses
    // use it; one the user typed stays. From У7 back to У5 the bevel the
    // window wrote becomes 2 S.
    void flangeThicknessByWhoWroteIt_data()
    {
        QTest::addColumn<QList<JointStep>>("steps");
        QTest::addColumn<QString>("flange");
        QTest::addColumn<QStringList>("results"); // Текст6, Текст7, Текст8
        // Masses by hand: V = π [b(S1 − K1)(D + b) + …] with D 20, b 0,5,
        // K1 3 and g 1,5 (S 6) or 2 (S 8).
        QTest::addRow("wall 6 after the opening S1")
            << QList<JointStep>{ { u"Комбо2"_s, u"6"_s } } << u"12"_s
            << QStringList{ u"7"_s, u"0,056"_s, u"0,038"_s };
        QTest::addRow("written for wall 6, then wall 8")
            << QList<JointStep>{ { u"Комбо2"_s, u"6"_s }, { u"Комбо2"_s, u"8"_s } } << u"16"_s
            << QStringList{ u"9"_s, u"0,094"_s, u"0,064"_s };
        QTest::addRow("typed 7, then wall 8")
            << QList<JointStep>{ { u"Текст18"_s, u"7"_s }, { u"Комбо2"_s, u"8"_s } } << u"7"_s
            << QStringList{ u"9"_s, u"0,09"_s, u"0,061"_s };
        QTest::addRow("typed 4, then wall 6")
            << QList<JointStep>{ { u"Текст18"_s, u"4"_s }, { u"Комбо2"_s, u"6"_s } } << u"4"_s
            << QStringList{ u"7"_s, u"0,052"_s, u"0,035"_s };
        QTest::addRow("bevel of У7, back to У5")
            << QList<JointStep>{ { u"Комбо1"_s, u"У7"_s }, { u"Комбо1"_s, u"У5"_s } } << u"4"_s
            << QStringList{ u"3"_s, u"0,012"_s, u"0,008"_s };
    }
    void flangeThicknessByWhoWroteIt()
    {
        QFETCH(QList<JointStep>, steps);
        QFETCH(QString, flange);
        QFETCH(QStringList, results);
        QWidget* w = open(u"Форма45"_s);
        for (const JointStep& step : steps)
            run(w, step);
        QCOMPARE(textOf(w, u"Текст18"_s), flange);
        QCOMPARE(child<QLabel>(w, u"Метка_13"_s)->text(), u"толщина фланца (S1),мм - "_s);
        QCOMPARE((QStringList{ textOf(w, u"Текст6"_s), textOf(w, u"Текст7"_s), textOf(w, u"Текст8"_s) }), results);
        QVERIFY(takeMessageTexts().isEmpty());
    }

    // Refused sizes: a bevel angle outside 0° < A < 90° and a pasted
    // negative size give the input-error message and no masses.
    void refusedSizes_data()
    {
        QTest::addColumn<QString>("joint");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addRow("У7 angle 91") << u"У7"_s << u"Текст4"_s << u"91"_s;
        QTest::addRow("У8 angle 90") << u"У8"_s << u"Текст4"_s << u"90"_s;
        QTest::addRow("У5 bulge -50 pasted") << u"У5"_s << u"Текст3"_s << u"-50"_s;
        QTest::addRow("У7 gap -100 pasted") << u"У7"_s << u"Текст1"_s << u"-100"_s;
    }
    void refusedSizes()
    {
        QFETCH(QString, joint);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QWidget* w = open(u"Форма45"_s);
        pickEntry(child<QComboBox>(w, u"Комбо1"_s), joint);
        QVERIFY(!textOf(w, u"Текст7"_s).isEmpty());
        if (text.startsWith(u'-'))
            pasteText(child<QLineEdit>(w, field), text);
        else
            retype(child<QLineEdit>(w, field), text);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_s), Qt::LeftButton);
        QCOMPARE(textOf(w, u"Текст7"_s), QString());
        QCOMPARE(textOf(w, u"Текст8"_s), QString());
        const QStringList shown = takeMessageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().startsWith(u"Уточните исходные данные!"_s));
    }

    // A list text shortened to no entry empties both masses at once; a brand
    // that names no brand is reported at the next computation.
    void listTextsEditedToNoEntry_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("message");
        QTest::addRow("material") << u"Комбо3"_s << false;
        QTest::addRow("position") << u"Комбо4"_s << false;
        QTest::addRow("process") << u"Комбо8"_s << false;
        QTest::addRow("brand") << u"Комбо7"_s << true;
    }
    void listTextsEditedToNoEntry()
    {
        QFETCH(QString, list);
        QFETCH(bool, message);
        QWidget* w = open(u"Форма45"_s);
        auto* box = child<QComboBox>(w, list);
        if (list == u"Комбо7")
            pickEntry(box, u"МР-3"_s);
        else
            QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_s), Qt::LeftButton);
        QVERIFY(!textOf(w, u"Текст7"_s).isEmpty());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(textOf(w, u"Текст7"_s), QString());
        QCOMPARE(textOf(w, u"Текст8"_s), QString());
        QVERIFY(takeMessageTexts().isEmpty());
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_s), Qt::LeftButton);
        QCOMPARE(textOf(w, u"Текст7"_s), QString());
        QCOMPARE(textOf(w, u"Текст8"_s), QString());
        QCOMPARE(takeMessageTexts().size(), message ? 1 : 0);
    }

    // A wall typed as no number: the dimensions stay, "Считать" reports it.
    void wallThatIsNoNumber()
    {
        QWidget* w = open(u"Форма45"_s);
        auto* wall = child<QComboBox>(w, u"Комбо2"_s);
        retype(wall, u"2.5"_s);
        QCOMPARE(textOf(w, u"Текст1"_s), u"0,5"_s);
        QTest::mouseClick(child<QPushButton>(w, u"Комманда1"_s), Qt::LeftButton);
        QCOMPARE(takeMessageTexts().size(), 1);
        QCOMPARE(textOf(w, u"Текст7"_s), QString());
    }
};

LARBEN_TEST_MAIN(PipeJointsTest)
#include "test_pipe_joints.moc"
