// The isosceles, general and right trapezoids (figures 8, 9 and 33): their
// solvers over the frame, their refusals and the base they hand on.
#include "geometry/figures/figure_solver.h"
#include "geometry/figures/figure_table.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

constexpr Figure kIsosceles = Figure::IsoscelesTrapezoid;
constexpr Figure kGeneral = Figure::Trapezoid;
constexpr Figure kRight = Figure::RightTrapezoid;

QStringList split(const char16_t* texts)
{
    return QString::fromUtf16(texts).split(u' ');
}

} // namespace

class TrapezoidsTest : public QObject {
    Q_OBJECT
private slots:
    // Computed rows as the user reads them; inputs and rows written
    // space-separated.
    void computedRows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("rows");
        const auto row = [](const char* name, Figure figure, int variant, const char16_t* inputs, const char16_t* rows,
                             const QString& decimals = u"3"_s, const QString& unit = u"deg"_s) {
            QTest::newRow(name) << figure << variant << split(inputs) << decimals << unit << split(rows);
        };
        const char16_t* hexagonHalf = u"5 4,33 8,66 120 120 5 25 32,476";
        row("isosceles: base, side, angle A", kIsosceles, 0, u"10 5 60", hexagonHalf);
        row("isosceles: base, side, angle C", kIsosceles, 1, u"10 5 120", u"5 4,33 8,66 60 120 5 25 32,476");
        row("isosceles: base a, height, angle", kIsosceles, 2, u"10 4,330127 60", u"5 5 8,66 120 120 5 25 32,476");
        row("isosceles: base b, height, angle", kIsosceles, 3, u"5 4 60",
            u"9,619 4,619 8,332 120 122,621 4,811 23,856 29,238");
        row("isosceles: base, side, diagonal", kIsosceles, 4, u"10 5 8,660254", u"5 4,33 60 120 120 5 25 32,476");
        row("isosceles: both bases typed smaller first", kIsosceles, 5, u"5 10 5",
            u"4,33 8,66 60 120 120 5 25 32,476");
        row("isosceles: equal bases make a rectangle", kIsosceles, 5, u"10 10 5",
            u"5 11,18 90 90 126,87 5,59 30 50");
        row("isosceles: in radians", kIsosceles, 0, u"10 5 60", u"5 4,33 8,66 2,094 2,094 5 25 32,476", u"3"_s,
            u"rad"_s);
        row("isosceles: in degrees, minutes, seconds", kIsosceles, 0, u"10 5 60",
            u"5 4,33 8,66 120°00'00'' 120°00'00'' 5 25 32,476", u"3"_s, u"dms"_s);
        row("isosceles: 0 decimals", kIsosceles, 0, u"10 5 60", u"5 4 9 120 120 5 25 32", u"0"_s);
        row("isosceles: angle 45", kIsosceles, 0, u"10 5 45", u"2,929 3,536 7,368 135 122,65 5,21 22,929 22,855");
        row("isosceles: angle 45, seconds carried", kIsosceles, 0, u"10 5 45",
            u"2,929 3,536 7,368 135°00'00'' 122°39'00'' 5,21 22,929 22,855", u"3"_s, u"dms"_s);
        row("isosceles: nearly flat", kIsosceles, 0, u"10 5 179,9",
            u"20 0,009 15 0,1 179,933 4297,184 40 0,131");

        const char16_t* general = u"5 3,606 6,708 8,544 22,606 21 132,879 56,31 123,69 143,13 36,87";
        row("general: m, bases, height", kGeneral, 0, u"2 4 10 3", general);
        row("general: in radians", kGeneral, 0, u"2 4 10 3",
            u"5 3,606 6,708 8,544 22,606 21 2,319 0,983 2,159 2,498 0,644", u"3"_s, u"rad"_s);
        row("general: in degrees, minutes, seconds", kGeneral, 0, u"2 4 10 3",
            u"5 3,606 6,708 8,544 22,606 21 132°52'44'' 56°18'36'' 123°41'24'' 143°07'48'' 36°52'12''", u"3"_s,
            u"dms"_s);
        row("general: 0 decimals", kGeneral, 0, u"2 4 10 3", u"5 4 7 9 23 21 133 56 124 143 37", u"0"_s);
        row("general: side b upright", kGeneral, 0, u"6 4 10 3",
            u"3 6,708 10,44 5 23,708 21 126,431 26,565 153,435 90 90");
        row("general: side b leaning inwards", kGeneral, 0, u"4 4 6 3",
            u"3,606 5 8,544 3,606 18,606 15 103,134 36,87 143,13 56,31 123,69");
        row("general: four sides, bases swapped", kGeneral, 1, u"10 4 5 3,605551",
            u"2 3 6,708 8,544 22,606 21 132,879 56,31 123,69 143,13 36,87");
        row("general: four sides at 1 decimal", kGeneral, 1, u"4 10 5 3,605551",
            u"2 3 6,7 8,5 22,6 21 132,9 56,3 123,7 143,1 36,9", u"1"_s);
        row("general: isosceles by its sides", kGeneral, 1, u"4 10 5 5",
            u"3 4 8,062 8,062 24 28 120,51 53,13 126,87 126,87 53,13");
        row("general: four sides, b leaning inwards", kGeneral, 1, u"4 10 3 8",
            u"7,583 2,548 11,86 3,512 25 17,837 121,076 18,573 161,427 58,145 121,855");

        const char16_t* rectangle = u"10 6 90 118,072 11,662 11,662 32 60";
        row("right: base, side, angle A", kRight, 0, u"10 5 60", u"7,5 4,33 120 126,587 8,66 10,897 26,83 37,889");
        row("right: base, side, angle C", kRight, 1, u"10 5 135", u"6,464 3,536 45 131,854 7,368 10,607 25 29,105");
        row("right: base, side, height", kRight, 2, u"10 5 4", u"7 53,13 126,87 128,454 8,062 10,77 26 34");
        row("right: base a, height, angle", kRight, 3, u"10 4 45", u"6 5,657 135 124,509 7,211 10,77 25,657 32");
        row("right: base b, height, angle", kRight, 4, u"6 4 45", u"10 5,657 135 124,509 7,211 10,77 25,657 32");
        row("right: rectangle by angle A", kRight, 0, u"10 6 90", rectangle);
        row("right: rectangle by angle C", kRight, 1, u"10 6 90", rectangle);
        row("right: rectangle by height", kRight, 2, u"10 6 6", u"10 90 90 118,072 11,662 11,662 32 60");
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
        const QString error = kInputErrorMessage;
        const auto row = [](const char* name, Figure figure, int variant, const char16_t* inputs,
                             const QString& message, int focus = -1, const QString& unit = u"deg"_s) {
            QTest::newRow(name) << figure << variant << split(inputs) << unit << message << focus;
        };
        const QString angleA180 = u"Угол \u0410 должен быть меньше 180"_s;
        row("isosceles: angle A of 180", kIsosceles, 0, u"10 5 180", angleA180);
        row("isosceles: angle C of 180", kIsosceles, 1, u"10 5 180", u"Угол C должен быть меньше 180"_s);
        row("isosceles: angle A of 180 with the height", kIsosceles, 2, u"10 4 180", angleA180);
        row("isosceles: angle A of 180 with base b", kIsosceles, 3, u"5 4 200", angleA180);
        row("isosceles: negative base b", kIsosceles, 0, u"10 12 60", error);
        row("isosceles: negative base b in degrees, minutes, seconds", kIsosceles, 0, u"10 12 60", error, -1,
            u"dms"_s);
        row("isosceles: negative base a", kIsosceles, 3, u"2 4 120", error);
        row("isosceles: base b rounds to 0", kIsosceles, 0, u"10 5 0,0001", error);
        row("isosceles: side too short for the bases", kIsosceles, 5, u"2 10 3", error);
        row("isosceles: no height between the bases", kIsosceles, 5, u"10 4 3", error);
        row("isosceles: diagonal gives no height", kIsosceles, 4, u"5 2 3", error);
        row("isosceles: diagonal closes no triangle", kIsosceles, 4, u"5 2 8", error);

        row("general: zero m", kGeneral, 0, u"0 4 10 3", u"Размер ''m'' должно быть больше нуля!"_s);
        row("general: side d leaning inwards", kGeneral, 1, u"4 10 8 3", error);
        row("general: side d leaning inwards in degrees, minutes, seconds", kGeneral, 1, u"4 10 8 3", error, -1,
            u"dms"_s);
        row("general: side d upright", kGeneral, 1, u"4 10 6,708204 3", error);
        row("general: flat", kGeneral, 1, u"2 6 2 2", error);
        row("general: flat in degrees, minutes, seconds", kGeneral, 1, u"2 6 2 2", error, -1, u"dms"_s);
        row("general: no trapezoid", kGeneral, 1, u"4 10 1 1", error);
        row("general: a square", kGeneral, 1, u"5 5 5 5",
            u"По исходным данным получается квадрат. \nВыберите его для рассмотрения!"_s);
        row("general: a parallelogram", kGeneral, 1, u"5 5 3 3",
            u"По исходным данным получается параллелограм, но данных\nдля определения остальных параметров не "
            u"достаточно"_s);
        row("general: equal bases", kGeneral, 1, u"5 5 3 4",
            u"В трапеции основания ''\u0430'' и ''\u0441 '' не могут быть равными!"_s);

        row("right: angle A over 90", kRight, 0, u"10 5 90,01", u"Угол ''\u0410'' не должен превышать 90!"_s);
        row("right: base too short", kRight, 0, u"2 5 60",
            u"Основание ''\u0430'' должно быть более  произведения: ''c* cos(A)'' (2,5)"_s, 0);
        row("right: a limit of 1e16 in plain digits", kRight, 0, u"1 10000000000000000 0",
            u"Основание ''\u0430'' должно быть более  произведения: ''c* cos(A)'' (10000000000000000)"_s, 0);
        row("right: angle C below 90", kRight, 1, u"10 5 89,99", u"Угол ''C'' должен быть не менее 90!"_s);
        row("right: angle C of 180", kRight, 1, u"10 5 180", u"Угол ''C'' должен быть менее 180!"_s);
        row("right: side too long for the base", kRight, 2, u"3 5 2",
            u"должно выполняться неравенство: a^2 > c^2 - h^2 !"_s);
        row("right: height over the side", kRight, 2, u"10 5 6", error);
        row("right: angle over 90 with base a", kRight, 3, u"10 4 91", u"Угол ''\u0410'' должен быть не более 90!"_s);
        row("right: angle over 90 with base b", kRight, 4, u"6 4 91", u"Угол ''\u0410'' должен быть не более 90!"_s);
        row("right: negative base b", kRight, 3, u"1 5 30", error);
        row("right: negative base b in degrees, minutes, seconds", kRight, 3, u"1 5 30", error, -1, u"dms"_s);
        row("right: zero angle", kRight, 4, u"6 4 0", error);
    }
    void refusals()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, unit);
        QFETCH(QString, message);
        QFETCH(int, focus);
        compareRefusal(runOf(figure, variant, inputs, u"3"_s, unitNamed(unit)), message, focus,
            figureEntry(number(figure)).lastRow + 1);
    }

    // Two bases written back in order before any row; a run that then fails
    // leaves them as typed.
    void basesWrittenBack_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("isosceles: larger base first") << kIsosceles << 5 << split(u"5 10 5") << split(u"0=10 1=5");
        QTest::newRow("isosceles: failed, as typed") << kIsosceles << 5 << split(u"2 10 3") << QStringList();
        QTest::newRow("general: smaller base first") << kGeneral << 1 << split(u"10 4 5 3,605551") << split(u"0=4 1=10");
        QTest::newRow("general: failed, as typed") << kGeneral << 1 << split(u"10 4 8 3") << QStringList();
        QTest::newRow("isosceles: other variants as typed") << kIsosceles << 0 << split(u"10 5 60") << QStringList();
        QTest::newRow("right: as typed") << kRight << 4 << split(u"6 4 45") << QStringList();
    }
    void basesWrittenBack()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, written);
        QStringList texts;
        for (const auto& [input, text] : runFigure(runOf(figure, variant, inputs)).inputsWritten)
            texts << u"%1=%2"_s.arg(input).arg(text);
        QCOMPARE(texts, written);
    }

    // The base handed to the prism window: perimeter and area rows.
    void baseHandOff_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("perimeter");
        QTest::addColumn<QString>("area");
        QTest::newRow("isosceles") << kIsosceles << 5 << split(u"10 5 5") << u"25"_s << u"32,4759526419165"_s;
        QTest::newRow("general") << kGeneral << 0 << split(u"6 4 10 3") << u"23,7082039324994"_s << u"21"_s;
        QTest::newRow("right") << kRight << 2 << split(u"10 5 4") << u"26"_s << u"34"_s;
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

    // Captions that differ from their neighbours by one letter.
    void lookAlikeCaptions()
    {
        const QString latinSide = u"Сторона ''c'' = "_s;
        const QString cyrillicSide = u"Сторона ''\u0441'' = "_s;
        QCOMPARE(figureLayout(number(kIsosceles), 0).inputs[1].caption, std::optional<QString>(latinSide));
        QCOMPARE(figureLayout(number(kIsosceles), 4).inputs[1].caption, std::optional<QString>(cyrillicSide));
        QCOMPARE(figureLayout(number(kIsosceles), 4).inputs[0].caption,
            std::optional<QString>(u"Основание ''\u0430'' = "_s));
        QCOMPARE(figureLayout(number(kIsosceles), 4).results[1], std::optional<QString>(u"высота ''h'' = "_s));
        QCOMPARE(
            figureLayout(number(kGeneral), 0).inputs[2].caption, std::optional<QString>(u"Основание ''\u0441'' = "_s));
        QCOMPARE(figureLayout(number(kGeneral), 1).inputs[3].caption, std::optional<QString>(u"Сторона ''d'' ="_s));
        QCOMPARE(figureLayout(number(kRight), 1).inputs[1].caption, std::optional<QString>(latinSide));
        QCOMPARE(figureLayout(number(kRight), 2).inputs[1].caption, std::optional<QString>(cyrillicSide));
        QCOMPARE(figureLayout(number(kGeneral), 0).results[10], std::optional<QString>(u"Угол ''4'' = "_s));
    }
};

LARBEN_TEST_MAIN(TrapezoidsTest)
#include "test_trapezoids.moc"
