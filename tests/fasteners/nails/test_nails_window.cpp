#include "tests/fasteners/window_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using fastener_test::entries;

QImage sketchOf(const QString& file) { return fastener_test::sketchImage(file + u".svg"_s, 5655, 2535); }

} // namespace

class NailsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QComboBox* combo(const char* name) const { return child<QComboBox>(w, QString::fromUtf8(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(w, QString::fromUtf8(name)); }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(w, QString::fromUtf8(name)); }
    QLabel* mark(int i) const { return child<QLabel>(w, u"Метка0(%1)"_s.arg(i)); }

    QImage shownSketch() const { return label("Рисунок1")->pixmap().toImage(); }

    QStringList shownMarks() const
    {
        QStringList texts;
        for (int i = 0; i < 7; ++i)
            texts << (mark(i)->isVisible() ? mark(i)->text() : QString());
        return texts;
    }

    void retype(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        testing_support::typeKeys(box, text);
    }

private slots:
    void init()
    {
        w = testing_support::open(u"Gwozdi"_s);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void opensOnTheFirstNailOf4028()
    {
        QCOMPARE(combo("Комбо1")->currentText(), u"4028-63"_s);
        QCOMPARE(label("Метка1")->text(), u"Гвозди строительные. Конструкция и размеры"_s);
        QVERIFY(combo("Комбо2")->isVisible());
        QCOMPARE(combo("Комбо2")->count(), 4);
        QCOMPARE(combo("Комбо2")->currentText(), u"с плоской головкой"_s);
        QCOMPARE(entries(combo("Комбо3")), (QStringList { u"0,8"_s, u"1"_s, u"1,2"_s, u"1,4"_s, u"1,6"_s }));
        QCOMPARE(combo("Комбо3")->currentText(), u"0,8"_s);
        QCOMPARE(entries(combo("Комбо4")), (QStringList { u"8"_s, u"12"_s }));
        QCOMPARE(combo("Комбо4")->currentText(), u"8"_s);
        QCOMPARE(field("ТекстК")->text(), u"1000"_s);
        QCOMPARE(field("ТекстО")->text(), u"Гвозди П 0,8х8 ГОСТ 4028-63"_s);
        QCOMPARE(field("ТекстМ")->text(), u"0,032"_s);
        QCOMPARE(shownSketch(), sketchOf(u"nail_flat"_s));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Each choice rebuilds the lists below it and picks their first entries.
    void choicesCascade_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("kindShown");
        QTest::addColumn<QString>("sketch");
        QTest::addColumn<QStringList>("diameters");
        QTest::addColumn<QStringList>("lengths");
        QTest::newRow("4030-63") << u"4030-63"_s << QString() << false << u"nail_conical"_s
                                 << QStringList { u"3,5"_s } << QStringList { u"40"_s };
        QTest::newRow("4034-63 conical head")
            << u"4034-63"_s << u"с конической головкой"_s << true << u"nail_conical"_s
            << QStringList { u"1,6"_s, u"1,8"_s, u"2"_s, u"2,2"_s, u"2,5"_s, u"3"_s }
            << QStringList { u"25"_s, u"35"_s };
        QTest::newRow("4028-63 bridged") << u"4028-63"_s << u"трефовые с перемычками"_s << true
                                         << u"nail_fluted_bridged"_s
                                         << QStringList { u"2"_s, u"2,5"_s, u"3"_s, u"3,5"_s, u"4"_s, u"5"_s,
                                                u"6"_s, u"8"_s }
                                         << QStringList { u"40"_s, u"50"_s };
        QTest::newRow("4035-63") << u"4035-63"_s << QString() << false << u"nail_flat_blunt"_s
                                 << QStringList { u"1,2"_s, u"1,4"_s, u"1,6"_s, u"1,8"_s }
                                 << QStringList { u"50"_s };
    }
    void choicesCascade()
    {
        QFETCH(QString, standard);
        QFETCH(QString, kind);
        QFETCH(bool, kindShown);
        QFETCH(QString, sketch);
        testing_support::pickEntry(combo("Комбо3"), u"1,6"_s);
        testing_support::pickEntry(combo("Комбо1"), standard);
        if (!kind.isEmpty())
            testing_support::pickEntry(combo("Комбо2"), kind);
        QCOMPARE(label("Метка1")->text().isEmpty(), false);
        QCOMPARE(combo("Комбо2")->isVisible(), kindShown);
        QCOMPARE(shownSketch(), sketchOf(sketch));
        QTEST(entries(combo("Комбо3")), "diameters");
        QCOMPARE(combo("Комбо3")->currentIndex(), 0);
        QTEST(entries(combo("Комбо4")), "lengths");
        QCOMPARE(combo("Комбо4")->currentIndex(), 0);
        QVERIFY(!field("ТекстМ")->text().isEmpty());
    }

    void kindResetsTheDiameterAndLength()
    {
        testing_support::pickEntry(combo("Комбо2"), u"круглые"_s);
        testing_support::pickEntry(combo("Комбо3"), u"5"_s);
        testing_support::pickEntry(combo("Комбо2"), u"трефовые"_s);
        QCOMPARE(shownSketch(), sketchOf(u"nail_fluted"_s));
        QCOMPARE(combo("Комбо3")->currentText(), u"2"_s);
        QCOMPARE(combo("Комбо4")->currentText(), u"40"_s);
    }

    void kindsStayWhileHidden()
    {
        testing_support::pickEntry(combo("Комбо1"), u"4034-63"_s);
        testing_support::pickEntry(combo("Комбо1"), u"4029-63"_s);
        QVERIFY(combo("Комбо2")->isHidden());
        QCOMPARE(combo("Комбо2")->count(), 2);
        testing_support::pickEntry(combo("Комбо1"), u"4028-63"_s);
        QCOMPARE(combo("Комбо2")->count(), 4);
        QCOMPARE(combo("Комбо2")->currentText(), u"с плоской головкой"_s);
    }

    void labelsAndMassOfTheSize_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        const QString none;
        QTest::newRow("4028-63 bridged 3x80")
            << u"4028-63"_s << u"трефовые с перемычками"_s << u"3"_s << u"80"_s << u"1000"_s
            << QStringList { u"ф6min"_s, u"ф3"_s, u"2,65"_s, u"R1,5"_s, u"1,8min"_s, u"80"_s, u"R1,5"_s }
            << u"Гвозди ТП 3х80 ГОСТ 4028-63"_s << u"3,81"_s;
        QTest::newRow("4030-63 times 500")
            << u"4030-63"_s << QString() << u"3,5"_s << u"40"_s << u"500"_s
            << QStringList { u"ф8min"_s, u"ф3,5"_s, none, none, u"2,1min"_s, u"40"_s, none }
            << u"Гвозди 3,5х40 ГОСТ 4030-63"_s << u"1,335"_s;
        QTest::newRow("6750-75 5x100") << u"6750-75"_s << QString() << u"5"_s << u"100"_s << u"1000"_s
                                       << QStringList { u"ф11"_s, u"ф5"_s, none, none, u"3min"_s, u"100"_s, none }
                                       << u"Гвоздь медный 5х100 ГОСТ 6750-75"_s << u"18,27"_s;
        QTest::newRow("4032-63 1,6x25") << u"4032-63"_s << QString() << u"1,6"_s << u"25"_s << u"1000"_s
                                        << QStringList { u"ф2,8min"_s, u"ф1,6"_s, none, none, u"0,96min"_s, u"25"_s,
                                               none }
                                        << u"Гвозди 1,6х25 ГОСТ 4032-63"_s << u"0,36"_s;
    }
    void labelsAndMassOfTheSize()
    {
        QFETCH(QString, standard);
        QFETCH(QString, kind);
        QFETCH(QString, quantity);
        testing_support::pickEntry(combo("Комбо1"), standard);
        if (!kind.isEmpty())
            testing_support::pickEntry(combo("Комбо2"), kind);
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        testing_support::pickEntry(combo("Комбо3"), diameter);
        testing_support::pickEntry(combo("Комбо4"), length);
        retype(field("ТекстК"), quantity);
        QTEST(shownMarks(), "marks");
        QTEST(field("ТекстО")->text(), "designation");
        QTEST(field("ТекстМ")->text(), "mass");
    }

    // Typing a quantity recomputes at each key; an empty quantity leaves the
    // captions and the designation of the size and no mass, and the flute
    // labels of a fluted kind never stay on another kind.
    void quantityKeyByKey()
    {
        testing_support::pickEntry(combo("Комбо2"), u"трефовые"_s);
        testing_support::pickEntry(combo("Комбо2"), u"круглые"_s);
        retype(field("ТекстК"), QString());
        QVERIFY(field("ТекстМ")->text().isEmpty());
        QCOMPARE(field("ТекстО")->text(), u"Гвозди К 1,8х32 ГОСТ 4028-63"_s);
        QCOMPARE(shownMarks(),
            (QStringList { u"ф3,5min"_s, u"ф1,8"_s, QString(), QString(), u"1,1min"_s, u"32"_s, QString() }));
        QStringList masses;
        for (const QChar key : u"2000"_s) {
            testing_support::typeKeys(field("ТекстК"), QString(key));
            masses << field("ТекстМ")->text();
        }
        QCOMPARE(masses, (QStringList { u"0,00128"_s, u"0,0128"_s, u"0,128"_s, u"1,28"_s }));
    }

    void quantityTakesDigitsOnly()
    {
        retype(field("ТекстК"), u"-1,5x7"_s);
        QCOMPARE(field("ТекстК")->text(), u"157"_s);
        testing_support::pasteText(field("ТекстК"), u"-3"_s);
        QVERIFY(field("ТекстМ")->text().isEmpty());
    }

    // A diameter or length typed that is no entry of its list: no label,
    // designation or mass of another size stays.
    void typedSizeOfNoRow_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("designation");
        QTest::newRow("diameter") << u"4028-63"_s << u"Комбо3"_s << u"0,9"_s << QString();
        QTest::newRow("length") << u"4029-63"_s << u"Комбо4"_s << u"22"_s << QString();
        QTest::newRow("4030-63 diameter") << u"4030-63"_s << u"Комбо3"_s << u"4"_s << QString();
    }
    void typedSizeOfNoRow()
    {
        QFETCH(QString, standard);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        testing_support::pickEntry(combo("Комбо1"), standard);
        QVERIFY(!field("ТекстМ")->text().isEmpty());
        retype(child<QComboBox>(w, list), typed);
        QTEST(field("ТекстО")->text(), "designation");
        QVERIFY(field("ТекстМ")->text().isEmpty());
        for (int i = 0; i < 7; ++i)
            QVERIFY(child<QLabel>(w, u"Метка0(%1)"_s.arg(i))->text().isEmpty());
        // A later change of the quantity computes nothing for another size.
        retype(field("ТекстК"), u"500"_s);
        QVERIFY(field("ТекстМ")->text().isEmpty());
        // Typing an entry's text back counts as choosing it.
        const QString entry = list == u"Комбо3"_s ? combo("Комбо3")->itemText(0) : combo("Комбо4")->itemText(0);
        retype(child<QComboBox>(w, list), entry);
        QVERIFY(!field("ТекстМ")->text().isEmpty());
    }

    void typedStandardOfNoneKeepsTheLists()
    {
        const QStringList diameters = entries(combo("Комбо3"));
        retype(combo("Комбо1"), u"4031"_s);
        QVERIFY(field("ТекстМ")->text().isEmpty());
        QVERIFY(field("ТекстО")->text().isEmpty());
        testing_support::pickEntry(combo("Комбо2"), u"круглые"_s);
        QCOMPARE(entries(combo("Комбо3")), diameters);
        QCOMPARE(combo("Комбо3")->currentIndex(), 0);
        QVERIFY(field("ТекстМ")->text().isEmpty());
        testing_support::pickEntry(combo("Комбо1"), u"9870-61"_s);
        QCOMPARE(field("ТекстО")->text(), u"Гвозди 4х90 ГОСТ 9870-61"_s);
        QCOMPARE(field("ТекстМ")->text(), u"10,5"_s);
    }
};

LARBEN_TEST_MAIN(NailsWindowTest)
#include "test_nails_window.moc"
