// The nails window as its user drives it: entries picked from the opened
// lists, sizes and quantities typed, and what the sketch and boxes show.
#include "fasteners/nails/nails_readers.h"
#include "tests/fasteners/window_test_helpers.h"

using namespace Qt::StringLiterals;

namespace nails_window_test {

using namespace nails_controls;
using fastener_test::entries;

// Renders the named sketch at a fixed size, so that it can be compared pixel for pixel with the
// shown pixmap.
QImage sketchOf(const QString& file) { return fastener_test::sketchImage(file + u".svg"_s, 5655, 2535); }

// Each test works on a freshly opened window, and cleanup fails it if the window left a message
// behind.
class NailsWindowTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    // For the comparison with sketchOf to hold, the label's pixmap must be drawn at the same size
    // sketchOf renders.
    QImage shownSketch() const { return sketch(w)->pixmap().toImage(); }

    // The size labels' texts, empty for a hidden one.
    QStringList shownMarks() const
    {
        QStringList texts;
        // Hidden labels read as empty, the same convention the procedures rows in test_nails use.
        for (int i = 0; i < 7; ++i)
            texts << (size(w, i)->isVisible() ? size(w, i)->text() : QString());
        return texts;
    }

    void retype(QWidget* box, const QString& text)
    {
        // End followed by twelve Backspaces clears at most twelve characters, which bounds the old
        // text this helper can replace.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        testing_support::typeKeys(box, text);
    }

private slots:
    void init()
    {
        w = testing_support::open(kWindow);
        w->activateWindow();
        // Keys and picks need the window active.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        testing_support::closeAllWindows();
        // A message the test did not take fails it here.
        QVERIFY(testing_support::takeMessages().isEmpty());
    }

    void opensOnTheFirstNailOf4028()
    {
        QCOMPARE(standard(w)->currentText(), u"4028-63"_s);
        QCOMPARE(standardTitle(w)->text(), u"Гвозди строительные. Конструкция и размеры"_s);
        QVERIFY(nailKind(w)->isVisible());
        QCOMPARE(nailKind(w)->count(), 4);
        QCOMPARE(nailKind(w)->currentText(), u"с плоской головкой"_s);
        QCOMPARE(entries(diameter(w)), (QStringList { u"0,8"_s, u"1"_s, u"1,2"_s, u"1,4"_s, u"1,6"_s }));
        QCOMPARE(diameter(w)->currentText(), u"0,8"_s);
        QCOMPARE(entries(length(w)), (QStringList { u"8"_s, u"12"_s }));
        QCOMPARE(length(w)->currentText(), u"8"_s);
        QCOMPARE(quantity(w)->text(), u"1000"_s);
        QCOMPARE(designation(w)->text(), u"Гвозди П 0,8х8 ГОСТ 4028-63"_s);
        QCOMPARE(massResult(w)->text(), u"0,032"_s);
        QCOMPARE(shownSketch(), sketchOf(u"nail_flat"_s));
        // The window is expected to stay above other windows.
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Each choice rebuilds the lists below it and picks their first entries.
    void choicesCascade_data()
    {
        QTest::addColumn<QString>("standardText");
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
        QFETCH(QString, standardText);
        QFETCH(QString, kind);
        QFETCH(bool, kindShown);
        QFETCH(QString, sketch);
        // A diameter other than the first is picked beforehand, so the test sees the cascade reset
        // it to index 0.
        testing_support::pickEntry(diameter(w), u"1,6"_s);
        testing_support::pickEntry(standard(w), standardText);
        if (!kind.isEmpty())
            testing_support::pickEntry(nailKind(w), kind);
        // Every standard in the rows has a title.
        QCOMPARE(standardTitle(w)->text().isEmpty(), false);
        QCOMPARE(nailKind(w)->isVisible(), kindShown);
        QCOMPARE(shownSketch(), sketchOf(sketch));
        QTEST(entries(diameter(w)), "diameters");
        QCOMPARE(diameter(w)->currentIndex(), 0);
        QTEST(entries(length(w)), "lengths");
        QCOMPARE(length(w)->currentIndex(), 0);
        QVERIFY(!massResult(w)->text().isEmpty());
    }

    void kindResetsTheDiameterAndLength()
    {
        testing_support::pickEntry(nailKind(w), u"круглые"_s);
        testing_support::pickEntry(diameter(w), u"5"_s);
        // Switching from round with 5 to fluted goes back to that kind's first diameter, 2, and
        // its first length, 40.
        testing_support::pickEntry(nailKind(w), u"трефовые"_s);
        QCOMPARE(shownSketch(), sketchOf(u"nail_fluted"_s));
        QCOMPARE(diameter(w)->currentText(), u"2"_s);
        QCOMPARE(length(w)->currentText(), u"40"_s);
    }

    void kindsStayWhileHidden()
    {
        testing_support::pickEntry(standard(w), u"4034-63"_s);
        testing_support::pickEntry(standard(w), u"4029-63"_s);
        // The kind list is only hidden for 4029-63 and still holds the two kinds of 4034-63, until
        // 4028-63 rebuilds it with four and picks the first.
        QVERIFY(nailKind(w)->isHidden());
        QCOMPARE(nailKind(w)->count(), 2);
        testing_support::pickEntry(standard(w), u"4028-63"_s);
        QCOMPARE(nailKind(w)->count(), 4);
        QCOMPARE(nailKind(w)->currentText(), u"с плоской головкой"_s);
    }

    void labelsAndMassOfTheSize_data()
    {
        QTest::addColumn<QString>("standardText");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("diameterText");
        QTest::addColumn<QString>("lengthText");
        QTest::addColumn<QString>("count");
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
        QFETCH(QString, standardText);
        QFETCH(QString, kind);
        QFETCH(QString, count);
        testing_support::pickEntry(standard(w), standardText);
        if (!kind.isEmpty())
            testing_support::pickEntry(nailKind(w), kind);
        QFETCH(QString, diameterText);
        QFETCH(QString, lengthText);
        testing_support::pickEntry(diameter(w), diameterText);
        testing_support::pickEntry(length(w), lengthText);
        // The quantity is typed last, after the size picks that could rebuild the lists.
        retype(quantity(w), count);
        QTEST(shownMarks(), "marks");
        QTEST(designation(w)->text(), "designation");
        QTEST(massResult(w)->text(), "mass");
    }

    // Typing a quantity recomputes at each key; an empty quantity leaves the
    // captions and the designation of the size and no mass, and the flute
    // labels of a fluted kind never stay on another kind.
    void quantityKeyByKey()
    {
        testing_support::pickEntry(nailKind(w), u"трефовые"_s);
        // Fluted first, so the test can confirm that the flute labels are gone once round is
        // picked.
        testing_support::pickEntry(nailKind(w), u"круглые"_s);
        retype(quantity(w), QString());
        QVERIFY(massResult(w)->text().isEmpty());
        // Round resets to its first size, 1,8х32.
        QCOMPARE(designation(w)->text(), u"Гвозди К 1,8х32 ГОСТ 4028-63"_s);
        QCOMPARE(shownMarks(),
            (QStringList { u"ф3,5min"_s, u"ф1,8"_s, QString(), QString(), u"1,1min"_s, u"32"_s, QString() }));
        QStringList masses;
        for (const QChar key : u"2000"_s) {
            testing_support::typeKeys(quantity(w), QString(key));
            masses << massResult(w)->text();
        }
        // The mass grows with each key: 2 nails weigh 0,00128 and 2000 nails 1,28, a thousand
        // times more.
        QCOMPARE(masses, (QStringList { u"0,00128"_s, u"0,0128"_s, u"0,128"_s, u"1,28"_s }));
    }

    void quantityTakesDigitsOnly()
    {
        retype(quantity(w), u"-1,5x7"_s);
        // Keys other than digits are dropped, so -1,5x7 becomes 157.
        QCOMPARE(quantity(w)->text(), u"157"_s);
        testing_support::pasteText(quantity(w), u"-3"_s);
        // A pasted negative gives no mass, just as the pasted negative quantity row fails in
        // computeNails.
        QVERIFY(massResult(w)->text().isEmpty());
    }

    // A diameter or length typed that is no entry of its list: no label,
    // designation or mass of another size stays.
    void typedSizeOfNoRow_data()
    {
        QTest::addColumn<QString>("standardText");
        QTest::addColumn<bool>("typedDiameter"); // else the length
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("designation");
        QTest::newRow("diameter") << u"4028-63"_s << true << u"0,9"_s << QString();
        QTest::newRow("length") << u"4029-63"_s << false << u"22"_s << QString();
        QTest::newRow("4030-63 diameter") << u"4030-63"_s << true << u"4"_s << QString();
    }
    void typedSizeOfNoRow()
    {
        QFETCH(QString, standardText);
        QFETCH(bool, typedDiameter);
        QFETCH(QString, typed);
        QComboBox* list = typedDiameter ? diameter(w) : length(w);
        testing_support::pickEntry(standard(w), standardText);
        // A mass is present before the typing, so its loss is due to the typed size.
        QVERIFY(!massResult(w)->text().isEmpty());
        retype(list, typed);
        QTEST(designation(w)->text(), "designation");
        QVERIFY(massResult(w)->text().isEmpty());
        for (int i = 0; i < 7; ++i)
            QVERIFY(size(w, i)->text().isEmpty());
        // A later change of the quantity computes nothing for another size.
        retype(quantity(w), u"500"_s);
        // A quantity change alone does not revive the mass of the last valid size.
        QVERIFY(massResult(w)->text().isEmpty());
        // Typing an entry's text back counts as choosing it.
        retype(list, list->itemText(0));
        QVERIFY(!massResult(w)->text().isEmpty());
    }

    void typedStandardOfNoneKeepsTheLists()
    {
        const QStringList offered = entries(diameter(w));
        // 4031 matches no standard, so neither a designation nor a mass is shown.
        retype(standard(w), u"4031"_s);
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(designation(w)->text().isEmpty());
        testing_support::pickEntry(nailKind(w), u"круглые"_s);
        // A kind picked while the standard is unknown leaves the diameter list as it was.
        QCOMPARE(entries(diameter(w)), offered);
        QCOMPARE(diameter(w)->currentIndex(), 0);
        QVERIFY(massResult(w)->text().isEmpty());
        // Picking a real standard recovers, with its first size 4х90 and a mass of 10,5.
        testing_support::pickEntry(standard(w), u"9870-61"_s);
        QCOMPARE(designation(w)->text(), u"Гвозди 4х90 ГОСТ 9870-61"_s);
        QCOMPARE(massResult(w)->text(), u"10,5"_s);
    }
};

} // namespace nails_window_test

using nails_window_test::NailsWindowTest;
LARBEN_TEST_MAIN(NailsWindowTest)
#include "test_nails_window.moc"
