/*
 * Checks the blank engines without any window: the sheet blank's ordered dimensions, blank and
 * masses, and the thickness rounding, allowance and gap bands it builds on. It also covers the
 * part count, the sketch choice, the cutting allowance tables and texts, and the corner chamfer.
 * Each check is a data-driven Qt test whose rows give input texts and expected output texts, so
 * the decimal comma and the number of places shown are checked along with the values. The sheet
 * helper fills a SheetBlankInput for every sheet blank row, which then goes to
 * computeTheoreticalBlank or computeBlankMasses.
 */
#include "blanks/corner_cutting.h"
#include "blanks/cutting_allowances.h"
#include "blanks/sheet_blank.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

using Finished = std::array<QString, 3>;

// Builds a sheet blank input from typed texts. Density defaults to the steel value most rows use,
// and thickness, width and length keep whatever the default input holds, so only the
// computeBlankMasses test sets them.
SheetBlankInput sheet(
    const Finished& finished, const QString& count, BlankLayout layout, const QString& density = u"7,85"_s)
{
    SheetBlankInput in;
    in.finished = finished;
    in.count = count;
    in.layout = layout;
    in.density = density;
    return in;
}

} // namespace

class BlankEnginesTest : public QObject {
    Q_OBJECT
private slots:
    // Sheet blank: the finished dimensions ordered, the blank and both
    // masses. The last rows are computed independently of the examples.
    void theoreticalBlank_data()
    {
        QTest::addColumn<Finished>("finished");
        QTest::addColumn<QString>("count");
        QTest::addColumn<BlankLayout>("layout");
        QTest::addColumn<QString>("density");
        QTest::addColumn<Finished>("ordered");
        QTest::addColumn<QStringList>("blank"); // h, B, L, m, m1
        const QString steel = u"7,85"_s;
        // Traced: 10 is a sheet thickness, and its allowance of 5 on each side turns 200 and 300
        // into 210 and 310. 10 × 210 × 310 mm³ at 7,85 g/cm³ is 5,110 kg, shown as 5,11 with the
        // trailing zero dropped.
        QTest::newRow("one part, typed out of order")
            << Finished { "300", "10", "200" } << "1" << BlankLayout::None << steel << Finished { "10", "200", "300" }
            << QStringList { "10", "210", "310", "5,11", "5,358" };
        // 12,5 is no sheet thickness, so the blank takes 14; the finished texts come back as typed
        // because they are already in order.
        QTest::newRow("four across, odd thickness taken up")
            << Finished { "12,5", "100", "150" } << "4" << BlankLayout::Across << steel
            << Finished { "12,5", "100", "150" } << QStringList { "14", "162", "457", "8,136", "2,137" };
        QTest::newRow("four along") << Finished { "150", "12,5", "100" } << "4" << BlankLayout::Along << steel
                                    << Finished { "12,5", "100", "150" }
                                    << QStringList { "14", "112", "657", "8,087", "2,149" };
        // 45 is a multiple of five and is kept as the sheet thickness instead of being taken up to
        // 46.
        QTest::newRow("two along, multiple of five stays")
            << Finished { "45", "600", "1500" } << "2" << BlankLayout::Along << steel
            << Finished { "45", "600", "1500" } << QStringList { "45", "622", "3049", "669,9", "341,5" };
        // Thickness 250 with length 3000 lands in the last cell of the manual table, allowance 21,
        // so 1000 and 3000 become 1042 and 3042. 250 × 1042 × 3042 mm³ at 7,85 is 6220,7 kg, shown
        // in whole kilograms as 6221.
        QTest::newRow("length above 2000, whole kilograms")
            << Finished { "3000", "1000", "250" } << "1" << BlankLayout::Across << steel
            << Finished { "250", "1000", "3000" } << QStringList { "250", "1042", "3042", "6221", "6447" };
        // A length under 20 fits no size range, so the last column applies: an allowance of 8 on
        // each side turns 10 and 15 into 26 and 31.
        QTest::newRow("length below 20 takes the last column")
            << Finished { "5", "15", "10" } << "1" << BlankLayout::None << steel << Finished { "5", "10", "15" }
            << QStringList { "5", "26", "31", "0,032", "0,046" };
        // Below 4 mm no band applies, so the blank equals the part. 3 × 50 × 80 mm³ at 7,85 is
        // 0,0942 kg, shown as 0,094, and with one part both masses agree.
        QTest::newRow("thickness below 4: no allowance, no gap")
            << Finished { "80", "50", "3" } << "1" << BlankLayout::None << steel << Finished { "3", "50", "80" }
            << QStringList { "3", "50", "80", "0,094", "0,094" };
        QTest::newRow("three along, length above 2000")
            << Finished { "40", "20", "2500" } << "3" << BlankLayout::Along << steel << Finished { "20", "40", "2500" }
            << QStringList { "20", "58", "7560", "68,84", "25,34" };
        // Density 2,7 replaces steel; 99,5 is taken up to 100, and its allowance of 11 gives 322
        // and 422.
        QTest::newRow("aluminium, thickness rounded to 100")
            << Finished { "400", "99,5", "300" } << "1" << BlankLayout::None << "2,7"
            << Finished { "99,5", "300", "400" } << QStringList { "100", "322", "422", "36,69", "39,14" };
        // 30 takes an allowance of 7, so 30 + 14 = 44 on both sides, and 30 × 44 × 44 mm³ at 7,85
        // is 0,456 kg.
        QTest::newRow("equal dimensions")
            << Finished { "30", "30", "30" } << "1" << BlankLayout::None << steel << Finished { "30", "30", "30" }
            << QStringList { "30", "44", "44", "0,456", "0,637" };
        // Each typed text is kept as it is, "10,0" included, and the two equal values swap places,
        // so this row fixes which of the equal texts comes first.
        QTest::newRow("equal values keep the order of the rule that holds")
            << Finished { "10,0", "10", "30" } << "1" << BlankLayout::None << steel << Finished { "10", "10,0", "30" }
            << QStringList { "10", "20", "40", "0,063", "0,094" };
        // A count of 2,5 rounds half to even to 2, as partCount does below.
        QTest::newRow("count 2,5 counts as 2")
            << Finished { "10", "200", "300" } << "2,5" << BlankLayout::Along << steel
            << Finished { "10", "200", "300" } << QStringList { "10", "210", "623", "10,27", "5,333" };
    }
    // Every row must succeed. The five result texts are compared as one list, so a failing row
    // shows all of them at once.
    void theoreticalBlank()
    {
        QFETCH(Finished, finished);
        QFETCH(QString, count);
        QFETCH(BlankLayout, layout);
        QFETCH(QString, density);
        QFETCH(Finished, ordered);
        QFETCH(QStringList, blank);
        const SheetBlankOutcome out = computeTheoreticalBlank(sheet(finished, count, layout, density));
        QCOMPARE(out.failure, SheetBlankFailure::None);
        QCOMPARE(out.finished, ordered);
        QCOMPARE((QStringList { out.thickness, out.width, out.length, out.mass, out.massPerPart }), blank);
    }

    // Thicknesses go up to the next even millimetre unless a multiple of 5 comes first (13 → 14,
    // 15 stays 15). 10,00005 still counts as 10, so a tiny excess does not push a value up a size.
    void sheetThicknessRounding_data()
    {
        QTest::addColumn<double>("finished");
        QTest::addColumn<double>("sheet");
        const QList<std::pair<double, double>> rows
            = { { 3.2, 4 }, { 9.5, 10 }, { 10, 10 }, { 10.00005, 10 }, { 10.2, 12 }, { 11, 12 }, { 13, 14 }, { 15, 15 },
                  { 21, 22 }, { 25, 25 }, { 33, 34 }, { 35, 35 }, { 150.1, 152 }, { 299, 300 } };
        for (const auto& [finished, sheet] : rows)
            QTest::addRow("%g", finished) << finished << sheet;
    }
    void sheetThicknessRounding()
    {
        QFETCH(double, finished);
        QFETCH(double, sheet);
        QCOMPARE(sheetThickness(finished), sheet);
    }

    // A failed run keeps what it wrote and empties the rest.
    void theoreticalBlankFailures_data()
    {
        QTest::addColumn<Finished>("finished");
        QTest::addColumn<QString>("count");
        QTest::addColumn<BlankLayout>("layout");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QStringList>("left"); // finished…, h, B, L, m, m1
        // Typed out of order, so each row shows whether the run got as far as ordering the
        // dimensions.
        const Finished typed { "300", "10", "200" };
        // An empty dimension stops the run before anything is ordered or written, so the typed
        // texts come back unchanged and every blank field is empty.
        QTest::newRow("empty finished dimension") << Finished { "300", "", "200" } << "1" << BlankLayout::None << "7,85"
                                                  << QStringList { "300", "", "200", "", "", "", "", "" };
        // Counts outside 1 to 255 also stop the run before ordering.
        QTest::newRow("count 0") << typed << "0" << BlankLayout::Across << "7,85"
                                 << QStringList { "300", "10", "200", "", "", "", "", "" };
        QTest::newRow("count 256") << typed << "256" << BlankLayout::Across << "7,85"
                                   << QStringList { "300", "10", "200", "", "", "", "", "" };
        QTest::newRow("count no number") << typed << "a" << BlankLayout::Across << "7,85"
                                         << QStringList { "300", "10", "200", "", "", "", "", "" };
        // 7,8,5 is no number: the ordering and the blank sizes stay written, and only the two
        // masses are empty.
        QTest::newRow("bad density keeps the blank") << typed << "1" << BlankLayout::None << "7,8,5"
                                                     << QStringList { "10", "200", "300", "10", "210", "310", "", "" };
        // Three parts need a layout. When the run stops, the ordered dimensions and the thickness
        // are already written, but width and length are not.
        QTest::newRow("several parts, no layout")
            << typed << "3" << BlankLayout::None << "7,85" << QStringList { "10", "200", "300", "10", "", "", "", "" };
    }
    void theoreticalBlankFailures()
    {
        QFETCH(Finished, finished);
        QFETCH(QString, count);
        QFETCH(BlankLayout, layout);
        QFETCH(QString, density);
        QFETCH(QStringList, left);
        const SheetBlankOutcome out = computeTheoreticalBlank(sheet(finished, count, layout, density));
        // Every row ends with the Input failure, whichever step stopped it.
        QCOMPARE(out.failure, SheetBlankFailure::Input);
        QCOMPARE((QStringList { out.finished[0], out.finished[1], out.finished[2], out.thickness, out.width, out.length,
                     out.mass, out.massPerPart }),
            left);
    }

    // The masses of an edited blank: the gap comes from the thickness as
    // typed, and nothing but the masses changes.
    void massesOfAnEditedBlank_data()
    {
        // The finished texts 1, 2, 3 must come back unchanged, so this computation neither orders
        // nor rewrites them; only the typed blank and the count matter.
        QTest::addColumn<QStringList>("blank"); // h, B, L, count
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("perPart");
        // 10 × 220 × 310 mm³ at 7,85 is 5,3537 kg, shown as 5,354.
        QTest::newRow("width edited") << QStringList { "10", "220", "310", "1" } << "5,354"
                                      << "5,606";
        // 20,5 lies past the 20 mm limit of the first gap band and falls in the 2 mm band; its
        // mass, 20,5 × 100 × 100 mm³ at 7,85, is 1,609 kg.
        QTest::newRow("thickness 20,5 in the next gap band") << QStringList { "20,5", "100", "100", "2" } << "1,609"
                                                             << "0,939";
        // A refused count or an empty dimension gives the Masses failure, and both masses stay
        // empty.
        QTest::newRow("count 0") << QStringList { "10", "220", "310", "0" } << ""
                                 << "";
        QTest::newRow("empty length") << QStringList { "10", "220", "", "1" } << ""
                                      << "";
    }
    void massesOfAnEditedBlank()
    {
        QFETCH(QStringList, blank);
        QFETCH(QString, mass);
        QFETCH(QString, perPart);
        SheetBlankInput in = sheet({ "1", "2", "3" }, blank[3], BlankLayout::Across);
        in.thickness = blank[0];
        in.width = blank[1];
        in.length = blank[2];
        const SheetBlankOutcome out = computeBlankMasses(in);
        // An empty expected mass marks the rows that must fail.
        QCOMPARE(out.failure, mass.isEmpty() ? SheetBlankFailure::Masses : SheetBlankFailure::None);
        // The blank sizes come back exactly as typed, on failure too.
        QCOMPARE((QStringList { out.thickness, out.width, out.length }), blank.mid(0, 3));
        QCOMPARE(out.finished, (Finished { "1", "2", "3" }));
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.massPerPart, perPart);
    }

    // A count is rounded half to even and kept only from 1 to 255. Anything else is refused, and
    // the test reads a refusal as 0 through value_or.
    void partCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("parts"); // 0: refused
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("half to even down") << "2,5" << 2;
        QTest::newRow("half to even up") << "3,5" << 4;
        QTest::newRow("255") << "255" << 255;
        // 255,4 rounds down to 255 and is accepted.
        QTest::newRow("255,4") << "255,4" << 255;
        QTest::newRow("256") << "256" << 0;
        QTest::newRow("0") << "0" << 0;
        // 0,5 rounds to 0 and is refused like 0 itself.
        QTest::newRow("0,5 rounds to 0") << "0,5" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void partCount()
    {
        QFETCH(QString, count);
        QFETCH(int, parts);
        QCOMPARE(::partCount(count).value_or(0), parts);
    }

    // The sketch looks at the count unrounded: 1,0 is one part and gets the single sketch, while
    // 1,4 is more than one and follows the layout. With no layout the single sketch shows,
    // whatever the count.
    void layoutSketch_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<BlankLayout>("layout");
        QTest::addColumn<BlankSketch>("sketch");
        QTest::newRow("one part across") << "1" << BlankLayout::Across << BlankSketch::Single;
        QTest::newRow("1,0 along") << "1,0" << BlankLayout::Along << BlankSketch::Single;
        QTest::newRow("2,5 along") << "2,5" << BlankLayout::Along << BlankSketch::Along;
        QTest::newRow("1,4 across, not rounded") << "1,4" << BlankLayout::Across << BlankSketch::Across;
        QTest::newRow("three, no layout") << "3" << BlankLayout::None << BlankSketch::Single;
    }
    void layoutSketch()
    {
        QFETCH(QString, count);
        QFETCH(BlankLayout, layout);
        QFETCH(BlankSketch, sketch);
        QCOMPARE(blankSketch(count, layout), sketch);
    }

    // The allowance tables of both methods run along one series each: a
    // thicker sheet takes what the next larger size took one row up, so
    // every cell but the two ends repeats the cell up and to its right; the
    // deviation grows along a row and down a column and the allowance never
    // falls; machine cutting leaves less than manual cutting in every cell;
    // the ends hold the standard's values. A wrong cell breaks one of these.
    void allowanceTablesRunAlongOneSeries()
    {
        // Allowance and deviation as one text, so a mismatch in either shows both values in the
        // failure message.
        const auto text = [](const AllowanceCell& cell) { return u"%1/%2"_s.arg(cell.allowance).arg(cell.deviation); };
        for (const CuttingMethod method : { CuttingMethod::Manual, CuttingMethod::Machine }) {
            // Eight thickness rows by four size columns; the item lists must hold at least that
            // many entries for each cell to be named.
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const AllowanceCell cell = cuttingAllowance(method, row, column);
                    // Names the cell by its thickness and size texts for the QVERIFY2 messages.
                    const QByteArray where
                        = u"%1 %2"_s.arg(sheetThicknessItems().at(row), sheetSizeItems().at(column)).toUtf8();
                    // Diagonal rule: a cell equals the one a row up and a column right; the first
                    // row and the last column have no such neighbour.
                    if (row > 0 && column < 3)
                        QCOMPARE(text(cell), text(cuttingAllowance(method, row - 1, column + 1)));
                    QList<AllowanceCell> before; // to the left and above
                    if (column > 0)
                        before << cuttingAllowance(method, row, column - 1);
                    if (row > 0)
                        before << cuttingAllowance(method, row - 1, column);
                    for (const AllowanceCell& b : before)
                        QVERIFY2(cell.allowance >= b.allowance && cell.deviation > b.deviation, where.constData());
                    if (method == CuttingMethod::Machine) {
                        const AllowanceCell manual = cuttingAllowance(CuttingMethod::Manual, row, column);
                        // Machine cutting must leave strictly less than manual cutting in both
                        // values.
                        QVERIFY2(cell.allowance < manual.allowance && cell.deviation < manual.deviation,
                            where.constData());
                    }
                }
            }
        }
        // The corners pin the series: manual runs from 5/3 to 21/13, machine from 3/1 to 12/8.
        QCOMPARE(text(cuttingAllowance(CuttingMethod::Manual, 0, 0)), u"5/3"_s);
        QCOMPARE(text(cuttingAllowance(CuttingMethod::Manual, 7, 3)), u"21/13"_s);
        QCOMPARE(text(cuttingAllowance(CuttingMethod::Machine, 0, 0)), u"3/1"_s);
        QCOMPARE(text(cuttingAllowance(CuttingMethod::Machine, 7, 3)), u"12/8"_s);
    }

    // Each row gives indices into the group, thickness and size item lists and the manual flag.
    // The results are the allowance, deviation and marking texts.
    void cuttingAllowances_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("results");
        // The first entry of every list with manual cutting gives 5, 3 and 6,5, the same figures
        // the window opens with.
        QTest::newRow("defaults") << 0 << true << 0 << 0 << QStringList { "5", "3", "6,5" };
        QTest::newRow("medium carbon, manual, 100-200, 1000-2000")
            << 1 << true << 6 << 2 << QStringList { "20", "11", "25" };
        // Low carbon with machine cutting in the last cell gives 12/8, the machine corner checked
        // above.
        QTest::newRow("low carbon, machine, 200-300, 2000-5000")
            << 0 << false << 7 << 3 << QStringList { "12", "8", "18" };
        QTest::newRow("medium carbon, machine, 20-40, 500-1000")
            << 1 << false << 2 << 1 << QStringList { "7", "2,5", "8,5" };
        QTest::newRow("low carbon, machine, 10-20, 20-500")
            << 0 << false << 1 << 0 << QStringList { "3", "1,5", "4,5" };
        QTest::newRow("medium carbon, manual, 60-80, 20-500")
            << 1 << true << 4 << 0 << QStringList { "11", "7", "13,5" };
        // Machine cutting in the thinnest band shows "-" as its marking instead of a number.
        QTest::newRow("machine 4-10: no half cut") << 0 << false << 0 << 1 << QStringList { "3", "1,5", "-" };
    }
    void cuttingAllowances()
    {
        QFETCH(int, group);
        QFETCH(bool, manual);
        QFETCH(int, thickness);
        QFETCH(int, size);
        QFETCH(QStringList, results);
        const CuttingAllowancesOutcome out = computeCuttingAllowances(
            { steelGroupItems().at(group), manual, sheetThicknessItems().at(thickness), sheetSizeItems().at(size) });
        QCOMPARE((QStringList { out.allowance, out.deviation, out.marking }), results);
    }

    // A steel group shortened with Backspace names no group; a size text
    // that names no range takes the last.
    void cuttingAllowanceTexts_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("results");
        // One letter short of the list's text, so no group matches and all three results are
        // empty.
        QTest::newRow("shortened group") << u"среднеуглеродистой и среднелегированной стал"_s
                                         << u"от 20 до 500"_s << QStringList { "", "", "" };
        QTest::newRow("empty group") << QString() << u"от 20 до 500"_s << QStringList { "", "", "" };
        // An empty size falls to the last column, where the first manual row holds an allowance of
        // 8 and a deviation of 6.
        QTest::newRow("size of no range") << steelGroupItems().at(0) << QString() << QStringList { "8", "6", "9,5" };
    }
    void cuttingAllowanceTexts()
    {
        QFETCH(QString, group);
        QFETCH(QString, size);
        QFETCH(QStringList, results);
        // Thickness index 0 and manual cutting are fixed, so only the group and size texts vary.
        const CuttingAllowancesOutcome out
            = computeCuttingAllowances({ group, true, sheetThicknessItems().at(0), size });
        QCOMPARE((QStringList { out.allowance, out.deviation, out.marking }), results);
    }

    // The sheet blank takes its allowance from the manual-cutting table.
    void sheetAllowanceBands_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("allowance");
        QTest::newRow("4 and 20: first cell") << 4.0 << 20.0 << 5.0;
        // Band limits are inclusive: 10 and 500 still take the first cell, while 10,5 and 500,5
        // move one row down and one column right, to 7.
        QTest::newRow("10 and 500") << 10.0 << 500.0 << 5.0;
        QTest::newRow("10,5 and 500,5") << 10.5 << 500.5 << 7.0;
        QTest::newRow("300 and 2000") << 300.0 << 2000.0 << 19.0;
        // A length under 20 takes the last column, so 300 and 19 get 21, the corner of the manual
        // table.
        QTest::newRow("300 and 19") << 300.0 << 19.0 << 21.0;
        // Outside 4 to 300 mm there is no allowance.
        QTest::newRow("301: none") << 301.0 << 100.0 << 0.0;
        QTest::newRow("3,9: none") << 3.9 << 100.0 << 0.0;
    }
    void sheetAllowanceBands()
    {
        QFETCH(double, thickness);
        QFETCH(double, length);
        QFETCH(double, allowance);
        QCOMPARE(blankAllowance(thickness, length), allowance);
    }

    void gapBands_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("gap");
        // Upper limits are inclusive: 20 keeps 1,5 while 20,5 moves to 2, and outside 4 to 300 the
        // gap is 0.
        const QList<std::pair<double, double>> rows = { { 3.9, 0 }, { 4, 1.5 }, { 20, 1.5 }, { 20.5, 2 }, { 40, 2 },
            { 80, 2.5 }, { 100, 3 }, { 200, 5 }, { 300, 7 }, { 300.5, 0 } };
        for (const auto& [thickness, gap] : rows)
            QTest::addRow("%g", thickness) << thickness << gap;
    }
    void gapBands()
    {
        QFETCH(double, thickness);
        QFETCH(double, gap);
        QCOMPARE(blankGap(thickness), gap);
    }

    // Every expected chamfer equals the side × (1 − 1/√2), about 0,2929, so 20 gives 5,86, shown
    // as 5,9. Results under 10 keep one decimal and larger ones are whole millimetres, with a
    // trailing ,0 dropped, so 34 gives 9,96 → 10.
    void cornerCutting_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("chamfer");
        QTest::newRow("20") << "20"
                            << "5,9x45°";
        QTest::newRow("40: whole millimetres") << "40"
                                               << "12x45°";
        QTest::newRow("34: tenths give 10") << "34"
                                            << "10x45°";
        QTest::newRow("34,2: whole millimetres give 10") << "34,2"
                                                         << "10x45°";
        QTest::newRow("1") << "1"
                           << "0,3x45°";
        QTest::newRow("0") << "0"
                           << "0x45°";
        QTest::newRow("2") << "2"
                           << "0,6x45°";
        QTest::newRow("1000") << "1000"
                              << "293x45°";
        // Texts that are empty, carry a letter, are negative or cannot be written without an
        // exponent leave the chamfer empty.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter after digits") << "20a"
                                             << "";
        QTest::newRow("negative") << "-10"
                                  << "";
        QTest::newRow("beyond plain text") << "1E+300"
                                           << "";
    }
    void cornerCutting()
    {
        QFETCH(QString, side);
        QFETCH(QString, chamfer);
        QCOMPARE(computeCornerCutting({ side }).chamfer, chamfer);
    }
};

LARBEN_TEST_MAIN(BlankEnginesTest)
#include "test_blank_engines.moc"
