// The triangles' solvers (figures 20–23) through the frame: rows, refusals,
// the inputs put in order and the base handed to the prism window.
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

// Rows 3 to 15 of the triangle with the sides 3, 4 and 5.
const char* const kRest345 = "1 2,5 12 6 4 3 2,4 4,272 3,606 2,5 4,216 3,354 2,424";
// Rows 2 to 6 of the isosceles triangle that is equilateral with side 5.
const char* const kEquilateral5 = "4,33 1,443 2,887 15 10,825";

} // namespace

class TrianglesTest : public QObject {
    Q_OBJECT
private slots:
    // Rows with 3 decimals; angles in the unit of the row.
    void rows_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("rows");
        const int deg = static_cast<int>(AngleUnit::Degrees);
        const int rad = static_cast<int>(AngleUnit::Radians);
        const int dms = static_cast<int>(AngleUnit::DegreesMinutesSeconds);
        const QString rest345 = QString::fromUtf8(kRest345);

        QTest::newRow("general: sides 3 4 5")
            << Figure::Triangle << 0 << split("3 4 5") << deg << split("36,87 53,13 90") + rest345.split(u' ');
        QTest::newRow("general: sides 3 4 5 in radians")
            << Figure::Triangle << 0 << split("3 4 5") << rad << split("0,644 0,927 1,571") + rest345.split(u' ');
        QTest::newRow("general: sides 3 4 5 in degrees, minutes, seconds")
            << Figure::Triangle << 0 << split("3 4 5") << dms
            << QStringList { u"36°52'12''"_s, u"53°07'48''"_s, u"90°00'00''"_s } + rest345.split(u' ');
        QTest::newRow("general: 7 8 13, obtuse from a negative cosine")
            << Figure::Triangle << 0 << split("7 8 13") << deg
            << split("27,796 32,204 120 1,732 7,506 28 24,249 6,928 6,062 3,731 10,21 9,644 3,775 9,615 8,743 3,733");
        QTest::newRow("general: equilateral 5") << Figure::Triangle << 0 << split("5 5 5") << deg
                                                << split("60 60 60 1,443 2,887 15 10,825") + QStringList(9, u"4,33"_s);
        QTest::newRow("general: sides 3 4 and a right angle")
            << Figure::Triangle << 1 << split("3 4 90") << deg << split("5 36,87 53,13") + rest345.split(u' ');
        QTest::newRow("general: 10 1 and 10 degrees, obtuse opposite the longest side")
            << Figure::Triangle << 1 << split("10 1 10") << deg
            << split("9,017 168,897 1,103 0,087 25,963 20,017 0,868 0,174 1,736 0,193 4,019 9,508 5,493 0,174 9,483 "
                     "1,811");
        QTest::newRow("general: side 10 and angles 30 45")
            << Figure::Triangle << 2 << split("10 30 45") << deg
            << split("5,176 7,321 105 1,627 5,176 22,497 18,301 3,66 7,071 5 3,898 8,372 7,071 3,692 8,165 6,302");
        QTest::newRow("general: 3 4 and 179,9 degrees, nearly flat")
            << Figure::Triangle << 1 << QStringList { u"3"_s, u"4"_s, u"179,9"_s } << deg
            << split("7 0,043 0,057 0,001 2005,353 14 0,01 0,007 0,005 0,003 5,5 5 0,5 5,091 4,2 0,003");

        QTest::newRow("right: leg and angle B")
            << Figure::RightTriangle << 0 << QStringList { u"3"_s, u"53,13010235415598"_s } << deg
            << split("4 5 36,87 1 2,5 12 6");
        QTest::newRow("right: leg and angle A")
            << Figure::RightTriangle << 1 << QStringList { u"3"_s, u"36,86989764584402"_s } << deg
            << split("4 5 53,13 1 2,5 12 6");
        QTest::newRow("right: legs typed larger first")
            << Figure::RightTriangle << 2 << split("4 3") << deg << split("5 36,87 53,13 1 2,5 12 6");
        QTest::newRow("right: legs 3 4 in degrees, minutes, seconds")
            << Figure::RightTriangle << 2 << split("3 4") << dms
            << QStringList { u"5"_s, u"36°52'12''"_s, u"53°07'48''"_s, u"1"_s, u"2,5"_s, u"12"_s, u"6"_s };
        QTest::newRow("right: legs 1 1") << Figure::RightTriangle << 2 << split("1 1") << deg
                                         << split("1,414 45 45 0,293 0,707 3,414 0,5");
        QTest::newRow("right: hypotenuse typed before the leg")
            << Figure::RightTriangle << 3 << split("5 3") << deg << split("4 36,87 53,13 1 2,5 12 6");
        QTest::newRow("right: hypotenuse and angle B")
            << Figure::RightTriangle << 4 << split("10 30") << deg << split("8,66 5 60 1,83 5 23,66 21,651");
        QTest::newRow("right: leg and angle B in radians, row 1 stays a length")
            << Figure::RightTriangle << 0 << QStringList { u"3"_s, u"53,13010235415598"_s } << rad
            << split("4 5 0,644 1 2,5 12 6");

        QTest::newRow("isosceles: side and apex angle") << Figure::IsoscelesTriangle << 0 << split("10 40") << deg
                                                        << split("6,84 70 9,397 2,395 5,321 26,84 32,139");
        QTest::newRow("isosceles: side and height")
            << Figure::IsoscelesTriangle << 6 << split("10 8") << deg << split("12 73,74 53,13 3 6,25 32 48");
        QTest::newRow("isosceles: base and apex angle") << Figure::IsoscelesTriangle << 3 << split("10 40") << deg
                                                        << split("14,619 70 13,737 3,501 7,779 39,238 68,687");
        QTest::newRow("isosceles: side and apex angle 179") << Figure::IsoscelesTriangle << 0 << split("10 179") << deg
                                                            << split("19,999 0,5 0,087 0,044 572,965 39,999 0,873");
        const QString equilateral = QString::fromUtf8(kEquilateral5);
        const QString h5 = u"4,330127018922193"_s;
        QTest::newRow("isosceles equilateral: side and apex angle")
            << Figure::IsoscelesTriangle << 0 << split("5 60") << deg << split("5 60") + equilateral.split(u' ');
        QTest::newRow("isosceles equilateral: side and base angle")
            << Figure::IsoscelesTriangle << 1 << split("5 60") << deg << split("5 60") + equilateral.split(u' ');
        QTest::newRow("isosceles equilateral: base and base angle")
            << Figure::IsoscelesTriangle << 2 << split("5 60") << deg << split("5 60") + equilateral.split(u' ');
        QTest::newRow("isosceles equilateral: base and apex angle")
            << Figure::IsoscelesTriangle << 3 << split("5 60") << deg << split("5 60") + equilateral.split(u' ');
        QTest::newRow("isosceles equilateral: base and side")
            << Figure::IsoscelesTriangle << 4 << split("5 5") << deg << split("4,33 60 60 1,443 2,887 15 10,825");
        QTest::newRow("isosceles equilateral: base and height")
            << Figure::IsoscelesTriangle << 5 << QStringList { u"5"_s, h5 } << deg
            << split("5 60 60 1,443 2,887 15 10,825");
        QTest::newRow("isosceles equilateral: side and height")
            << Figure::IsoscelesTriangle << 6 << QStringList { u"5"_s, h5 } << deg
            << split("5 60 60 1,443 2,887 15 10,825");

        QTest::newRow("equilateral: side 1")
            << Figure::EquilateralTriangle << 0 << split("1") << deg << split("0,866 0,289 0,577 3 0,433");
        QTest::newRow("equilateral: side 10")
            << Figure::EquilateralTriangle << 0 << split("10") << deg << split("8,66 2,887 5,774 30 43,301");
        QTest::newRow("equilateral: height 3")
            << Figure::EquilateralTriangle << 1 << split("3") << deg << split("3,464 1 2 10,392 5,196");
        QTest::newRow("equilateral: inscribed radius 1")
            << Figure::EquilateralTriangle << 2 << split("1") << deg << split("3,464 3 2 10,392 5,196");
        QTest::newRow("equilateral: circumscribed radius 2")
            << Figure::EquilateralTriangle << 3 << split("2") << deg << split("3,464 3 1 10,392 5,196");
        QTest::newRow("equilateral: perimeter 3")
            << Figure::EquilateralTriangle << 4 << split("3") << deg << split("1 0,866 0,289 0,577 0,433");
        QTest::newRow("equilateral: area 1")
            << Figure::EquilateralTriangle << 5 << split("1") << deg << split("1,52 1,316 0,439 0,877 4,559");
        QTest::newRow("equilateral: area 100")
            << Figure::EquilateralTriangle << 5 << split("100") << deg << split("15,197 13,161 4,387 8,774 45,59");
    }
    void rows()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QStringList, rows);
        const FigureOutcome outcome = runFigure(runOf(figure, variant, inputs, u"3"_s, static_cast<AngleUnit>(unit)));
        QCOMPARE(outcome.message, QString());
        QCOMPARE(outcome.status, FigureOutcome::Status::Done);
        QCOMPARE(shownRows(outcome), rows);
    }

    // Refused inputs: the message, the input that takes the focus (-1: it
    // stays where it is) and every row empty. Failed runs end in the input
    // error, in every angle format.
    void refusals_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const int deg = static_cast<int>(AngleUnit::Degrees);
        const int dms = static_cast<int>(AngleUnit::DegreesMinutesSeconds);
        const QString d3 = u"3"_s;
        const QString error = kInputErrorMessage;

        QTest::newRow("general: a as long as b and c")
            << Figure::Triangle << 0 << split("5 1 1") << deg << d3
            << u"сторона ''a'' не может быть более суммы сторон ''b''  и ''c'' !"_s << 0;
        QTest::newRow("general: b as long as a and c")
            << Figure::Triangle << 0 << split("1 5 1") << deg << d3
            << u"сторона ''b'' не может быть более суммы сторон ''a''  и ''c'' !"_s << 1;
        QTest::newRow("general: c exactly a plus b")
            << Figure::Triangle << 0 << split("1 1 2") << deg << d3
            << u"сторона ''c'' не может быть более суммы сторон ''a''  и ''b'' !"_s << 2;
        QTest::newRow("general: angle C of 180")
            << Figure::Triangle << 1 << split("3 4 180") << deg << d3 << u"угол С должен быть менее 180 !"_s << 2;
        QTest::newRow("general: angles B and C summing to 180")
            << Figure::Triangle << 2 << split("10 100 80") << deg << d3
            << u"сумма углов В и  С должна быть менее 180 !"_s << 2;

        QTest::newRow("right: angle B of 90")
            << Figure::RightTriangle << 0 << split("3 90") << deg << d3 << u"Угол ''В'' должен быть менее 90!"_s << -1;
        QTest::newRow("right: angle A of 90")
            << Figure::RightTriangle << 1 << split("3 90") << deg << d3 << u"Угол ''А'' должен быть менее 90!"_s << -1;
        QTest::newRow("right: hypotenuse and angle B of 90")
            << Figure::RightTriangle << 4 << split("10 90") << deg << d3 << u"Угол ''В'' должен быть менее 90!"_s << -1;
        QTest::newRow("right: angle A rounds to 0")
            << Figure::RightTriangle << 0 << QStringList { u"1"_s, u"89,9999"_s } << deg << d3 << error << -1;
        QTest::newRow("right: leg as long as the hypotenuse")
            << Figure::RightTriangle << 3 << split("3 3") << deg << d3 << error << -1;
        QTest::newRow("right: leg as long as the hypotenuse, in degrees, minutes, seconds")
            << Figure::RightTriangle << 3 << split("3 3") << dms << d3 << error << -1;

        QTest::newRow("isosceles: apex angle of 180, Latin A")
            << Figure::IsoscelesTriangle << 0 << split("10 180") << deg << d3 << u"Угол ''A'' должен быть менее 180!"_s
            << -1;
        QTest::newRow("isosceles: side and base angle of 90") << Figure::IsoscelesTriangle << 1 << split("10 90") << deg
                                                              << d3 << u"Угол ''B'' должен быть менее 90!"_s << -1;
        QTest::newRow("isosceles: base and base angle of 90") << Figure::IsoscelesTriangle << 2 << split("10 90") << deg
                                                              << d3 << u"Угол ''B'' должен быть менее 90!"_s << -1;
        QTest::newRow("isosceles: base and apex angle of 180, Cyrillic А")
            << Figure::IsoscelesTriangle << 3 << split("10 180") << deg << d3 << u"Угол ''А'' должен быть менее 180!"_s
            << -1;
        QTest::newRow("isosceles: side half the base")
            << Figure::IsoscelesTriangle << 4 << split("10 5") << deg << d3
            << u"половина основания должна быть меньше боковой стороны !"_s << -1;
        QTest::newRow("isosceles: height equal to the side")
            << Figure::IsoscelesTriangle << 6 << split("10 10") << deg << d3
            << u"высота должна быть меньше боковой стороны !"_s << -1;
        QTest::newRow("isosceles: inscribed radius rounds to 0")
            << Figure::IsoscelesTriangle << 0 << QStringList { u"10"_s, u"179,99"_s } << deg << d3 << error << -1;
        QTest::newRow("isosceles: a row of 0 at 0 decimals")
            << Figure::IsoscelesTriangle << 4 << QStringList { u"0,001"_s, u"0,001"_s } << deg << u"0"_s << error << -1;
        QTest::newRow("isosceles: a row of 0 at 0 decimals, in degrees, minutes, seconds")
            << Figure::IsoscelesTriangle << 4 << QStringList { u"0,001"_s, u"0,001"_s } << dms << u"0"_s << error << -1;

        QTest::newRow("equilateral: side 0,5 at 0 decimals")
            << Figure::EquilateralTriangle << 0 << QStringList { u"0,5"_s } << deg << u"0"_s << error << -1;
        QTest::newRow("equilateral: zero side")
            << Figure::EquilateralTriangle << 0 << split("0") << deg << d3 << error << -1;
        QTest::newRow("equilateral: area beyond a double")
            << Figure::EquilateralTriangle << 0 << QStringList { u"1E200"_s } << deg << d3 << error << -1;
    }
    void refusals()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QString, decimals);
        QFETCH(QString, message);
        QFETCH(int, focus);
        const FigureOutcome outcome
            = runFigure(runOf(figure, variant, inputs, decimals, static_cast<AngleUnit>(unit)));
        QVERIFY(outcome.status != FigureOutcome::Status::Done);
        QCOMPARE(outcome.message, message);
        QCOMPARE(outcome.focusInput, focus);
        QCOMPARE(shownRows(outcome), QStringList(outcome.lastRow + 1, QString()));
    }

    // The right triangle puts the two lengths of variants 2 and 3 in order,
    // the smaller first; a run that then fails leaves them as typed.
    void rightTriangleOrdersItsLengths_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("legs typed larger first") << 2 << split("4 3") << split("0=3 1=4");
        QTest::newRow("legs already in order") << 2 << split("3 4") << split("0=3 1=4");
        QTest::newRow("hypotenuse typed first") << 3 << split("5 3") << split("0=3 1=5");
        QTest::newRow("equal lengths, failing") << 3 << split("3 3") << QStringList {};
        QTest::newRow("leg and angle: nothing written") << 0 << split("40 3") << QStringList {};
    }
    void rightTriangleOrdersItsLengths()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, written);
        const FigureOutcome outcome = runFigure(runOf(Figure::RightTriangle, variant, inputs));
        QCOMPARE(writtenInputs(outcome), written);
    }

    // The base handed to the prism window: perimeter and area rows, or the
    // typed value where the equilateral triangle's variant gives one.
    void baseHandOff_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("perimeter");
        QTest::addColumn<QString>("area");
        QTest::newRow("general") << Figure::Triangle << 0 << split("3 4 5") << u"12"_s << u"6"_s;
        QTest::newRow("right") << Figure::RightTriangle << 2 << split("3 4") << u"12"_s << u"6"_s;
        QTest::newRow("isosceles") << Figure::IsoscelesTriangle << 6 << split("10 8") << u"32"_s << u"48"_s;
        QTest::newRow("equilateral side")
            << Figure::EquilateralTriangle << 0 << split("2") << u"6"_s << u"1,73205080756888"_s;
        QTest::newRow("equilateral perimeter typed")
            << Figure::EquilateralTriangle << 4 << split("6") << u"6"_s << u"1,73205080756888"_s;
        QTest::newRow("equilateral area typed")
            << Figure::EquilateralTriangle << 5 << split("1") << u"4,55901411390956"_s << u"1"_s;
    }
    void baseHandOff()
    {
        QFETCH(Figure, figure);
        QFETCH(int, variant);
        QFETCH(QStringList, inputs);
        QFETCH(QString, perimeter);
        QFETCH(QString, area);
        QCOMPARE(handedBase(figure, variant, inputs), QStringList({ perimeter, area }));
    }
};

LARBEN_TEST_MAIN(TrianglesTest)
#include "test_triangles.moc"
