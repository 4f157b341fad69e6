// A window with dependent lists computes once per user action: a click on a
// list entry, a picture or a mode option ("Считать …") refills the lists
// after the changed one and then computes a single time.
#include "tests/support/compute_once.h"
#include "tests/rolled/pipes/copper_pipes_controls.h"
#include "rolled/pipes/stainless_pipes_readers.h"
#include "rolled/pipes/pipe_blanks_readers.h"
#include "tests/rolled/pipes/welded_pipes_controls.h"
#include "rolled/stock/meshes_readers.h"
#include "rolled/stock/balls_readers.h"
#include "rolled/stock/clamps_readers.h"
#include "tests/rolled/sections/channels_controls.h"
#include "rolled/sections/bent_angles_readers.h"
#include "rolled/sections/bent_channels_readers.h"
#include "tests/threads/buttress_thread_controls.h"
#include "tests/threads/instrument_metric_controls.h"
#include "tests/threads/run_outs_controls.h"
#include "welding/electrode_consumption_readers.h"
#include "welding/pipe_joints_readers.h"
#include "tolerances/operation_roughness_readers.h"
#include "blanks/sheet_blank_readers.h"
#include "blanks/cutting_allowances_readers.h"
#include "blanks/corner_cutting_readers.h"
#include "tests/blanks/developments_controls.h"
#include "blanks/spring_blank_readers.h"
#include "rolled/sections/ibeams_readers.h"
#include "tests/rolled/stock/chain_controls.h"
#include "tolerances/tapers_readers.h"
#include "tolerances/roughness_readers.h"
#include "tolerances/angle_tolerances_readers.h"
#include "tolerances/general_tolerances_readers.h"
#include "tolerances/form_position_tolerances_readers.h"

using namespace Qt::StringLiterals;
using namespace compute_once;

// A Qt Test class. Each data row set up in the data method below becomes one run of
// oneActionComputesOnce.
class ComputeOnceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every data row, so each row opens its window afresh and no
    // choices from an earlier row remain.
    void cleanup() { testing_support::closeAllWindows(); }

    // Qt Test pairs this method with oneActionComputesOnce by name. Each addRow here adds one
    // named row to that test's table.
    void oneActionComputesOnce_data()
    {
        // The column declared here must be the Row named row that QFETCH reads below, or fetching
        // fails at run time.
        addColumn();
        // Each row is built in the same order: open the window, run the before steps, then take
        // the single action whose computations are counted.
        const auto row = [](const char* name, const QString& window, const QList<Step>& before, const Step& action) {
            // The name is given as UTF-8, because several row names hold Cyrillic text and a plain
            // char conversion would garble it.
            addRow(QString::fromUtf8(name), { opened(window), before, action });
        };
        {
            // Copper pipes: method -> grades -> diameters -> walls; the length
            // code -> the special codes.
            using namespace copper_pipes_controls;
            // An empty before list measures the action on the window just as it opened. Later rows
            // add setup steps so that the same action is also measured after an earlier change.
            row("copper: method option", kWindow, {}, click(pressed));
            row("copper: grade", kWindow, {}, pick(grade, 1));
            // The grade is picked again after the method option, so the grade list is the one
            // built for pressed pipes, not the opening one.
            row("copper: grade, pressed pipes", kWindow, { click(pressed) }, pick(grade, 1));
            row("copper: diameter", kWindow, {}, entry(diameterList, 2));
            // Diameter entry 10 is chosen first, so the wall picked is from the list refilled for
            // that diameter rather than the first diameter's list.
            row("copper: wall", kWindow, { entry(diameterList, 10) }, entry(wallList, 1));
            row("copper: length code", kWindow, {}, pick(lengthCode, 1));
            row("copper: Считать length", kWindow, {}, click(lengthFromMass));
        }
        {
            // Stainless pipes: standard -> grades and diameters -> walls.
            using namespace stainless_pipes_controls;
            // The standard option sits at the head of this window's chain, so clicking it refills
            // both the grade and the diameter lists before the single computation.
            row("stainless: standard option", kWindow, {}, click(thinWalled10498));
            row("stainless: grade", kWindow, {}, pick(steelGrade, 1));
            row("stainless: diameter", kWindow, {}, entry(diameterList, 1));
            row("stainless: wall", kWindow, {}, entry(wallList, 1));
            row("stainless: Считать length", kWindow, {}, click(lengthFromMass));
        }
        {
            // Pipe blanks: kind -> grades and diameters -> walls.
            using namespace pipe_blanks_controls;
            row("pipe blanks: kind option", kWindow, {}, click(coldDeformed));
            row("pipe blanks: grade", kWindow, {}, pick(steelGrade, 1));
            // This row repeats the plain grade row after the cold-deformed option, so the grade
            // list is checked in both kinds.
            row("pipe blanks: grade, cold blanks", kWindow, { click(coldDeformed) }, pick(steelGrade, 1));
            row("pipe blanks: diameter", kWindow, {}, entry(diameterList, 1));
            row("pipe blanks: wall", kWindow, {}, entry(wallList, 1));
            row("pipe blanks: Считать length", kWindow, {}, click(lengthFromMass));
        }
        {
            // Welded pipes: standard -> diameters -> walls.
            using namespace welded_pipes_controls;
            row("welded: standard option", kWindow, {}, click(gost10706));
            row("welded: diameter", kWindow, {}, entry(diameterList, 1));
            row("welded: wall", kWindow, {}, entry(wallList, 1));
            row("welded: Считать length", kWindow, {}, click(lengthFromMass));
        }
        {
            // Meshes: standard -> shape and first list -> second list.
            using namespace meshes_controls;
            // The standard is chosen in two ways: by clicking its picture (thumbnail 2) and, in
            // the next row, through standardList. Each is a separate user action.
            row("meshes: standard picture", kWindow, {}, click(at(thumbnail, 2)));
            row("meshes: standard list", kWindow, {}, pick(standardList, 3));
            row("meshes: first list", kWindow, {}, pick(firstList, 1));
            row("meshes: second list", kWindow, {}, pick(secondList, 1));
            // Before each of these three rows a different picture is clicked, so thirdList and
            // firstList are picked under that standard rather than the opening one.
            row("meshes: shape", kWindow, { click(at(thumbnail, 4)) }, pick(thirdList, 1));
            row("meshes: coating", kWindow, { click(at(thumbnail, 6)) }, pick(thirdList, 1));
            row("meshes: number of a shape", kWindow, { click(at(thumbnail, 4)) }, pick(firstList, 1));
        }
        {
            // Balls: the size puts its diameter into the diameter box.
            using namespace balls_controls;
            row("balls: size", kWindow, {}, entry(sizeList, 3));
            row("balls: group", kWindow, {}, pick(hardnessGroup, 2));
            row("balls: Считать count", kWindow, {}, click(countFromMass));
            // The count option is clicked first, so the measured click on the mass option switches
            // from one mode to the other.
            row("balls: Считать mass", kWindow, { click(countFromMass) }, click(massFromCount));
        }
        {
            // Clamps: the size and the material.
            using namespace clamps_controls;
            row("clamps: size", kWindow, {}, entry(diameterList, 4));
            row("clamps: material", kWindow, {}, pick(materialOrDensity, 2));
        }
        {
            // Sections: the series or flange option refills the size list.
            using namespace channels_controls;
            row("channels: series option", kWindow, {}, click(parallelSeries));
            // The name is qualified with its namespace, as in the bent channels block, so only
            // this window's channelSize can be meant.
            row("channels: size", kWindow, {}, pick(channels_controls::channelSize, 2));
            row("channels: Считать length", kWindow, {}, click(lengthFromMass));
        }
        {
            using namespace bent_angles_controls;
            // The legs and steel options are measured separately, since either may refill the size
            // list.
            row("bent angles: legs option", kWindow, {}, click(unequalLegs));
            row("bent angles: steel option", kWindow, {}, click(killedSteel));
            row("bent angles: size", kWindow, {}, pick(angleSize, 2));
        }
        {
            using namespace bent_channels_controls;
            row("bent channels: flange option", kWindow, {}, click(unequalFlanges));
            row("bent channels: steel option", kWindow, {}, click(killedSteel));
            row("bent channels: size", kWindow, {}, pick(bent_channels_controls::channelSize, 2));
            row("bent channels: Считать length", kWindow, {}, click(lengthFromMass));
        }
        {
            // Threads: the diameter fills the pitch list.
            using namespace buttress_thread_controls;
            // The pitch at index 0 is measured in the next row without a prior diameter, and in
            // the instrument metric block after one.
            row("buttress: diameter", kWindow, {}, entry(diameterList, 3));
            row("buttress: pitch", kWindow, {}, entry(pitchList, 0));
        }
        {
            using namespace instrument_metric_controls;
            row("instrument metric: diameter", kWindow, {}, entry(diameterList, 3));
            // Diameter entry 10 is chosen first, so the pitch list comes from a refill rather than
            // the opening state.
            row("instrument metric: pitch", kWindow, { entry(diameterList, 10) }, entry(pitchList, 0));
        }
        {
            using namespace run_outs_controls;
            // Each of the five lists is picked once from the opening state, so a computation set
            // off by any of them is caught on its own.
            row("run-outs: type", kWindow, {}, pick(threadTypeList, 1));
            row("run-outs: side", kWindow, {}, pick(sideList, 1));
            row("run-outs: size", kWindow, {}, pick(sizeList, 1));
            row("run-outs: tool angle", kWindow, {}, pick(toolAngleList, 1));
            row("run-outs: groove type", kWindow, {}, pick(grooveTypeList, 1));
        }
        {
            // Welding: the joint fills the thicknesses, the group the brands.
            using namespace electrode_consumption_controls;
            // The joint is picked at index 2, a different entry from the opening one, so the
            // thickness list is refilled before the count.
            row("electrodes: joint", kWindow, {}, pick(jointList, 2));
            row("electrodes: thickness", kWindow, {}, pick(thicknessList, 1));
        }
        {
            using namespace pipe_joints_controls;
            row("pipe joints: joint", kWindow, {}, pick(jointList, 1));
            // The group and the brand are picked at index 0, each in its own row from the opening
            // window.
            row("pipe joints: electrode group", kWindow, {}, pick(electrodeGroupList, 0));
            row("pipe joints: electrode brand", kWindow, {}, pick(electrodeBrandList, 0));
            // The compute button is measured on the window's opening values, with no setup steps.
            row("pipe joints: Считать", kWindow, {}, click(computeButton));
        }
        {
            // Roughness by operation: the operation fills the characters.
            using namespace operation_roughness_controls;
            row("operation roughness: operation", kWindow, {}, entry(operationList, 2));
            row("operation roughness: character", kWindow, {}, pick(processingCharacter, 1));
        }
        {
            // Sheet blank: the layout option and both buttons, on typed sizes
            // and count; the layout option is chosen last, so that the count
            // is left before the action.
            using namespace sheet_blank_controls;
            const QList<Step> sizes { keys(finishedThickness, u"2"_s), keys(finishedWidth, u"100"_s),
                keys(finishedLength, u"200"_s), keys(partCount, u"4"_s), click(layoutAcross) };
            row("sheet blank: layout option", kWindow, sizes, click(layoutAlong));
            // Both buttons run on the same typed sizes, so the only difference between the rows is
            // the action itself.
            row("sheet blank: theoretical blank", kWindow, sizes, click(theoreticalBlankButton));
            // The compute button is measured once after the theoretical blank has been made and,
            // in the next row, without it, so both states are covered.
            row("sheet blank: Считать", kWindow, sizes + QList<Step> { click(theoreticalBlankButton) },
                click(computeButton));
            row("sheet blank: Считать before the blank", kWindow, sizes, click(computeButton));
        }
        {
            // Cutting allowances: the three lists and the cutting option.
            using namespace cutting_allowances_controls;
            row("cutting allowances: steel group", kWindow, {}, pick(steelGroup, 1));
            row("cutting allowances: thickness", kWindow, {}, pick(sheetThickness, 1));
            row("cutting allowances: sheet size", kWindow, {}, pick(sheetSize, 1));
            // The machine option is the one click action here; the other three rows are list
            // picks.
            row("cutting allowances: machine option", kWindow, {}, click(machineCutting));
        }
        {
            // Corner cutting: each key typed in the side.
            using namespace corner_cutting_controls;
            // One key is typed into the side first, so the measured key is not the first one the
            // side receives.
            row("corner cutting: side key", kWindow, { keys(squareSide, u"4"_s) }, keys(squareSide, u"0"_s));
        }
        {
            // Developments: "Считать" on the typed sizes.
            using namespace developments_controls;
            // The three sizes go into dimension boxes 1 to 3 by position before the compute button
            // is pressed.
            row("developments: Считать", kWindow,
                { keys(at(dimension, 1), u"2"_s), keys(at(dimension, 2), u"50"_s), keys(at(dimension, 3), u"90"_s) },
                click(computeButton));
        }
        {
            // Spring blank: "Считать" on the typed sizes.
            using namespace spring_blank_controls;
            // All four spring sizes are typed before the button, so the single computation runs on
            // a full set of inputs.
            row("spring blank: Считать", kWindow,
                { keys(outerDiameter, u"20"_s), keys(wireDiameter, u"2"_s), keys(springLength, u"50"_s),
                    keys(pitch, u"5"_s) },
                click(computeButton));
        }
        {
            // I-beams: the number, both mode options and a typed key.
            using namespace ibeams_controls;
            row("ibeams: number", kWindow, {}, pick(beamNumber, 2));
            row("ibeams: length by mass option", kWindow, {}, click(lengthFromMass));
            // The length-by-mass option is clicked first, so the measured click on mass-by-length
            // is a switch between the two modes.
            row("ibeams: mass by length option", kWindow, { click(lengthFromMass) }, click(massFromLength));
            // A key typed into lengthOrMass is a user action of its own and is measured like a
            // click.
            row("ibeams: length key", kWindow, {}, keys(lengthOrMass, u"0"_s));
        }
        {
            // Chain: the unit, the three mode options and a typed key.
            using namespace chain_controls;
            // The given value and the link length are typed before every chain action, so each
            // mode option has numbers to work from.
            const QList<Step> givenAndLink { keys(given, u"10"_s), keys(linkLength, u"5"_s) };
            row("chain: unit", kWindow, givenAndLink, pick(lengthUnit, 1));
            row("chain: by length option", kWindow, givenAndLink, click(byLength));
            // byLength is clicked first, so the measured click on byMass switches from the length
            // mode.
            row("chain: by mass option", kWindow, givenAndLink + QList<Step> { click(byLength) }, click(byMass));
            row("chain: by count option", kWindow, givenAndLink, click(byCount));
            // The given value is typed with a decimal comma, "10,0", rather than the whole 10 used
            // in the other chain rows.
            row("chain: by count option, decimal given", kWindow,
                { keys(given, u"10,0"_s), keys(linkLength, u"5"_s) }, click(byCount));
            // A key typed into the given box, after the shared values, is measured as a single
            // action.
            row("chain: given key", kWindow, givenAndLink, keys(given, u"0"_s));
        }
        {
            // Tapers: the taper entry.
            using namespace tapers_controls;
            // Taper entry 3 is chosen, a different entry from the window's opening one.
            row("tapers: taper", kWindow, {}, entry(taperList, 3));
        }
        {
            // Roughness: kind -> methods -> classes.
            using namespace roughness_controls;
            // Each level of the kind, method and class chain is picked once, so a refill at any
            // level is measured on its own.
            row("roughness: kind", kWindow, {}, pick(surfaceKind, 1));
            row("roughness: method", kWindow, {}, pick(machiningMethod, 1));
            row("roughness: class", kWindow, {}, pick(finishClass, 1));
        }
        {
            // Angle tolerances: the degree and the interval.
            using namespace angle_tolerances_controls;
            // The rows name the lists by place: the first is lengthInterval, the second
            // accuracyDegree.
            row("angle tolerances: first list", kWindow, {}, pick(lengthInterval, 1));
            row("angle tolerances: second list", kWindow, {}, pick(accuracyDegree, 1));
        }
        {
            // General tolerances: kind -> intervals, degree.
            using namespace general_tolerances_controls;
            // The kind heads this chain; the interval and degree rows pick within the lists as the
            // window opened them.
            row("general tolerances: kind", kWindow, {}, pick(toleranceKind, 1));
            row("general tolerances: interval", kWindow, {}, pick(sizeInterval, 1));
            row("general tolerances: degree", kWindow, {}, pick(accuracyDegree, 1));
        }
        {
            // Form and position tolerances: kind -> intervals, degree.
            using namespace form_position_tolerances_controls;
            // These rows take the same three actions as the general tolerances rows, but on this
            // window's own controls.
            row("form tolerances: kind", kWindow, {}, pick(toleranceKind, 1));
            row("form tolerances: interval", kWindow, {}, pick(sizeInterval, 1));
            row("form tolerances: degree", kWindow, {}, pick(accuracyDegree, 1));
        }
    }

    // Runs one row of the table: the window, its before steps and the counted action all come from
    // the fetched Row.
    void oneActionComputesOnce()
    {
        // The type and name must match the column declared in the data method.
        QFETCH(Row, row);
        run(row);
    }
};

// The Q_OBJECT class is declared in this source file, so the moc file included right after it
// provides that class's generated members.
LARBEN_TEST_MAIN(ComputeOnceTest)
#include "test_compute_once.moc"
