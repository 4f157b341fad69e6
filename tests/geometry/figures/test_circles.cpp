// The circle, ring, ellipse, oval, sectors and segment (figures 10–13, 15,
// 16 and 19) on their own, without the window.
#include "geometry/figures/figure_table.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

using namespace figure_runs;

namespace {

using Rows = QStringList;

} // namespace

// Checks the circle-family solvers through the figure_runs helpers, without the window. Each data
// row is fetched and compared by checkRun(), checkRefusal() or checkBaseHandOff(). All expected
// texts use a decimal comma and 3 decimals.
class CirclesTest : public QObject {
    Q_OBJECT
private slots:
    // Each figure from its given quantities, 3 decimals, angles in degrees
    // unless a row says otherwise.
    void computes_data()
    {
        addRunColumns();

        // The circle from each of its four quantities.
        addRun("circle from diameter", Figure::Circle, 0, { u"10"_s }, { u"5"_s, u"31,416"_s, u"78,54"_s });
        // Radius 5 gives diameter 10, circumference 2π·5 = 31,416 and area π·25 = 78,54.
        addRun("circle from radius", Figure::Circle, 1, { u"5"_s }, { u"10"_s, u"31,416"_s, u"78,54"_s });
        addRun(
            "circle from circumference", Figure::Circle, 2, { u"31,4159265358979"_s }, { u"10"_s, u"5"_s, u"78,54"_s });
        // Area 100 gives d = 2√(100/π) = 11,284, r = 5,642 and circumference π·11,284 = 35,449.
        addRun("circle from area", Figure::Circle, 3, { u"100"_s }, { u"11,284"_s, u"5,642"_s, u"35,449"_s });

        // One ring (D 100, d 80, S 10, R 50, r 40) in all six forms.
        const QStringList ringRows { u"314,159"_s, u"251,327"_s, u"565,487"_s, u"2827,433"_s };
        // The shared rows are π·100 = 314,159 and π·80 = 251,327, their sum 565,487, and the area
        // π/4·(10000 − 6400) = 2827,433. Only the first row, the missing size, differs between the
        // six forms.
        addRun("ring from D and S", Figure::Ring, 0, { u"100"_s, u"10"_s }, QStringList { u"80"_s } + ringRows);
        addRun("ring from d and S", Figure::Ring, 1, { u"80"_s, u"10"_s }, QStringList { u"100"_s } + ringRows);
        addRun("ring from D and d", Figure::Ring, 2, { u"100"_s, u"80"_s }, QStringList { u"10"_s } + ringRows);
        addRun("ring from R and S", Figure::Ring, 3, { u"50"_s, u"10"_s }, QStringList { u"40"_s } + ringRows);
        addRun("ring from r and S", Figure::Ring, 4, { u"40"_s, u"10"_s }, QStringList { u"50"_s } + ringRows);
        addRun("ring from R and r", Figure::Ring, 5, { u"50"_s, u"40"_s }, QStringList { u"10"_s } + ringRows);
        // D 20 with wall 9,999 leaves d = 20 − 2·9,999 = 0,002 and an inner circumference of
        // 0,006. A wall of exactly 10 is refused further down.
        addRun("ring with a wall just under half the diameter", Figure::Ring, 0, { u"20"_s, u"9,999"_s },
            { u"0,002"_s, u"62,832"_s, u"0,006"_s, u"62,838"_s, u"314,159"_s });

        // For 10 by 6, the semi-axes are 5 and 3: area π·5·3 = 47,124, eccentricity √(1 − 9/25) =
        // 0,8, and focal distance √(25 − 9) = 4. The last row is the ordinate at x: 3·√(1 − 9/25)
        // = 2,4.
        const Rows ellipseRows { u"25,527"_s, u"47,124"_s, u"0,8"_s, u"4"_s, u"1,8"_s, u"5,626"_s, u"2,4"_s };
        addRun("ellipse 10 by 6 at x 3", Figure::Ellipse, 0, { u"10"_s, u"6"_s, QString(), u"3"_s }, ellipseRows);
        // The solver puts the larger size first, so 6 and 10 give the same rows as 10 and 6.
        addRun("ellipse sizes typed smaller first", Figure::Ellipse, 0, { u"6"_s, u"10"_s, QString(), u"3"_s },
            ellipseRows);
        addRun("ellipse at its vertex x 0", Figure::Ellipse, 0, { u"10"_s, u"6"_s, QString(), u"0"_s },
            { u"25,527"_s, u"47,124"_s, u"0,8"_s, u"4"_s, u"1,8"_s, u"8,333"_s, u"3"_s });
        // At x = 5, the end of the semi-axis, the ordinate is 0 and the sixth row equals b²/a =
        // 9/5 = 1,8.
        addRun("ellipse at the end of its axis, x = a/2", Figure::Ellipse, 0, { u"10"_s, u"6"_s, QString(), u"5"_s },
            { u"25,527"_s, u"47,124"_s, u"0,8"_s, u"4"_s, u"1,8"_s, u"1,8"_s, u"0"_s });
        // The perimeter is exact, not the closed approximation: a flat
        // ellipse is nearly four times its length, a circle of d 127,324 is 400.
        addRun("flat ellipse 100 by 1", Figure::Ellipse, 0, { u"100"_s, u"1"_s, QString(), u"0"_s },
            { u"200,055"_s, u"78,54"_s, u"1"_s, u"49,997"_s, u"0,005"_s, u"5000"_s, u"0,5"_s });
        addRun("ellipse that is a circle of perimeter 400", Figure::Ellipse, 0,
            { u"127,324"_s, u"127,324"_s, QString(), u"0"_s },
            { u"400"_s, u"12732,405"_s, u"0"_s, u"0"_s, u"63,662"_s, u"63,662"_s, u"63,662"_s });
        // Equal sizes give eccentricity 0 and focal distance 0, and the last three rows are the
        // radius 4.
        addRun("ellipse that is a circle", Figure::Ellipse, 0, { u"8"_s, u"8"_s, QString(), u"0"_s },
            { u"25,133"_s, u"50,265"_s, u"0"_s, u"0"_s, u"4"_s, u"4"_s, u"4"_s });

        // A 10 by 4 oval: radius 2, perimeter π·4 + 2·(10 − 4) = 24,566, area π·2² + 6·4 = 36,566.
        addRun("oval 10 by 4", Figure::Oval, 0, { u"10"_s, u"4"_s }, { u"2"_s, u"24,566"_s, u"36,566"_s });
        addRun("oval sizes typed smaller first", Figure::Oval, 0, { u"4"_s, u"10"_s },
            { u"2"_s, u"24,566"_s, u"36,566"_s });
        addRun("oval that is a circle", Figure::Oval, 0, { u"4"_s, u"4"_s }, { u"2"_s, u"12,566"_s, u"12,566"_s });

        // R 10, A 90°: chord 2·10·sin 45° = 14,142, arc 15,708, perimeter arc + 2R = 35,708, area
        // π·100/4 = 78,54.
        addRun("sector from R and A", Figure::Sector, 0, { u"10"_s, u"90"_s },
            { u"14,142"_s, u"15,708"_s, u"35,708"_s, u"78,54"_s });
        addRun("sector of a full turn", Figure::Sector, 0, { u"10"_s, u"360"_s },
            { u"0"_s, u"62,832"_s, u"82,832"_s, u"314,159"_s });
        // Chord 10 equals R, so the angle is 60° and the arc is 10,472. The radians row below
        // differs only in the angle, 1,047.
        addRun("sector from R and a", Figure::Sector, 1, { u"10"_s, u"10"_s },
            { u"60"_s, u"10,472"_s, u"30,472"_s, u"52,36"_s });
        addRun("sector from R and a, radians", Figure::Sector, 1, { u"10"_s, u"10"_s },
            { u"1,047"_s, u"10,472"_s, u"30,472"_s, u"52,36"_s }, AngleUnit::Radians);
        addRun("sector with the chord a diameter", Figure::Sector, 1, { u"10"_s, u"20"_s },
            { u"180"_s, u"31,416"_s, u"51,416"_s, u"157,08"_s });
        // A chord of 0 still computes. The perimeter is then the two radii alone, 20.
        addRun("sector with a chord of 0 has no angle", Figure::Sector, 1, { u"10"_s, u"0"_s },
            { u"0"_s, u"0"_s, u"20"_s, u"0"_s });
        addRun("sector from a and A", Figure::Sector, 2, { u"10"_s, u"60"_s },
            { u"10"_s, u"10,472"_s, u"30,472"_s, u"52,36"_s });

        // r = 10 − 2 = 8, chord 14,142, and H = 10 − 8·cos 45° = 4,343. The perimeter is 15,708 +
        // 12,566 + 2·2 = 32,274 and the area π·(100 − 64)/4 = 28,274.
        addRun("annular sector from R, S and A", Figure::RingSector, 0, { u"10"_s, u"2"_s, u"90"_s },
            { u"8"_s, u"14,142"_s, u"4,343"_s, u"32,274"_s, u"28,274"_s });
        addRun("annular sector of a half turn", Figure::RingSector, 0, { u"10"_s, u"2"_s, u"180"_s },
            { u"8"_s, u"20"_s, u"10"_s, u"60,549"_s, u"56,549"_s });
        addRun("annular sector from S, B and A", Figure::RingSector, 1, { u"2"_s, u"14,142"_s, u"90"_s },
            { u"10"_s, u"8"_s, u"4,343"_s, u"32,274"_s, u"28,274"_s });
        // H is typed already rounded to 4,343, so the angle comes back as 89,997 rather than 90.
        addRun("annular sector from R, S and H", Figure::RingSector, 2, { u"10"_s, u"2"_s, u"4,343"_s },
            { u"8"_s, u"14,142"_s, u"89,997"_s, u"32,273"_s, u"28,273"_s });
        // With H equal to the wall, (R − H)/r = 8/8 = 1, which gives angle 0 and area 0.
        addRun("annular sector with H = S has no angle", Figure::RingSector, 2, { u"10"_s, u"2"_s, u"2"_s },
            { u"8"_s, u"0"_s, u"0"_s, u"4"_s, u"0"_s });
        addRun("annular sector from R, S and B", Figure::RingSector, 3, { u"10"_s, u"2"_s, u"14,142"_s },
            { u"8"_s, u"4,343"_s, u"89,999"_s, u"32,274"_s, u"28,274"_s });
        // Wall 0 gives r = R. Both arcs coincide, so the area is 0 and H = 10 − 10·cos 45° =
        // 2,929.
        addRun("annular sector without a wall is one arc", Figure::RingSector, 0, { u"10"_s, u"0"_s, u"90"_s },
            { u"10"_s, u"14,142"_s, u"2,929"_s, u"15,708"_s, u"0"_s });

        // Shared by the 60° segment of R 10: the centre-to-chord distance 10·cos 30° = 8,66, the
        // arc 10,472, the perimeter arc + chord = 20,472, and the area 52,36 − 43,301 = 9,059.
        const Rows commonSegment { u"8,66"_s, u"10,472"_s, u"20,472"_s, u"9,059"_s };
        addRun("segment from R and a", Figure::Segment, 0, { u"10"_s, u"10"_s },
            Rows { u"1,34"_s, u"60"_s } + commonSegment);
        addRun("segment from R and a, radians", Figure::Segment, 0, { u"10"_s, u"10"_s },
            Rows { u"1,34"_s, u"1,047"_s } + commonSegment, AngleUnit::Radians);
        addRun("segment from R and h", Figure::Segment, 1, { u"10"_s, u"5"_s },
            { u"17,321"_s, u"120"_s, u"5"_s, u"20,944"_s, u"38,264"_s, u"61,418"_s });
        // Chord 10 and height 2 give R = (25 + 4)/(2·2) = 7,25.
        addRun("segment from a and h", Figure::Segment, 2, { u"10"_s, u"2"_s },
            { u"7,25"_s, u"87,206"_s, u"5,25"_s, u"11,035"_s, u"21,035"_s, u"13,751"_s });
        addRun("segment from A and a", Figure::Segment, 3, { u"60"_s, u"10"_s },
            Rows { u"10"_s, u"1,34"_s } + commonSegment);
        // At 180° the segment is half the disc: chord 2R = 20 and area 157,08.
        addRun("half disc from A and R", Figure::Segment, 4, { u"180"_s, u"10"_s },
            { u"20"_s, u"10"_s, u"0"_s, u"31,416"_s, u"51,416"_s, u"157,08"_s });
        addRun("segment from A and h", Figure::Segment, 5, { u"90"_s, u"2"_s },
            { u"6,828"_s, u"9,657"_s, u"4,828"_s, u"10,726"_s, u"20,383"_s, u"13,307"_s });
    }
    void computes() { checkRun(); }

    // Impossible inputs: the message, the box that takes the focus, and
    // every row of the figure empty.
    void refuses_data()
    {
        // The focus column takes -1 where no input box receives the focus.
        addRefusalColumns();
        // The generic message for inputs the solver cannot compute, as opposed to the worded
        // limits.
        const QString error = kInputErrorMessage;
        const auto add
            = [](const char* name, Figure figure, int variant, const QStringList& inputs, const QString& message,
                  int focus = -1) { QTest::newRow(name) << figure << variant << inputs << message << focus; };
        add("circle of a pasted negative area", Figure::Circle, 3, { u"-100"_s }, error);
        // Wall 10 is exactly half of D 20, the case just past the 9,999 row that computes.
        add("ring wall of half the diameter", Figure::Ring, 0, { u"20"_s, u"10"_s },
            u"Полудиаметр должен быть больше стенки!"_s);
        add("ring of equal diameters", Figure::Ring, 2, { u"80"_s, u"80"_s },
            u"Диаметр ''D'' должен быть больше диаметра ''d''!"_s);
        add("ring wall of the radius", Figure::Ring, 3, { u"50"_s, u"50"_s }, u"Радиус должен быть больше стенки!"_s);
        add("ring of equal radii", Figure::Ring, 5, { u"50"_s, u"50"_s },
            u"Радиус ''R'' должен быть больше радиуса ''r''!"_s);
        add("ellipse x beyond half of a", Figure::Ellipse, 0, { u"10"_s, u"6"_s, QString(), u"5,001"_s },
            u"Значение ''x'' должно быть не более половины ''a''!"_s);
        add("ellipse of no height", Figure::Ellipse, 0, { u"10"_s, u"0"_s, QString(), u"0"_s }, error);
        add("ellipse of no size", Figure::Ellipse, 0, { u"0"_s, u"0"_s, QString(), u"0"_s }, error);
        // Only the comma is a decimal sign here, so "4.5" is no number.
        add("oval of a text that is no number", Figure::Oval, 0, { u"10"_s, u"4.5"_s }, error);
        // Focus 1 puts the caret in the angle box, input row 1.
        add("sector angle over a full turn", Figure::Sector, 0, { u"10"_s, u"360,5"_s },
            u"угол не должен превышать 360!"_s, 1);
        add("sector chord over the diameter", Figure::Sector, 1, { u"10"_s, u"20,01"_s },
            u"хорда не должна превышать удвоенного радиуса!"_s, 1);
        add("sector from a chord over a full turn", Figure::Sector, 2, { u"10"_s, u"360,5"_s },
            u"угол не должен превышать 360!"_s, 1);
        // The sine of a full turn is a residue: radii of 1e15 and more are
        // no result.
        add("sector from a chord and a full turn", Figure::Sector, 2, { u"10"_s, u"360"_s }, error);
        add("annular sector over a half turn", Figure::RingSector, 0, { u"10"_s, u"2"_s, u"180,5"_s },
            u"угол не должен превышать 180!"_s, 2);
        add("annular sector from B over a half turn", Figure::RingSector, 1, { u"2"_s, u"14"_s, u"181"_s },
            u"угол не должен превышать 180!"_s, 2);
        add("annular sector wall of the radius", Figure::RingSector, 0, { u"10"_s, u"10"_s, u"90"_s },
            u"стенка должна быть менее радиуса!"_s, 1);
        // These three H rows, below the wall, equal to the radius, and beyond it, all end with the
        // generic message and no focus.
        add("annular sector H under the wall", Figure::RingSector, 2, { u"10"_s, u"2"_s, u"1"_s }, error);
        add("annular sector H of the radius", Figure::RingSector, 2, { u"10"_s, u"2"_s, u"10"_s }, error);
        add("annular sector H over the radius: negative angle", Figure::RingSector, 2, { u"10"_s, u"2"_s, u"12"_s },
            error);
        add("annular sector B of the diameter", Figure::RingSector, 3, { u"10"_s, u"2"_s, u"20"_s }, error);
        add("annular sector wall over the radius: negative r", Figure::RingSector, 3, { u"10"_s, u"12"_s, u"14"_s },
            error);
        add("segment chord of the diameter", Figure::Segment, 0, { u"10"_s, u"20"_s },
            u"Хорда должна быть менее 2 радиусов!"_s, 1);
        add("segment height of the radius", Figure::Segment, 1, { u"10"_s, u"10"_s },
            u"высота не должна быть превышать радиуса!"_s, 1);
        // Chord 10 against height 5 is exactly two heights, and it is refused with the focus on
        // the chord box.
        add("segment half disc from a and h", Figure::Segment, 2, { u"10"_s, u"5"_s },
            u"Хорда должна быть более 2 высот!"_s, 0);
        // 180,5° is refused, while 180° in variant 4 computes the half disc.
        add("segment angle over a half turn", Figure::Segment, 3, { u"180,5"_s, u"10"_s },
            u"Угол должен быть не более 180° !"_s, 0);
        add("segment from a zero angle and h", Figure::Segment, 5, { u"0"_s, u"2"_s }, error);
    }
    void refuses()
    {
        // checkRefusal() fills the outcome through its reference and fetches its own row.
        FigureOutcome outcome;
        checkRefusal(outcome);
    }

    // The ellipse and the oval put the larger size first and the ellipse
    // gives a missing abscissa 0, before any row and also when the run then
    // stops.
    void inputsWrittenBack_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("done");
        // written lists "input=text" pairs in the order the run wrote them, and done tells whether
        // the run then finished.
        QTest::newRow("ellipse in order") << Figure::Ellipse << QStringList { u"10"_s, u"6"_s, QString(), u"3"_s }
                                          << QStringList { u"0=10"_s, u"1=6"_s } << true;
        // The written text is the number re-formatted: "10,50" comes back as "10,5".
        QTest::newRow("ellipse reordered") << Figure::Ellipse << QStringList { u"6"_s, u"10,50"_s, QString(), u"3"_s }
                                           << QStringList { u"0=10,5"_s, u"1=6"_s } << true;
        QTest::newRow("ellipse, empty x") << Figure::Ellipse << QStringList { u"10"_s, u"6"_s, QString(), QString() }
                                          << QStringList { u"0=10"_s, u"1=6"_s, u"3=0"_s } << true;
        // A lone point or comma as x reads as empty, so 0 is written into row 3.
        QTest::newRow("ellipse, x a lone point")
            << Figure::Ellipse << QStringList { u"10"_s, u"6"_s, QString(), u"."_s }
            << QStringList { u"0=10"_s, u"1=6"_s, u"3=0"_s } << true;
        QTest::newRow("ellipse, x a lone comma")
            << Figure::Ellipse << QStringList { u"10"_s, u"6"_s, QString(), u","_s }
            << QStringList { u"0=10"_s, u"1=6"_s, u"3=0"_s } << true;
        // x 6 is over half of 10, so the run stops, yet the reordered sizes were already written.
        QTest::newRow("ellipse reordered, then x refused")
            << Figure::Ellipse << QStringList { u"6"_s, u"10"_s, QString(), u"6"_s }
            << QStringList { u"0=10"_s, u"1=6"_s } << false;
        QTest::newRow("oval reordered") << Figure::Oval << QStringList { u"4"_s, u"10"_s }
                                        << QStringList { u"0=10"_s, u"1=4"_s } << true;
    }
    void inputsWrittenBack()
    {
        QFETCH(Figure, figure);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, written);
        QFETCH(bool, done);
        const FigureOutcome outcome = runFigure(runOf(figure, 0, inputs));
        QCOMPARE(writtenInputs(outcome), written);
        QCOMPARE(outcome.status == FigureOutcome::Status::Done, done);
    }

    // The base handed to the prism window: the row or the input that holds
    // the perimeter and the area in the variant, unrounded.
    void baseHandOff_data()
    {
        addBaseHandOffColumns();
        // These values are unrounded: r 0,5 gives perimeter π and area π/4.
        QTest::newRow("circle from radius")
            << Figure::Circle << 1 << QStringList { u"0,5"_s } << u"3,14159265358979"_s << u"0,785398163397448"_s;
        // Circumference 10 gives area 10²/(4π) = 7,95774715459478.
        QTest::newRow("circle from circumference")
            << Figure::Circle << 2 << QStringList { u"10"_s } << u"10"_s << u"7,95774715459478"_s;
        // Area 10 gives circumference √(4π·10) = 11,2099824327959.
        QTest::newRow("circle from area")
            << Figure::Circle << 3 << QStringList { u"10"_s } << u"11,2099824327959"_s << u"10"_s;
        // The ring hands on the sum of both circumferences, π·100 + π·80.
        QTest::newRow("ring: both circumferences")
            << Figure::Ring << 5 << QStringList { u"50"_s, u"40"_s } << u"565,486677646162"_s << u"2827,43338823081"_s;
        QTest::newRow("ellipse") << Figure::Ellipse << 0 << QStringList { u"10"_s, u"10"_s, QString(), u"0"_s }
                                 << u"31,4159265358979"_s << u"78,5398163397447"_s;
        QTest::newRow("oval") << Figure::Oval << 0 << QStringList { u"10"_s, u"4"_s } << u"24,5663706143592"_s
                              << u"36,5663706143592"_s;
        QTest::newRow("sector") << Figure::Sector << 0 << QStringList { u"10"_s, u"180"_s } << u"51,4159265358979"_s
                                << u"157,079632679489"_s;
        QTest::newRow("annular sector") << Figure::RingSector << 0 << QStringList { u"10"_s, u"2"_s, u"180"_s }
                                        << u"60,5486677646162"_s << u"56,5486677646162"_s;
        QTest::newRow("segment") << Figure::Segment << 4 << QStringList { u"180"_s, u"10"_s } << u"51,4159265358979"_s
                                 << u"157,079632679489"_s;
    }
    void baseHandOff() { checkBaseHandOff(); }

    // The ellipse's input area: a heading alone in row 2 and the abscissa
    // box with 0 in row 3.
    void ellipseLayout()
    {
        // Figures are taken here by number: 12 is the ellipse, and 13 below is the oval.
        const FigureLayout layout = figureLayout(12, 0);
        for (int row : { 0, 1, 3 })
            QVERIFY(layout.inputs[static_cast<std::size_t>(row)].visible
                && !layout.inputs[static_cast<std::size_t>(row)].captionOnly);
        QVERIFY(layout.inputs[2].visible && layout.inputs[2].captionOnly);
        QCOMPARE(layout.inputs[2].caption, std::optional<QString>(u"Дополнительно:"_s));
        // Row 3 gets the default text 0, the same 0 a run writes back for an empty or lone-sign x.
        QCOMPARE(layout.defaultInputText, std::optional<QString>(u"0"_s));
        QCOMPARE(layout.defaultInputRow, 3);
        QCOMPARE(layout.resultCaption5Top, 500);
        QVERIFY(!variantCaption(12, 0));
        // The next figure neither heads a row nor writes into one.
        const FigureLayout oval = figureLayout(13, 0);
        QVERIFY(!oval.inputs[2].visible);
        QVERIFY(!oval.defaultInputText);
    }
};

LARBEN_TEST_MAIN(CirclesTest)
#include "test_circles.moc"
