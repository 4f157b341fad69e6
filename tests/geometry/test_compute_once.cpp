// Every geometry window computes once for one action of the user: a click on
// a picture, an option or an entry of a list, a key typed into an input that
// computes at once, or "Считать".
#include "tests/geometry/extras/circumscribed_diameter_controls.h"
#include "geometry/extras/cut_cylinder_readers.h"
#include "tests/geometry/extras/part_mass_controls.h"
#include "tests/geometry/extras/prism_controls.h"
#include "tests/geometry/extras/turned_part_controls.h"
#include "tests/geometry/figures/figures_driver.h"
#include "tests/geometry/solids/solids_controls.h"
#include "tests/support/compute_once.h"

using namespace Qt::StringLiterals;
using namespace compute_once;

class GeometryComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessageTexts();
    }

    void oneActionComputesOnce_data()
    {
        addColumn();
        const auto row = [](const char* name, const std::function<QWidget*()>& window, const QList<Step>& before,
                             const Step& action, int computations) {
            addRow(QString::fromUtf8(name), { window, before, action, computations });
        };
        {
            // Plane figures: the regular polygon of side 10 computed, then its
            // lists, its variants and "Считать".
            using namespace figures_driver;
            const QList<Step> polygon { click(at(thumbnail, number(Figure::RegularPolygon))),
                type(at(input, 0), u"10"_s), click(computeButton) };
            row("figures: Считать", openPlaneFigures, polygon.mid(0, 2), click(computeButton), 1);
            row("figures: count N", openPlaneFigures, polygon, pick(sideCountList, 1), 1);
            row("figures: span k", openPlaneFigures, polygon, pick(diagonalSpanList, 1), 1);
            row("figures: decimals", openPlaneFigures, polygon, pick(decimalsList, 5), 1);
            row("figures: angle unit", openPlaneFigures, polygon, pick(angleUnitList, 1), 1);
            // A count or span shortened to no entry empties the results.
            row("figures: count typed", openPlaneFigures, polygon, keys(sideCountList, u"\b"_s), 0);
            row("figures: span typed", openPlaneFigures, polygon, keys(diagonalSpanList, u"\b"_s), 0);
            // A variant lays out its inputs and computes from what they hold.
            row("figures: variant option", openPlaneFigures, polygon, click(at(variantOption, 1)), 1);
            // A key typed into an input empties the results until "Считать".
            row("figures: key", openPlaneFigures, polygon, keys(at(input, 0), u"0"_s), 0);
            // A thumbnail empties the inputs and the results of the figure before.
            row("figures: thumbnail", openPlaneFigures, polygon, click(at(thumbnail, number(Figure::Square))), 0);
        }
        {
            // Solids: the N-gonal pyramid of base side 2 and height 3.
            using namespace solids_controls;
            const auto openSolids = opened(kWindow);
            const QList<Step> pyramid { compute_once::menu(menu::kEqualEdgeOnNGon), type(at(input, 0), u"2"_s),
                type(at(input, 1), u"3"_s), click(computeButton) };
            row("solids: Считать", openSolids, pyramid.mid(0, 3), click(computeButton), 1);
            row("solids: choice N", openSolids, pyramid, pick(choiceList, 1), 1);
            // A choice shortened to no entry computes from the text as it stands.
            row("solids: choice typed", openSolids, pyramid, keys(choiceList, u"\b"_s), 1);
            row("solids: decimals", openSolids, pyramid, pick(decimalsList, 5), 1);
            row("solids: angle unit", openSolids, pyramid, pick(angleUnitList, 1), 1);
            row("solids: material", openSolids, pyramid, pick(materialList, 1), 1);
            row("solids: material typed", openSolids, pyramid, keys(materialList, u"\b"_s), 1);
            row("solids: solid from the menu", openSolids, pyramid, compute_once::menu(menu::kEqualEdgeOnNGon), 1);
            row("solids: key", openSolids, pyramid, keys(at(input, 0), u"0"_s), 0);
            // The N-gonal prism: its number of sides refills its number of faces.
            const QList<Step> nGonalPrism { compute_once::menu(menu::kRegularNGonalPrism), type(at(input, 0), u"10"_s),
                type(at(input, 1), u"20"_s), click(computeButton) };
            row("solids: sides refill faces", openSolids, nGonalPrism, pick(choiceList, 4), 1);
            row("solids: faces", openSolids, nGonalPrism, pick(facesList, 1), 1);
            // A variant asks for other inputs: it empties the results.
            row("solids: variant", openSolids, pyramid, entry(variantList, 1), 0);
        }
        {
            // Mass of a part: the dimensions computed as they are typed.
            using namespace part_mass_controls;
            const QList<Step> bar { type(firstSize, u"20"_s), type(length, u"100"_s) };
            row("part mass: picture", openPartMass, bar, click(at(element, 2)), 1);
            row("part mass: key", openPartMass, bar, keys(length, u"0"_s), 1);
            row("part mass: material", openPartMass, bar, pick(materialList, 0), 1);
            row("part mass: material typed", openPartMass, bar, keys(materialList, u"\b"_s), 1);
            row("part mass: decimals", openPartMass, bar, pick(decimalsList, 5), 1);
        }
        {
            // Circumscribed diameter: a section, its sides typed.
            using namespace circumscribed_diameter_controls;
            const QList<Step> sides { type(sideSize, u"20"_s) };
            row("diameter: picture", openCircumscribedDiameter, sides, click(at(section, 1)), 1);
            row("diameter: key", openCircumscribedDiameter, sides, keys(sideSize, u"5"_s), 1);
            row("diameter: decimals", openCircumscribedDiameter, sides, pick(decimalsList, 4), 1);
        }
        {
            // Cut cylinder: diameter 40, length 100, angle 30.
            using namespace cut_cylinder_controls;
            const QList<Step> cylinder { type(outerDiameter, u"40"_s), type(length, u"100"_s), type(cutAngle, u"30"_s),
                click(computeButton) };
            row("cut cylinder: Считать", openCutCylinder, cylinder.mid(0, 3), click(computeButton), 1);
            row("cut cylinder: material", openCutCylinder, cylinder, pick(materialList, 0), 1);
            row("cut cylinder: unit", openCutCylinder, cylinder, pick(unitList, 1), 1);
            row("cut cylinder: decimals", openCutCylinder, cylinder, pick(decimalsList, 5), 1);
            row("cut cylinder: key", openCutCylinder, cylinder, keys(length, u"0"_s), 0);
            // Typed decimals wait for "Считать", even a text that is an entry.
            row("cut cylinder: decimals typed", openCutCylinder, cylinder, keys(decimalsList, u"\b5"_s), 0);
            // The pipe option asks for the bore: it empties the results.
            row("cut cylinder: pipe option", openCutCylinder, cylinder, click(pipeOption), 0);
        }
        {
            // Turned part: one shaft of diameter 20 and length 50.
            using namespace turned_part_controls;
            const QList<Step> shaft { type(at(diameter, 0), u"20"_s), type(at(length, 0), u"50"_s) };
            row("turned part: key", openTurnedPart, shaft, keys(at(length, 0), u"0"_s), 1);
            row("turned part: material", openTurnedPart, shaft, pick(materialList, 1), 1);
            row("turned part: material typed", openTurnedPart, shaft, keys(materialList, u"\b"_s), 1);
            row("turned part: kind", openTurnedPart, shaft, pick(at(kindList, 0), 1), 1);
            row("turned part: taper", openTurnedPart, shaft, pick(at(taperList, 0), 1), 1);
            row("turned part: add a row", openTurnedPart, shaft, click(addRowButton), 1);
            row("turned part: remove a row", openTurnedPart, shaft + QList<Step> { click(addRowButton) },
                click(removeRowButton), 1);
        }
        {
            // Prism on the square of side 10, height 50.
            using namespace prism_controls;
            const auto prismRow = [&row](const char* name, const QList<Step>& before, const Step& action) {
                row(name, openOnSquare, before, action, 1);
            };
            const QList<Step> prism { type(givenValue, u"50"_s) };
            prismRow("prism: key", prism, keys(givenValue, u"0"_s));
            prismRow("prism: material", prism, pick(materialList, 0));
            prismRow("prism: material typed", prism, keys(materialList, u"\b"_s));
            prismRow("prism: decimals", prism, pick(decimalsList, 5));
            prismRow("prism: decimals typed", prism, keys(decimalsList, u"\b"_s));
            prismRow("prism: height from mass", prism, click(heightFromMassOption));
            prismRow("prism: mass from height", prism + QList<Step> { click(heightFromMassOption) },
                click(massFromHeightOption));
        }
    }

    void oneActionComputesOnce()
    {
        QFETCH(Row, row);
        run(row);
    }
};

LARBEN_TEST_MAIN(GeometryComputeOnceTest)
#include "test_compute_once.moc"
