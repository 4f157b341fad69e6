// The prism and pyramid on a plane figure: the results from a height and
// from a mass, and the base's lines and rows as the window lays them out.
#include "geometry/extras/prism.h"
#include "tests/support/test_core.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The square of side 10: perimeter 40, area 100.
PrismInput square(bool prism, bool heightFromMass, const QString& value)
{
    // Fills every field computePrism reads, so each row changes only what it tests. Density 7.85
    // turns 1000 mm³ into 0,00785 kg, so one mm³ weighs 7.85e-6 kg.
    PrismInput in;
    in.prism = prism;
    in.heightFromMass = heightFromMass;
    in.value = value;
    in.perimeter = u"40"_s;
    in.area = u"100"_s;
    in.density = 7.85;
    in.decimals = u"3"_s;
    return in;
}

// Builds one base input line in the field order caption, value, visible, top, from UTF-8 literals.
PrismBase::InputLine line(const char* caption, const char* value, bool visible, int top)
{
    return { QString::fromUtf8(caption), QString::fromUtf8(value), visible, top };
}

} // namespace

// Registering PrismInput lets QTest carry it as a data column.
Q_DECLARE_METATYPE(PrismInput)

class PrismTest : public QObject {
    Q_OBJECT
private slots:
    // Two bases, lateral, full, volume, mass or height.
    void computesTheBody_data()
    {
        // The results always come in this order: two bases, lateral, full, volume, then the last
        // result, which is the mass from a height or the height from a mass.
        QTest::addColumn<PrismInput>("input");
        QTest::addColumn<QStringList>("results");
        // Height 10 on the square gives bases 2 × 100 = 200, lateral 40 × 10 = 400, full 600,
        // volume 1000 and mass 1000 × 7.85e-6 = 0,00785, shown as 0,008 at 3 decimals.
        QTest::newRow("prism from its height") << square(true, false, "10")
                                               << QStringList { "200", "400", "600", "1000", "0,008" };
        // The same body worked backwards: 0,00785 / (7.85e-6 × 100) gives the height 10.
        QTest::newRow("prism from its mass") << square(true, true, "0,00785")
                                             << QStringList { "200", "400", "600", "1000", "10" };
        PrismInput whole = square(true, false, "10");
        whole.decimals = u"0"_s;
        // Decimals "0" rounds only the mass here; the areas and volume are whole numbers anyway.
        QTest::newRow("no decimals: the mass rounds to 0") << whole << QStringList { "200", "400", "600", "1000", "0" };
        // A pyramid leaves the three area results empty; its volume is 100 × 30 / 3 = 1000.
        QTest::newRow("pyramid from its height: no areas") << square(false, false, "30")
                                                           << QStringList { "", "", "", "1000", "0,008" };
        // From the mass, the height is 3 × 1000 / 100 = 30.
        QTest::newRow("pyramid from its mass") << square(false, true, "0,00785")
                                               << QStringList { "", "", "", "1000", "30" };
        // 10 typed under the second option is 10 kg.
        QTest::newRow("the same number read as a mass") << square(true, true, "10")
                                                        << QStringList { "200", "509554,14", "509754,14",
                                                               "1273885,35", "12738,854" };
        // A 2 × 2 square, height 3: 12 mm³ of steel weigh 0,0000942 kg.
        PrismInput small = square(true, false, "3");
        // Bases 2 × 4 = 8, lateral 8 × 3 = 24, full 32 and volume 12; the mass 12 × 7.85e-6 =
        // 0,0000942 rounds to 0,00009 at 5 decimals.
        small.perimeter = u"8"_s;
        small.area = u"4"_s;
        small.decimals = u"5"_s;
        QTest::newRow("a mass below 0,0001 in plain decimals") << small << QStringList { "8", "24", "32", "12", "0,00009" };
        PrismInput empty = square(true, false, "10");
        empty.density = 0.0;
        // Density 0 still computes the body and gives a mass of 0, not an empty one.
        QTest::newRow("density 0: the mass is 0") << empty << QStringList { "200", "400", "600", "1000", "0" };
        PrismInput unknown = square(true, false, "10");
        unknown.density.reset();
        // With no density, only the mass is empty and the four other results stay.
        QTest::newRow("unknown material: no mass") << unknown << QStringList { "200", "400", "600", "1000", "" };
        PrismInput noPerimeter = square(false, false, "30");
        noPerimeter.perimeter = u"x"_s;
        // A perimeter that is no number still leaves a pyramid's results whole, because a pyramid
        // never reads it.
        QTest::newRow("a pyramid does not read the perimeter") << noPerimeter
                                                               << QStringList { "", "", "", "1000", "0,008" };
    }
    void computesTheBody()
    {
        QFETCH(PrismInput, input);
        QFETCH(QStringList, results);
        // PrismOutcome is iterable; its elements are compared as five strings.
        const PrismOutcome out = computePrism(input);
        QCOMPARE(QStringList(out.begin(), out.end()), results);
    }

    // Nothing computed, nothing shown.
    void leavesEveryResultEmpty_data()
    {
        QTest::addColumn<PrismInput>("input");
        // Each row below must leave all five results empty, not just the one that depends on the
        // bad input.
        QTest::newRow("empty value") << square(true, false, "");
        PrismInput noPerimeter = square(true, false, "10");
        noPerimeter.perimeter = u"x"_s;
        QTest::newRow("prism on a perimeter that is no number") << noPerimeter;
        PrismInput noArea = square(false, false, "10");
        noArea.area = QString();
        QTest::newRow("no base area") << noArea;
        PrismInput zero = square(true, true, "1");
        zero.density = 0.0;
        // From a mass the height needs a density above 0, so density 0 gives nothing here, unlike
        // from a height.
        QTest::newRow("height from a mass at density 0") << zero;
        PrismInput unknown = square(false, true, "1");
        unknown.density.reset();
        QTest::newRow("height from a mass of an unknown material") << unknown;
        PrismInput flat = square(true, true, "1");
        flat.area = u"0"_s;
        // A base of area 0 would put a zero into the height's divisor, so nothing is computed.
        QTest::newRow("height from a mass on a base of area 0") << flat;
        QTest::newRow("pasted negative height") << square(true, false, "-10");
        PrismInput decimals = square(true, false, "10");
        decimals.decimals = QString();
        QTest::newRow("decimals shortened to nothing") << decimals;
        // A height of 1e20 makes the results too large to show as plain text, so all five stay
        // empty.
        QTest::newRow("a mass beyond plain text") << square(true, false, "100000000000000000000");
    }
    void leavesEveryResultEmpty()
    {
        QFETCH(PrismInput, input);
        const PrismOutcome out = computePrism(input);
        QCOMPARE(QStringList(out.begin(), out.end()), QStringList(5, QString()));
    }

    // Checks the text of each visible base line, that each line sits 50 below its input's top, and
    // where the rule goes.
    void laysOutTheBase_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<bool>("countShown");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("ruleTop");
        QTest::newRow("square: one line") << "0" << false << QStringList { "Сторона ''a''  = 10" } << 770;
        QTest::newRow("regular polygon: N, k and a fixed rule")
            << "1" << true << QStringList { "Сторона ''a''  = 10", "Число сторон N", "Вершин k = 2" } << 1500;
        QTest::newRow("N-pointed star: fixed rule") << "26" << true
                                                    << QStringList { "Сторона ''a''  = 10", "Число сторон N" } << 1120;
    }
    void laysOutTheBase()
    {
        QFETCH(QString, figure);
        QFETCH(bool, countShown);
        QFETCH(QStringList, lines);
        QFETCH(int, ruleTop);
        PrismBase base;
        base.figure = figure;
        base.inputs = { line("Сторона ''a''  =", "10", true, 360), line("", "", false, 720),
            line("Число сторон", "", countShown, 1080), line("Вершин k", "", figure == "1", 1440) };
        base.countShown = countShown;
        base.count = u"N"_s;
        base.span = u"2"_s;
        const PrismBaseLayout layout = prismBaseLayout(base);
        QStringList shown;
        for (int i = 0; i < kPrismInputLines; ++i) {
            if (layout.lines[i].visible)
                shown << layout.lines[i].text;
            // The layout moves every line down by 50, visible or not.
            QCOMPARE(layout.lines[i].top, base.inputs[i].top + 50);
        }
        QCOMPARE(shown, lines);
        QCOMPARE(layout.ruleTop, ruleTop);
    }

    // A line is the caption, one blank and the value, whatever blanks the
    // caption ends in.
    void oneBlankBeforeTheValue_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        // Whatever blanks the caption ends in, they are cut and replaced by exactly one.
        QTest::newRow("caption ending in a blank") << "Сторона ''a'' = " << "Сторона ''a'' = 10";
        QTest::newRow("caption without a blank") << "Сторона ''a'' =" << "Сторона ''a'' = 10";
        QTest::newRow("caption ending in blanks") << "Радиус ''R'' =   " << "Радиус ''R'' = 10";
    }
    void oneBlankBeforeTheValue()
    {
        QFETCH(QString, caption);
        QFETCH(QString, line);
        PrismBase base;
        base.figure = u"0"_s;
        base.inputs[0] = { caption, u"10"_s, true, 360 };
        QCOMPARE(prismBaseLayout(base).lines[0].text, line);
    }

    // Rows 0 to the last index, second result page included.
    void listsTheRowsUpToTheLast_data()
    {
        QTest::addColumn<QString>("lastRow");
        QTest::addColumn<int>("rows");
        // lastRow is the last index included, so "2" gives three rows.
        QTest::newRow("square, rows 0 to 2") << "2" << 3;
        QTest::newRow("sixteen rows") << "15" << 16;
        // An empty lastRow means no figure and no rows.
        QTest::newRow("no figure") << "" << 0;
    }
    void listsTheRowsUpToTheLast()
    {
        QFETCH(QString, lastRow);
        QFETCH(int, rows);
        PrismBase base;
        base.lastRow = lastRow;
        // Each caption and value is filled, so only lastRow decides how many rows come out.
        for (std::size_t i = 0; i < base.rowCaptions.size(); ++i) {
            base.rowCaptions[i] = u"Строка %1 ="_s.arg(i);
            base.rowValues[i] = QString::number(i * 10);
        }
        const QStringList list = prismBaseLayout(base).rows;
        QCOMPARE(list.size(), rows);
        // Each row joins its caption and value with a single blank.
        for (int i = 0; i < rows; ++i)
            QCOMPARE(list[i], u"Строка %1 = %2"_s.arg(i).arg(i * 10));
    }
};

LARBEN_TEST_MAIN(PrismTest)
#include "test_prism.moc"
