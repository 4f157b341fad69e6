/*
 * Tests the pipe-blank tables, the mass and length computation and the window. The tables are
 * per-kind lists of grades and diameters, a series of wall thicknesses, and a range of walls for
 * each diameter. The computation turns a size, grade, amount and piece count into a result and a
 * designation text. The window is opened fresh by openPipeBlanks in each test and closed again by
 * cleanup. Window tests drive its controls through the pipe_blanks_controls accessors and read
 * back the lists, the result and the designation.
 */
#include "common/number_text.h"
#include "rolled/pipes/pipe_blanks.h"
#include "rolled/pipes/welded_range_pair.h"
#include "rolled/pipes/pipe_blanks_readers.h"
#include "tests/rolled/pipes/pipe_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Registers BlankKind with the meta-type system so that QTest data columns and QFETCH can carry
// it.
Q_DECLARE_METATYPE(BlankKind)

namespace pipe_blanks_test {

using namespace pipe_blanks_controls;
using namespace pipe_test;

namespace {

// Both kinds, hot first, so the loop tests check the two tables in one fixed order.
constexpr BlankKind kKinds[] = { BlankKind::HotDeformed, BlankKind::ColdDeformed };

} // namespace

class PipeBlanksTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so a window opened by one test never leaks its state into
    // the next.
    void cleanup() { testing_support::closeAllWindows(); }

    // --- the tables -------------------------------------------------------

    // A diameter's row gives its thinnest and thickest wall.
    void wallRanges_data()
    {
        QTest::addColumn<BlankKind>("kind");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // The hot table starts at 42, so 41 has no row. 100 is not a listed diameter, yet it falls
        // in the 89–102 row and takes that row's ends.
        QTest::newRow("hot 42") << BlankKind::HotDeformed << 42.0 << true << 3.0 << 6.0;
        QTest::newRow("hot 68, decimal minimum") << BlankKind::HotDeformed << 68.0 << true << 3.5 << 16.0;
        QTest::newRow("hot 100 within 89-102") << BlankKind::HotDeformed << 100.0 << true << 3.5 << 24.0;
        QTest::newRow("cold 120") << BlankKind::ColdDeformed << 120.0 << true << 10.0 << 22.0;
        QTest::newRow("hot 41, no row") << BlankKind::HotDeformed << 41.0 << false << 0.0 << 0.0;
        // 200 lies above the last cold diameter, 120, so the lookup comes back empty and the ends
        // are not read.
        QTest::newRow("cold 200, no row") << BlankKind::ColdDeformed << 200.0 << false << 0.0 << 0.0;
    }
    void wallRanges()
    {
        QFETCH(BlankKind, kind);
        QFETCH(double, diameter);
        QFETCH(bool, ok);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const auto range = blankWallRange(kind, diameter);
        // The range converts to false when no row covers the diameter, so the ends are only
        // compared for the rows that exist.
        QCOMPARE(bool(range), ok);
        if (range) {
            QCOMPARE(range->minimum, minimum);
            QCOMPARE(range->maximum, maximum);
        }
    }

    void listsHaveTheirSizes()
    {
        QCOMPARE(blankGradeItems(BlankKind::HotDeformed).size(), 7);
        QCOMPARE(blankGradeItems(BlankKind::ColdDeformed).size(), 11);
        // The grade lists are fixed-size. Only the last cold grade is pinned, which also checks
        // that the list keeps its order.
        QCOMPARE(blankGradeItems(BlankKind::ColdDeformed).last(), u"38Х2МЮА"_s);
        QCOMPARE(blankDiameterItems(BlankKind::HotDeformed).size(), 33);
        QCOMPARE(blankDiameterItems(BlankKind::ColdDeformed).size(), 35);
        QCOMPARE(blankWallSeries(BlankKind::HotDeformed).size(), 39);
        QCOMPARE(blankWallSeries(BlankKind::ColdDeformed).size(), 18);
        // Every wall in either series is exactly three characters, such as "3,0" or " 45". A whole
        // wall is padded with a leading blank, so the walls line up on the right in the list.
        for (BlankKind kind : kKinds) {
            for (const QString& wall : blankWallSeries(kind))
                QCOMPARE(wall.size(), 3);
        }
    }

    void everyDiameterHasExactlyOneRangeRow()
    {
        for (BlankKind kind : kKinds) {
            double previous = 0;
            // Each listed diameter must parse and be strictly larger than the one before, starting
            // above zero. So the list is ascending with no duplicates.
            for (const QString& item : blankDiameterItems(kind)) {
                const auto d = parseTableNumber(item);
                QVERIFY2(d && *d > previous, qPrintable(item));
                previous = *d;
                // Each listed diameter needs a range row and at least one wall.
                QVERIFY2(blankWallRange(kind, *d), qPrintable(item));
                const QStringList walls = blankWallItems(kind, item);
                QVERIFY2(!walls.isEmpty(), qPrintable(item));
                // The thickest wall must stay under half the diameter, which leaves a bore. For
                // example, hot 42 ends at 6,0, below 21.
                QVERIFY(*parseTableNumber(walls.last()) < *d / 2);
            }
        }
    }

    // A larger diameter's walls start and end no thinner: the ends of the
    // ranges grow with the diameter in both kinds.
    void wallRangesNeverShrinkWithTheDiameter()
    {
        for (BlankKind kind : kKinds) {
            double thinnest = 0;
            double thickest = 0;
            for (const QString& item : blankDiameterItems(kind)) {
                const QStringList walls = blankWallItems(kind, item);
                QVERIFY2(!walls.isEmpty(), qPrintable(item));
                const double first = *parseTableNumber(walls.first());
                const double last = *parseTableNumber(walls.last());
                // The comparison is >=, so equal ends are allowed. Hot 273, 299 and 325 all run
                // from 8,0 to 45.
                QVERIFY2(first >= thinnest && last >= thickest, qPrintable(item));
                thinnest = first;
                thickest = last;
            }
        }
    }

    // The walls of every diameter counted together: what the range table
    // gives, each diameter's range over the kind's series, counted apart. A
    // wrong end of any range changes the count.
    void wallCountOfEachKind_data()
    {
        QTest::addColumn<BlankKind>("kind");
        QTest::addColumn<int>("walls");
        // The expected totals are the sums over all diameters of each kind, 33 hot and 35 cold.
        QTest::newRow("hot-deformed") << BlankKind::HotDeformed << 837;
        QTest::newRow("cold-deformed") << BlankKind::ColdDeformed << 347;
    }
    void wallCountOfEachKind()
    {
        QFETCH(BlankKind, kind);
        QFETCH(int, walls);
        const auto wallsOf = [kind](const QString& item) { return blankWallItems(kind, item); };
        // wallsOf binds the kind so that wallCount can ask for the walls of each diameter item in
        // turn.
        QCOMPARE(wallCount(blankDiameterItems(kind), wallsOf), qsizetype(walls));
    }

    // The worked examples of the range table.
    void wallsOfTheExamples_data()
    {
        QTest::addColumn<BlankKind>("kind");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const auto H = BlankKind::HotDeformed;
        const auto C = BlankKind::ColdDeformed;
        QTest::newRow("hot 42, the first") << H << "42" << 7 << "3,0" << "6,0";
        // A whole wall such as 45 appears as " 45" with its leading blank, exactly as the series
        // lists it.
        QTest::newRow("hot 273") << H << "273" << 29 << "8,0" << " 45";
        QTest::newRow("hot 299") << H << "299" << 29 << "8,0" << " 45";
        QTest::newRow("hot 325, the last") << H << "325" << 29 << "8,0" << " 45";
        QTest::newRow("cold 30, the first") << C << "30" << 7 << "5,0" << "8,0";
        // Cold 120 runs from 10 to 22. At the wall series' steps that gives eight entries, both
        // ends whole and padded.
        QTest::newRow("cold 120, the last") << C << "120" << 8 << " 10" << " 22";
    }
    void wallsOfTheExamples()
    {
        QFETCH(BlankKind, kind);
        QFETCH(QString, diameter);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Checks the length of the run and its two ends. The intermediate steps are covered by the
        // total counts above.
        verifyWallRun(blankWallItems(kind, diameter), count, first, last);
    }

    void wallListsDoNotDependOnTheLocale()
    {
        // The lists are first collected under the locale the tests start in, one entry per
        // diameter, in kKinds order.
        QList<QStringList> underComma;
        for (BlankKind kind : kKinds) {
            for (const QString& item : blankDiameterItems(kind))
                underComma << blankWallItems(kind, item);
        }
        // The scope switches to the C locale, which uses a decimal point. The lists are then read
        // again in the same order, so index i pairs each list with its earlier copy. The wall
        // texts must not follow the locale.
        const LocaleScope point(QLocale::c());
        int i = 0;
        for (BlankKind kind : kKinds) {
            for (const QString& item : blankDiameterItems(kind))
                QCOMPARE(blankWallItems(kind, item), underComma.at(i++));
        }
    }

    // --- the computation --------------------------------------------------

    void massAndLength_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("massMode");
        QTest::addColumn<QString>("result");
        // 0,02466 · 3 · 39 = 2,88522 kg per metre
        QTest::newRow("start state") << "42"
                                     << "3,0"
                                     << "1000"
                                     << "1" << true << "2,89";
        // 0,02466 · 8 · 265 = 52,2792
        QTest::newRow("right-aligned wall") << "273"
                                            << "8,0"
                                            << "1000"
                                            << "1" << true << "52,28";
        // 1000 kg: 346594,02 mm, no correction factor
        QTest::newRow("length without factor") << "42"
                                               << "3,0"
                                               << "1000"
                                               << "1" << false << "346594";
        // 0,02466 · 5 · 25 = 3,0825; 1000 kg over 3 blanks: 108137,33 mm
        QTest::newRow("length of a batch") << "30"
                                           << "5,0"
                                           << "1000"
                                           << "3" << false << "108137";
    }
    void massAndLength()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(bool, massMode);
        QFETCH(QString, result);
        // The grade is fixed at "10". massMode chooses which way the amount is read: millimetres
        // giving kilograms, or kilograms giving millimetres.
        const PipeBlanksOutcome out = computePipeBlanks(
            { massMode ? PipeMode::MassFromLength : PipeMode::LengthFromMass, diameter, wall, "10", amount, count });
        QCOMPARE(out.failure, SteelPipeFailure::None);
        // The expected texts are written with a comma and passed through localized before the
        // comparison.
        QCOMPARE(out.result, localized(result));
        // The designation of a successful computation equals the one built directly from the same
        // size and grade.
        QCOMPARE(out.designation, blankDesignation(diameter, wall, "10"));
    }

    void designationOfASize_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("designation");
        QTest::newRow("whole wall drops ,0") << "42"
                                             << "3,0"
                                             << "10"
                                             << "Труба 42 x 3 - 10 ГОСТ 23270-89";
        QTest::newRow("wall with a blank") << "273"
                                           << " 10"
                                           << "30ХГСА"
                                           << "Труба 273 x 10 - 30ХГСА ГОСТ 23270-89";
        // The diameter is shown as listed, the wall as a number of the locale.
        QTest::newRow("wall with a decimal") << "63,5"
                                             << "3,5"
                                             << "45"
                                             << "Труба 63,5 x 3" + QString(decimalSeparator()) + "5 - 45 ГОСТ 23270-89";
    }
    void designationOfASize()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, grade);
        QFETCH(QString, designation);
        QCOMPARE(blankDesignation(diameter, wall, grade), designation);
    }

    // --- the window -------------------------------------------------------

    void windowOpensInItsStartState()
    {
        QWidget* w = openPipeBlanks();
        QCOMPARE(w->windowTitle(), u"Трубы-заготовки для механической обработки"_s);
        QVERIFY(hotDeformed(w)->isChecked());
        QVERIFY(massFromLength(w)->isChecked());
        auto* grades = steelGrade(w);
        QCOMPARE(grades->count(), 7);
        QCOMPARE(grades->currentText(), u"10"_s);
        auto* diameters = diameterList(w);
        QCOMPARE(testing_support::entries(diameters), blankDiameterItems(BlankKind::HotDeformed));
        QCOMPARE(selectedText(diameters), u"42"_s);
        auto* walls = wallList(w);
        // The walls of hot 42 are its 3,0–6,0 range in steps of 0,5, which gives seven entries.
        // The first is selected.
        QCOMPARE(testing_support::entries(walls), (QStringList { "3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0" }));
        QCOMPARE(selectedText(walls), u"3,0"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QCOMPARE(pieceCount(w)->text(), u"1"_s);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(resultCaption(w)->text(), u"Масса, кг"_s);
        // The start result is the first mass row: 1000 mm of 42 × 3,0 at 2,88522 kg/m, shown as
        // 2,89.
        QCOMPARE(result(w)->text(), localized("2,89"));
        QCOMPARE(designation(w)->text(), u"Труба 42 x 3 - 10 ГОСТ 23270-89"_s);
        // The window is created to stay above other windows.
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Opening the window must raise no message.
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void kindSwitchRefillsEveryList()
    {
        QWidget* w = openPipeBlanks();
        auto* grades = steelGrade(w);
        auto* diameters = diameterList(w);
        auto* walls = wallList(w);
        // The grade and diameter are changed first, so the checks below can show that a kind
        // switch discards them.
        selectItem(grades, u"30ХГСА"_s);
        selectItem(diameters, "273");

        QTest::mouseClick(coldDeformed(w), Qt::LeftButton);
        // Switching the kind keeps the mode but resets the grade to "10", the diameter to the
        // first cold one and the wall to the first of its range.
        QVERIFY(massFromLength(w)->isChecked());
        QCOMPARE(grades->count(), 11);
        QCOMPARE(grades->currentText(), u"10"_s);
        QCOMPARE(diameters->count(), 35);
        QCOMPARE(selectedText(diameters), u"30"_s);
        QCOMPARE(testing_support::entries(walls), (QStringList { "5,0", "5,5", "6,0", "6,5", "7,0", "7,5", "8,0" }));
        QCOMPARE(selectedText(walls), u"5,0"_s);
        QCOMPARE(designation(w)->text(), u"Труба 30 x 5 - 10 ГОСТ 23270-89"_s);
        // 0,02466 · 5 · 25 = 3,0825
        QCOMPARE(result(w)->text(), localized("3,08"));

        // Switching back restores hot's first entries, 42 and 3,0, not the 273 picked earlier.
        testing_support::clickOption(hotDeformed(w));
        QCOMPARE(grades->count(), 7);
        QCOMPARE(selectedText(diameters), u"42"_s);
        QCOMPARE(selectedText(walls), u"3,0"_s);
        QCOMPARE(result(w)->text(), localized("2,89"));
    }

    void sizeAndGradeChoicesRecompute()
    {
        QWidget* w = openPipeBlanks();
        auto* walls = wallList(w);

        selectItem(diameterList(w), "273");
        // Picking 273 refills the walls with its 29 entries and selects the first, 8,0. The mass
        // is 0,02466 · 8 · 265 = 52,2792, shown as 52,28.
        QCOMPARE(walls->count(), 29);
        QCOMPARE(selectedText(walls), u"8,0"_s);
        QCOMPARE(result(w)->text(), localized("52,28"));
        // Choosing " 10" changes the designation. The mass changes too, as checked further down.
        selectItem(walls, " 10");
        QCOMPARE(designation(w)->text(), u"Труба 273 x 10 - 10 ГОСТ 23270-89"_s);

        auto* grades = steelGrade(w);
        selectItem(grades, u"30ХГСА"_s);
        QCOMPARE(designation(w)->text(), u"Труба 273 x 10 - 30ХГСА ГОСТ 23270-89"_s);
        // The grade box takes Backspace only; a grade shortened to none of
        // the list takes the designation away at once, the mass stays.
        grades->lineEdit()->setCursorPosition(grades->currentText().size());
        // The cursor was put at the end, so the Z and 1 are refused and the Backspace deletes the
        // final letter, leaving 30ХГС.
        testing_support::typeKeys(grades->lineEdit(), "Z1\b");
        QCOMPARE(grades->currentText(), u"30ХГС"_s);
        QCOMPARE(designation(w)->text(), QString());
        // The mass uses the wall 10 chosen earlier: 0,02466 · 10 · 263 = 64,8558, shown as 64,86.
        // The grade does not enter the mass.
        QCOMPARE(result(w)->text(), localized("64,86"));
    }

    void modeSwitchKeepsTheNumber()
    {
        QWidget* w = openPipeBlanks();
        auto* amount = lengthOrMass(w);
        // The mode switch swaps the two captions. The amount text stays as 1000 and is now read as
        // kilograms.
        QTest::mouseClick(lengthFromMass(w), Qt::LeftButton);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(resultCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(amount->text(), u"1000"_s);
        // 1000 kg / 2,88522 kg/m is about 346,594 m. That is shown as whole millimetres, so no
        // separator is involved and the text is not localized.
        QCOMPARE(result(w)->text(), u"346594"_s);

        QTest::mouseClick(massFromLength(w), Qt::LeftButton);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(resultCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(amount->text(), u"1000"_s);
        QCOMPARE(result(w)->text(), localized("2,89"));
    }

    void unusableInputEmptiesTheResultQuietly()
    {
        QWidget* w = openPipeBlanks();
        auto* amount = lengthOrMass(w);
        auto* count = pieceCount(w);

        // An empty amount clears the result without a message.
        amount->clear();
        QVERIFY(result(w)->text().isEmpty());
        selectItem(wallList(w), "3,5");
        QVERIFY(result(w)->text().isEmpty());
        // The designation still follows the size while the result is empty.
        QCOMPARE(designation(w)->text(), localized("Труба 42 x 3,5 - 10 ГОСТ 23270-89"));
        // The letter is refused and the 2 is kept, so the amount becomes usable again and a result
        // reappears.
        testing_support::typeKeys(amount, "2q");
        QCOMPARE(amount->text(), u"2"_s);
        QVERIFY(!result(w)->text().isEmpty());

        testing_support::clickOption(lengthFromMass(w));
        count->clear();
        // The comma is refused, leaving a count of 0. Zero pieces give no result, and again no
        // message is raised.
        testing_support::typeKeys(count, ",0");
        QCOMPARE(count->text(), u"0"_s);
        QVERIFY(result(w)->text().isEmpty());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void windowUnderAPointLocale()
    {
        const LocaleScope point(QLocale::c());
        QWidget* w = openPipeBlanks();
        // Under the C locale the start mass shows a point.
        QCOMPARE(result(w)->text(), u"2.89"_s);
        // Cold comes first, so the loop ends on the hot kind. The 63,5 selected afterwards is
        // therefore looked up in the hot diameter list.
        for (QRadioButton* kind : { coldDeformed(w), hotDeformed(w) }) {
            testing_support::clickOption(kind);
            auto* diameters = diameterList(w);
            for (int row = 0; row < diameters->count(); ++row) {
                // Each diameter is clicked, and must fill the wall list and give a result even
                // though the listed texts use a comma under a point locale.
                testing_support::clickEntry(diameters, row);
                QVERIFY2(wallList(w)->count() > 0, qPrintable(diameters->item(row)->text()));
                QVERIFY(!result(w)->text().isEmpty());
            }
        }
        selectItem(diameterList(w), "63,5");
        selectItem(wallList(w), "3,5");
        // The diameter keeps its listed comma, while the wall is written with the locale's point.
        QCOMPARE(designation(w)->text(), u"Труба 63,5 x 3.5 - 10 ГОСТ 23270-89"_s);
    }
};

LARBEN_TEST_MAIN(PipeBlanksTest)

} // namespace pipe_blanks_test

#include "test_pipe_blanks.moc"
