// The rounded rectangles, the parallelogram and the rhombus (figures 3–6):
// their solvers over the frame, their refusals and the base they hand on.
#include "geometry/figures/figure_solver.h"
#include "geometry/figures/figure_table.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

// Data-driven Qt tests for the rounded rectangle, its hollow form, the parallelogram and the
// rhombus. Each table row names a figure, a variant and the typed inputs. The matching test slot
// builds a run with runOf and hands it to one figure_runs comparator, which checks the computed
// rows, a refusal, the inputs written back, or the perimeter and area passed on as a base. Numbers
// use a decimal comma in both the inputs and the expected rows. The decimals count and the angle
// unit are 3 and degrees unless a row sets them.
constexpr Figure kRounded = Figure::RoundedRectangle;
constexpr Figure kHollow = Figure::HollowRoundedRectangle;
constexpr Figure kParallelogram = Figure::Parallelogram;
constexpr Figure kRhombus = Figure::Rhombus;

// Turns each pair the solver wrote back into "index=text", so a whole outcome compares against one
// list such as {"0=6", "1=4"}; an outcome that wrote nothing gives an empty list.
QStringList written(const FigureOutcome& outcome)
{
    QStringList texts;
    for (const auto& [input, text] : outcome.inputsWritten)
        texts << u"%1=%2"_s.arg(input).arg(text);
    return texts;
}

// Unit names used by the tables; unitNamed maps them to the unit a run uses, so a row's unit
// column stays a plain string.
const QString kDegrees = u"deg"_s;
const QString kRadians = u"rad"_s;
const QString kDms = u"dms"_s;

// Builds a QStringList from UTF-16 literals in the given order, which keeps the table rows short;
// order matters, since the comparators compare list to list.
QStringList list(std::initializer_list<const char16_t*> texts)
{
    QStringList out;
    for (const char16_t* text : texts)
        out << QString::fromUtf16(text);
    return out;
}

} // namespace

// Each _data slot fills a table and its namesake fetches one row and calls one comparator, so a
// new case needs only a new row.
class QuadrilateralsTest : public QObject {
    Q_OBJECT
private slots:
    // Computed rows, by figure and variant, as the user reads them.
    void computedRows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("rows");
        const QString d3 = u"3"_s;
        // Adds one row; decimals and unit fall back to "3" and degrees, so only rows testing those
        // settings pass them. Inputs and expected rows follow the order the solver reads and shows
        // them.
        const auto row = [&](const char* name, Figure figure, int variant, QStringList inputs, QStringList rows,
                             const QString& decimals = u"3"_s, const QString& unit = kDegrees) {
            QTest::newRow(name) << figure << variant << inputs << decimals << unit << rows;
        };

        // The rounded rectangle, the sides in either order.
        row("rounded: sides and radius", kRounded, 0, list({ u"100", u"60", u"10" }), list({ u"302,832", u"5914,159" }));
        // R = 30 is exactly half of 60 and is still accepted; 31 is refused in the refusals table.
        row("rounded: radius half the smaller side", kRounded, 0, list({ u"100", u"60", u"30" }),
            list({ u"268,496", u"5227,433" }));
        // The same figure with the sides swapped gives identical rows, so the order of the two
        // sides does not matter here.
        row("rounded: sides swapped", kRounded, 0, list({ u"60", u"100", u"30" }), list({ u"268,496", u"5227,433" }));
        // Solving 300 = 2·(100 + b) − 80 + 20π gives b = 58,584; the area is then 100·58,584 − (4
        // − π)·100.
        row("rounded: side, perimeter, radius", kRounded, 1, list({ u"100", u"300", u"10" }),
            list({ u"58,584", u"5772,567" }));
        // The full-precision perimeter of the first example must give back side 60 at three
        // decimals, a round trip from variant 0 to variant 1.
        row("rounded: perimeter of the first example", kRounded, 1, list({ u"100", u"302,8318530717958", u"10" }),
            list({ u"60", u"5914,159" }));
        // 6000 = 100·b − (4 − π)·100 gives b ≈ 60,858; the perimeter follows from b as in variant
        // 0.
        row("rounded: side, area, radius", kRounded, 2, list({ u"100", u"6000", u"10" }),
            list({ u"60,858", u"304,549" }));
        // Variant 3 inverts the first example: the perimeter and area of 100×60 with R = 10 give
        // back side 60 and radius 10.
        row("rounded: radius from perimeter and area", kRounded, 3, list({ u"100", u"302,832", u"5914,159" }),
            list({ u"60", u"10" }));
        // A 10×10 square has perimeter 40 and area 100, so it solves to radius 0, which is
        // accepted; a negative radius is refused among the refusals.
        row("rounded: a square has no radius", kRounded, 3, list({ u"10", u"40", u"100" }), list({ u"10", u"0" }));
        // Variant 4 takes perimeter, area and radius and returns both sides, larger first.
        row("rounded: sides from perimeter and area", kRounded, 4, list({ u"302,832", u"5914,159", u"10" }),
            list({ u"100", u"60" }));

        // The hollow rounded rectangle.
        const QStringList hollow = list({ u"302,832", u"277,699", u"580,531", u"1161,062" });
        // Variant 0 takes both radii and first shows the wall, 10 − 6 = 4; variant 1 takes the
        // wall and first shows r = 6, so both variants end in the same rows.
        row("hollow: radii given", kHollow, 0, list({ u"100", u"60", u"10", u"6" }), QStringList { u"4"_s } + hollow);
        row("hollow: wall given", kHollow, 1, list({ u"100", u"60", u"4", u"10" }), QStringList { u"6"_s } + hollow);
        // Wall 8 leaves r = 2 and an 84×44 inner rectangle: inner perimeter 252,566 and area
        // 5914,159 − 3692,566 = 2221,593.
        row("hollow: wall 8", kHollow, 1, list({ u"100", u"60", u"8", u"10" }),
            list({ u"2", u"302,832", u"252,566", u"555,398", u"2221,593" }));

        // One parallelogram through all eight variants.
        const QStringList sides = list({ u"3,464", u"8", u"20", u"20,785", u"8,718", u"5,292", u"64,307" });
        row("parallelogram: sides and angle", kParallelogram, 1, list({ u"6", u"4", u"60" }), sides);
        // The height is given to seven decimals so that rounding to three gives the sides 6 and 4
        // back exactly.
        row("parallelogram: height, width, angle", kParallelogram, 0, list({ u"3,4641016", u"8", u"60" }),
            list({ u"6", u"4", u"20", u"20,785", u"8,718", u"5,292", u"64,307" }));
        row("parallelogram: side, perimeter, angle", kParallelogram, 2, list({ u"6", u"20", u"60" }),
            list({ u"3,464", u"8", u"4", u"20,785", u"8,718", u"5,292", u"64,307" }));
        row("parallelogram: side, area, angle", kParallelogram, 3, list({ u"6", u"20,7846097", u"60" }),
            list({ u"3,464", u"8", u"4", u"20", u"8,718", u"5,292", u"64,307" }));
        row("parallelogram: sides and long diagonal", kParallelogram, 4, list({ u"6", u"4", u"8,7177979" }),
            list({ u"3,464", u"8", u"20", u"20,785", u"5,292", u"60", u"64,307" }));
        row("parallelogram: sides and short diagonal", kParallelogram, 5, list({ u"6", u"4", u"5,2915026" }),
            list({ u"3,464", u"8", u"20", u"20,785", u"8,718", u"60", u"64,307" }));
        row("parallelogram: sides and height", kParallelogram, 6, list({ u"6", u"4", u"3,4641016" }),
            list({ u"8", u"20", u"20,785", u"8,718", u"5,292", u"60", u"64,307" }));
        row("parallelogram: diagonals and angle", kParallelogram, 7, list({ u"8,7177979", u"5,2915026", u"64,3066" }),
            list({ u"6", u"4", u"3,464", u"8", u"20", u"20,785", u"60" }));
        // Only the last row, the angle between the diagonals, depends on the unit: 64,307° is
        // 1,122 rad, or 64°18'24'' in degrees, minutes and seconds.
        row("parallelogram: in radians", kParallelogram, 1, list({ u"6", u"4", u"60" }),
            sides.mid(0, 6) + QStringList { u"1,122"_s }, d3, kRadians);
        row("parallelogram: in degrees, minutes, seconds", kParallelogram, 1, list({ u"6", u"4", u"60" }),
            sides.mid(0, 6) + QStringList { u"64°18'24''"_s }, d3, kDms);
        // At 0 decimals 3,464 rounds to 3, 20,785 to 21 and 8,718 to 9.
        row("parallelogram: 0 decimals", kParallelogram, 1, list({ u"6", u"4", u"60" }),
            list({ u"3", u"8", u"20", u"21", u"9", u"5", u"64" }), u"0"_s);
        // At 5 decimals trailing zeros are dropped: 3,46410 shows as 3,4641 and 8,71780 as 8,7178,
        // while whole values stay bare.
        row("parallelogram: 5 decimals", kParallelogram, 1, list({ u"6", u"4", u"60" }),
            list({ u"3,4641", u"8", u"20", u"20,78461", u"8,7178", u"5,2915", u"64,30662" }), u"5"_s);
        // Side 5 with perimeter 22 gives b = 6. With the smaller side first, the angle between the
        // diagonals comes out obtuse, 101,953°, where sides 6 and 4 gave an acute 64,307°.
        row("parallelogram: obtuse angle between diagonals", kParallelogram, 2, list({ u"5", u"22", u"60" }),
            list({ u"5,196", u"8", u"6", u"25,981", u"9,539", u"5,568", u"101,953" }));
        // A short diagonal of 5 with sides 6 and 4 gives cos A = 27/48, so A = 55,771°. The long
        // diagonal follows from 2·(36 + 16) − 25 = 79, and √79 = 8,888.
        row("parallelogram: short diagonal 5", kParallelogram, 5, list({ u"6", u"4", u"5" }),
            list({ u"3,307", u"8,25", u"20", u"19,843", u"8,888", u"55,771", u"63,254" }));
        // The half-diagonals are 5 and 3 at 60°, so a² = 25 + 9 + 15 = 49 gives 7, and b² = 34 −
        // 15 = 19 gives 4,359.
        row("parallelogram: diagonals 10 and 6", kParallelogram, 7, list({ u"10", u"6", u"60" }),
            list({ u"7", u"4,359", u"3,712", u"9,286", u"22,718", u"25,981", u"58,374" }));
        // A right angle makes a rectangle: side b equals the height 3, and both diagonals are √109
        // = 10,44.
        row("parallelogram: right angle", kParallelogram, 0, list({ u"3", u"10", u"90" }),
            list({ u"10", u"3", u"26", u"30", u"10,44", u"10,44", u"33,398" }));
        // A height equal to side b = 4 forces a right angle: 90° and equal diagonals √52 = 7,211.
        // Only a height above b is refused.
        row("parallelogram: height equal to the side", kParallelogram, 6, list({ u"6", u"4", u"4" }),
            list({ u"6", u"20", u"24", u"7,211", u"7,211", u"90", u"67,38" }));
        // Equal sides at 90° form a square, with diagonals 5·√2 = 7,071 crossing at 90°.
        row("parallelogram: rhombus diagonals at right angles", kParallelogram, 1, list({ u"5", u"5", u"90" }),
            list({ u"5", u"5", u"20", u"25", u"7,071", u"7,071", u"90" }));

        // The rhombus.
        row("rhombus: side and angle", kRhombus, 0, list({ u"5", u"60" }),
            list({ u"120", u"5", u"8,66", u"20", u"21,651", u"4,33" }));
        // At 120° the diagonal rows swap places, so they follow the given angle and are not sorted
        // by size.
        row("rhombus: obtuse angle", kRhombus, 0, list({ u"5", u"120" }),
            list({ u"60", u"8,66", u"5", u"20", u"21,651", u"4,33" }));
        // Radians change only the angle row: 120° is 2,094 rad.
        row("rhombus: angle in radians", kRhombus, 0, list({ u"5", u"60" }),
            list({ u"2,094", u"5", u"8,66", u"20", u"21,651", u"4,33" }), d3, kRadians);
        row("rhombus: perimeter and angle", kRhombus, 1, list({ u"20", u"60" }),
            list({ u"5", u"120", u"5", u"8,66", u"21,651", u"4,33" }));
        // Diagonals 8 and 6 give side √(16 + 9) = 5, acute angle 2·atan(3/4) = 73,74°, area 8·6/2
        // = 24, and 24/5 = 4,8; the swapped diagonals below give the same rows.
        row("rhombus: diagonals", kRhombus, 2, list({ u"8", u"6" }),
            list({ u"5", u"73,74", u"106,26", u"20", u"24", u"4,8" }));
        row("rhombus: diagonals swapped", kRhombus, 2, list({ u"6", u"8" }),
            list({ u"5", u"73,74", u"106,26", u"20", u"24", u"4,8" }));
        // Rounding reaches the angle rows and the last row as well: 4,8 becomes 5 at 0 decimals.
        row("rhombus: diagonals at 0 decimals", kRhombus, 2, list({ u"8", u"6" }),
            list({ u"5", u"74", u"106", u"20", u"24", u"5" }), u"0"_s);
        row("rhombus: diagonals at 1 decimal", kRhombus, 2, list({ u"8", u"6" }),
            list({ u"5", u"73,7", u"106,3", u"20", u"24", u"4,8" }), u"1"_s);
        row("rhombus: diagonals in radians", kRhombus, 2, list({ u"8", u"6" }),
            list({ u"5", u"1,287", u"1,855", u"20", u"24", u"4,8" }), d3, kRadians);
        // The two angles still sum to 180°: 73°44'23'' + 106°15'37''.
        row("rhombus: diagonals in degrees, minutes, seconds", kRhombus, 2, list({ u"8", u"6" }),
            list({ u"5", u"73°44'23''", u"106°15'37''", u"20", u"24", u"4,8" }), d3, kDms);
        // Equal diagonals give a square: side 6/√2 = 4,243 and both angles 90.
        row("rhombus: equal diagonals", kRhombus, 2, list({ u"6", u"6" }),
            list({ u"4,243", u"90", u"90", u"16,971", u"18", u"4,243" }));
        // Variant 3 finds the missing diagonal from 4·25 − 36 = 64, so 6 and 8 describe the same
        // rhombus, with the diagonals in the other order.
        row("rhombus: side and short diagonal", kRhombus, 3, list({ u"5", u"6" }),
            list({ u"73,74", u"106,26", u"8", u"20", u"24", u"4,8" }));
        row("rhombus: side and long diagonal", kRhombus, 3, list({ u"5", u"8" }),
            list({ u"73,74", u"106,26", u"6", u"20", u"24", u"4,8" }));
        row("rhombus: perimeter and diagonal", kRhombus, 4, list({ u"20", u"6" }),
            list({ u"5", u"73,74", u"106,26", u"8", u"24", u"4,8" }));
        // 9,999 lies just under 10, half the perimeter, where the refusal starts. The rhombus is
        // nearly flat, at 1,621°, with the other diagonal √(100 − 99,98) ≈ 0,141.
        row("rhombus: diagonal just below half the perimeter", kRhombus, 4, list({ u"20", u"9,999" }),
            list({ u"5", u"1,621", u"178,379", u"0,141", u"0,707", u"0,141" }));
    }
    void computedRows()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, decimals);
        QFETCH(QString, unit);
        QFETCH(QStringList, rows);
        compareComputedRows(runOf(figure, variant, inputs, decimals, unitNamed(unit)), rows);
    }

    // Refusals: the message, the input that takes the focus, and every row of
    // the solver empty.
    void refusals_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // The generic refusal for rows that have no message of their own, such as a negative
        // solved radius or a triangle that cannot close.
        const QString error = kInputErrorMessage;
        const QString radius = u"радиус не может быть более половины меньшей стороны!"_s;
        const auto row = [&](const char* name, Figure figure, int variant, QStringList inputs, const QString& message,
                             int focus = -1, const QString& unit = kDegrees) {
            QTest::newRow(name) << figure << variant << inputs << unit << message << focus;
        };
        // 31 exceeds half of 60 whichever side is typed first.
        row("rounded: radius over half the smaller side", kRounded, 0, list({ u"100", u"60", u"31" }), radius);
        row("rounded: the same, sides swapped", kRounded, 0, list({ u"60", u"100", u"31" }), radius);
        // A perimeter of 150 gives a half-perimeter of 75, below the side 100, so no second side
        // exists.
        row("rounded: perimeter below twice the side", kRounded, 1, list({ u"100", u"150", u"10" }),
            u"полупериметр должен быть больше стороны!"_s);
        // Perimeter 210 gives b ≈ 13,584, whose half is below R = 10, so the radius message shows
        // rather than the perimeter one.
        row("rounded: perimeter leaves no room for the radius", kRounded, 1, list({ u"100", u"210", u"10" }), radius);
        // Area 100 gives b ≈ 1,858, again less than twice R = 10.
        row("rounded: area leaves no room for the radius", kRounded, 2, list({ u"100", u"100", u"10" }), radius);
        row("rounded: perimeter and area of no rectangle", kRounded, 3, list({ u"10", u"30", u"100" }), error);
        // Side 100, perimeter 400 and area 100 solve to a negative radius; the generic message
        // shows in any unit.
        row("rounded: negative radius", kRounded, 3, list({ u"100", u"400", u"100" }), error);
        row("rounded: negative radius in degrees, minutes, seconds", kRounded, 3, list({ u"100", u"400", u"100" }),
            error, -1, kDms);
        // Variant 4 recovers sides 100 and 60 from the first example, but R = 35 is over 30.
        row("rounded: radius too large for the sides found", kRounded, 4, list({ u"302,832", u"5914,159", u"35" }),
            radius);
        row("rounded: no sides for perimeter and area", kRounded, 4, list({ u"100", u"1000", u"1" }), error);
        // A zero side gets the generic message, not the radius one.
        row("rounded: zero side of a given area", kRounded, 2, list({ u"0", u"100", u"1" }), error);

        // Equal radii are refused, so r must be strictly below R.
        row("hollow: inner radius not below the outer", kHollow, 0, list({ u"100", u"60", u"10", u"10" }),
            u"радиус ''R'' должен быть больше радиуса ''r''!"_s);
        row("hollow: outer radius too large", kHollow, 0, list({ u"100", u"60", u"31", u"6" }), radius);
        // Wall 31 and radius 40 both exceed 30; the wall message is the one shown.
        row("hollow: wall over half the smaller side", kHollow, 1, list({ u"100", u"60", u"31", u"40" }),
            u"стенка ''S'' не должна превышать половины меньшей стороны !"_s);
        // A wall equal to R, or above it as in the rows below, gets the generic message in every
        // unit.
        row("hollow: wall equal to the radius", kHollow, 1, list({ u"100", u"60", u"10", u"10" }), error);
        row("hollow: wall above the radius", kHollow, 1, list({ u"100", u"60", u"12", u"10" }), error);
        row("hollow: wall above the radius in radians", kHollow, 1, list({ u"100", u"60", u"12", u"10" }), error, -1,
            kRadians);
        row("hollow: wall above the radius in degrees, minutes, seconds", kHollow, 1,
            list({ u"100", u"60", u"12", u"10" }), error, -1, kDms);

        const QString angle90 = u"Угол должен быть не более 90"_s;
        const QString diagonal = u"Диагональ не может быть более суммы сторон ''a'' и ''b''"_s;
        // Variants 0 to 3 all refuse an angle just over 90 with the same message.
        row("parallelogram: angle over 90 (height)", kParallelogram, 0, list({ u"3", u"10", u"90,001" }), angle90);
        row("parallelogram: angle over 90 (sides)", kParallelogram, 1, list({ u"6", u"4", u"90,001" }), angle90);
        row("parallelogram: angle over 90 (perimeter)", kParallelogram, 2, list({ u"6", u"20", u"90,001" }), angle90);
        row("parallelogram: angle over 90 (area)", kParallelogram, 3, list({ u"6", u"20", u"90,001" }), angle90);
        // Height 3 at 60° needs a horizontal offset of 3/tan 60° ≈ 1,732, more than the width 1,5,
        // so no positive side is left.
        row("parallelogram: width too short for the height", kParallelogram, 0, list({ u"3", u"1,5", u"60" }), error);
        row("parallelogram: side half the perimeter", kParallelogram, 2, list({ u"10", u"20", u"60" }),
            u"Полупериметр должен быть больше стороны"_s);
        // 11 exceeds 6 + 4, so the rule's message shows and focus goes to input 2, the diagonal. A
        // diagonal equal to the sum, 10, is flat and gets the generic message.
        row("parallelogram: long diagonal over the sides", kParallelogram, 4, list({ u"6", u"4", u"11" }), diagonal, 2);
        row("parallelogram: flat long diagonal", kParallelogram, 4, list({ u"6", u"4", u"10" }), error);
        row("parallelogram: flat long diagonal in degrees, minutes, seconds", kParallelogram, 4,
            list({ u"6", u"4", u"10" }), error, -1, kDms);
        row("parallelogram: short diagonal over the sides", kParallelogram, 5, list({ u"6", u"4", u"10,5" }), diagonal,
            2);
        // 1 is below 6 − 4 = 2, so the diagonal closes no triangle.
        row("parallelogram: short diagonal closes no triangle", kParallelogram, 5, list({ u"6", u"4", u"1" }), error);
        // 4,001 is over side b = 4; focus goes to input 2, the height.
        row("parallelogram: height over the side", kParallelogram, 6, list({ u"6", u"4", u"4,001" }),
            u"высота должна быть не более стороны ''b''"_s, 2);
        row("parallelogram: angle between diagonals over 90", kParallelogram, 7, list({ u"10", u"6", u"90,001" }),
            u"угол ''Q'' должен быть не более 90°"_s);
        // At 0,005° the height 4·sin A ≈ 0,00035 shows as zero at three decimals, and that is
        // refused.
        row("parallelogram: height rounds to 0", kParallelogram, 1, list({ u"6", u"4", u"0,005" }), error);

        // 180° is refused in variants 0 and 1 with this message; 179,999° gets the generic message
        // instead.
        row("rhombus: angle 180 with the side", kRhombus, 0, list({ u"5", u"180" }), u"Угол должен быть менее 180"_s);
        row("rhombus: angle 180 with the perimeter", kRhombus, 1, list({ u"20", u"180" }),
            u"Угол должен быть менее 180"_s);
        // A diagonal of 10 or more with side 5 leaves no other diagonal, since 4·25 − 100 = 0.
        row("rhombus: diagonal twice the side", kRhombus, 3, list({ u"5", u"10" }), error);
        row("rhombus: diagonal over twice the side", kRhombus, 3, list({ u"5", u"11" }), error);
        // The half-perimeter 10 equals the diagonal and is refused; 9,999 is accepted in the
        // computed rows.
        row("rhombus: diagonal half the perimeter", kRhombus, 4, list({ u"20", u"10" }),
            u"полупериметр должен быть больше диагонали"_s);
        row("rhombus: nearly flat", kRhombus, 0, list({ u"5", u"179,999" }), error);
    }
    void refusals()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, unit);
        QFETCH(QString, message);
        QFETCH(int, focus);
        // Refusals always run at 3 decimals. One past the figure's last row bounds the rows
        // compareRefusal must find empty.
        compareRefusal(runOf(figure, variant, inputs, u"3"_s, unitNamed(unit)), message, focus,
            figureEntry(number(figure)).lastRow + 1);
    }

    // The parallelogram puts its first two inputs in order before anything
    // else, also when a check then refuses.
    void parallelogramOrdersTwoInputs_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("written");
        // Variants 1 and 7 put the larger value first and variant 2 the smaller. Each written pair
        // is the input index and its new text; variants 0 and 3 write nothing.
        QTest::newRow("sides: larger first") << 1 << list({ u"4", u"6", u"60" }) << list({ u"0=6", u"1=4" });
        QTest::newRow("side and perimeter: smaller first")
            << 2 << list({ u"22", u"5", u"60" }) << list({ u"0=5", u"1=22" });
        // 12 exceeds 11, half of 22, so the check refuses after the swap has already been written.
        QTest::newRow("refused side and perimeter stay ordered")
            << 2 << list({ u"22", u"12", u"60" }) << list({ u"0=12", u"1=22" });
        QTest::newRow("refused height: sides ordered") << 6 << list({ u"4", u"6", u"5" }) << list({ u"0=6", u"1=4" });
        QTest::newRow("diagonals: larger first") << 7 << list({ u"6", u"10", u"60" }) << list({ u"0=10", u"1=6" });
        QTest::newRow("height, width, angle: as typed") << 0 << list({ u"3", u"10", u"60" }) << QStringList();
        QTest::newRow("side, area, angle: as typed") << 3 << list({ u"6", u"12", u"30" }) << QStringList();
    }
    void parallelogramOrdersTwoInputs()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, written);
        // The :: prefix picks the helper from the unnamed namespace, because the fetched variable
        // has the same name.
        QCOMPARE(::written(runFigure(runOf(kParallelogram, variant, inputs))), written);
    }

    void noOtherFigureOfTheGroupWritesInputs()
    {
        // These inputs are out of the order the parallelogram would enforce, yet each figure here
        // leaves them as typed.
        QVERIFY(runFigure(runOf(kRounded, 0, list({ u"60", u"100", u"10" }))).inputsWritten.empty());
        QVERIFY(runFigure(runOf(kHollow, 0, list({ u"60", u"100", u"10", u"6" }))).inputsWritten.empty());
        QVERIFY(runFigure(runOf(kRhombus, 2, list({ u"6", u"8" }))).inputsWritten.empty());
    }

    // The base handed to the prism window.
    void baseHandOff_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("perimeter");
        QTest::addColumn<QString>("area");
        // The base carries full precision, not the three-decimal display.
        QTest::newRow("rounded: perimeter and area computed")
            << kRounded << 0 << list({ u"100", u"60", u"10" }) << u"302,831853071796"_s << u"5914,15926535898"_s;
        // Given perimeter and area pass on as typed.
        QTest::newRow("rounded: perimeter and area given")
            << kRounded << 3 << list({ u"100", u"302,832", u"5914,159" }) << u"302,832"_s << u"5914,159"_s;
        // The hollow figure hands on the outer and inner perimeters summed and the area between
        // them.
        QTest::newRow("hollow: the total perimeter")
            << kHollow << 0 << list({ u"100", u"60", u"10", u"6" }) << u"580,530964914873"_s
            << u"1161,06192982975"_s;
        QTest::newRow("parallelogram: sides")
            << kParallelogram << 1 << list({ u"6", u"4", u"60" }) << u"20"_s << u"20,7846096908265"_s;
        QTest::newRow("parallelogram: perimeter given")
            << kParallelogram << 2 << list({ u"6", u"20", u"60" }) << u"20"_s << u"20,7846096908265"_s;
        QTest::newRow("rhombus: side and angle")
            << kRhombus << 0 << list({ u"5", u"60" }) << u"20"_s << u"21,650635094611"_s;
        QTest::newRow("rhombus: perimeter given")
            << kRhombus << 1 << list({ u"20", u"60" }) << u"20"_s << u"21,650635094611"_s;
    }
    void baseHandOff()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, perimeter);
        QFETCH(QString, area);
        compareBase(runOf(figure, variant, inputs), perimeter, area);
    }

    // The layout details the figures' tables cannot show by their rows alone.
    void layoutOfTheGroup()
    {
        // The rhombus's two-line row 5 stands higher.
        QCOMPARE(figureLayout(number(kRhombus), 0).resultCaption5Top, 500);
        // Other figures keep row 5 at 600; the window test reads these as y 33 and 40.
        QCOMPARE(figureLayout(number(kParallelogram), 0).resultCaption5Top, 600);
        // The rounded rectangle's first variant computes no letter.
        for (const LetterLayout& letter : figureLayout(number(kRounded), 0).letters)
            QVERIFY(!letter.black);
        // The parallelogram's angle Q is given only in variant 7.
        QVERIFY(figureLayout(number(kParallelogram), 6).letters[5].black);
        // In variant 7 letter 5 flips from black and letter 4 becomes black, so the two trade
        // roles there.
        QVERIFY(!figureLayout(number(kParallelogram), 7).letters[5].black);
        QVERIFY(figureLayout(number(kParallelogram), 7).letters[4].black);
        // The rhombus: B, C and D always computed; A given with the angle only.
        QVERIFY(!figureLayout(number(kRhombus), 1).letters[0].black);
        QVERIFY(figureLayout(number(kRhombus), 2).letters[0].black);
        QVERIFY(figureLayout(number(kRhombus), 0).letters[3].black);
        // The hollow rectangle shows four inputs in both variants.
        for (int variant = 0; variant < 2; ++variant)
            QVERIFY(figureLayout(number(kHollow), variant).inputs[3].visible);
    }
};

LARBEN_TEST_MAIN(QuadrilateralsTest)
#include "test_quadrilaterals.moc"
