// The nut groups 1 to 7 of the nuts window computed without the window:
// slotted and castle, collar, cap, round and wing nuts. Masses are checked
// against computations by hand from the standards' masses of 1000 nuts, the
// fine-pitch corrections, the densities 7.85 (steel), 8.478 (brass) and
// 2.7946 (aluminium) and the rounding of each group.
#include "fasteners/nuts/nut_compute.h"
#include "tests/fasteners/nuts/nuts_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;


namespace {

// The window as the user leaves it after choosing; count 1000 of steel
// unless a row says otherwise.
NutsInput nut(NutGroup group, const QString& size, const QString& execution = u"1"_s, const QString& pitch = u"крупный"_s,
    const QString& standard = QString())
{
    // Every field the window can hold is set here, so a row starts from a full input. The standard
    // defaults to an empty text, which only group 1 reads; for the other groups an empty standard
    // is the normal case, not a failure.
    NutsInput in;
    in.group = group;
    in.standard = standard;
    in.execution = execution;
    in.pitch = pitch;
    in.size = size;
    in.count = u"1000"_s;
    in.material = u"сталь"_s;
    return in;
}

// Group 1 is the only group built with a standard, so the standard comes first here. The remaining
// arguments keep the defaults of nut(): execution 1 and the coarse pitch.
NutsInput slotted(const QString& standard, const QString& size, const QString& execution = u"1"_s,
    const QString& pitch = u"крупный"_s)
{
    return nut(NutGroup::Slotted, size, execution, pitch, standard);
}

// "i=caption" of every label shown.
QStringList shownLabels(const NutsOutcome& out)
{
    // Indices run over all kNutLabels places and hidden ones are skipped, so gaps stay visible in
    // the text. Cap execution 1 gives "7=ф20" followed by "9=R10" with no 8. Comparing these lists
    // therefore checks both the captions and which labels are hidden.
    QStringList shown;
    for (int i = 0; i < kNutLabels; ++i) {
        if (out.shown[std::size_t(i)])
            shown << u"%1=%2"_s.arg(i).arg(out.labels[std::size_t(i)]);
    }
    return shown;
}

// The pitch is matched by its exact text. A shortened text gives NoPitch rather than falling back
// to one of the pitches, so every fine row uses this one constant.
const QString kFine = u"мелкий"_s;

} // namespace

// Qt Test runs each slot ending in _data first to fill a table. It then runs the slot of the same
// name once per row, fetching the columns by name.
class NutProceduresTest : public QObject {
    Q_OBJECT
private slots:
    // The worked examples of every group, and what the sizes, pitches,
    // executions, materials and counts change.
    void compute_data()
    {
        // The labels column is the output of shownLabels. The mass is the text the window shows,
        // with a comma as the decimal separator and trailing zeros dropped.
        QTest::addColumn<NutsInput>("input");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        using L = QStringList;

        // Group 1: slotted and castle nuts.
        const L m8 = { "0=ф10,6min", "1=ф8-ф8,75", "2=9,5", "3=M8", "4=ф13,3 min", "5=12", "6=2,5", "7=6,5",
            "8=Число прорезей - 6" };
        // Steel M8 to 2528-73, per 1000 nuts. The brass row reuses the same labels because only
        // the density changes: 8,478 / 7,85 = 1,08, and 5,42 × 1,08 = 5,8536, which shows as
        // 5,854.
        NutsInput in = slotted(u"2528-73"_s, u"8"_s);
        QTest::newRow("2528-73 8") << in << m8 << "Гайка M8 ГОСТ 2528-73"
                                   << "5,42";
        in.material = u"латунь"_s;
        QTest::newRow("2528-73 8 brass") << in << m8 << "Гайка M8 ГОСТ 2528-73"
                                         << "5,854";
        in = slotted(u"2528-73"_s, u"8"_s);
        // The input is rebuilt from slotted() so the material is steel again. One nut is 5,42 /
        // 1000 = 0,00542, which shows to three decimals as 0,005 in this group.
        in.count = u"1"_s;
        QTest::newRow("2528-73 8, one nut") << in << m8 << "Гайка M8 ГОСТ 2528-73"
                                            << "0,005";
        in = slotted(u"5918-73"_s, u"20"_s, u"2"_s);
        QTest::newRow("5918-73 castle 20") << in
                                           << L { "0=ф28", "1=ф20-ф21,6", "2=24", "3=M20", "4=ф33 min", "5=30", "6=4,5",
                                                  "7=18", "8=Число прорезей - 6" }
                                           << "Гайка 2M20 ГОСТ 5918-73"
                                           << "79,795";
        // Only label 3 and the designation take the pitch; the dimension labels are the same as
        // for the coarse row.
        in.pitch = kFine;
        QTest::newRow("5918-73 castle 20 fine: the execution before the thread")
            << in
            << L { "0=ф28", "1=ф20-ф21,6", "2=24", "3=M20x1,5", "4=ф33 min", "5=30", "6=4,5", "7=18",
                   "8=Число прорезей - 6" }
            << "Гайка 2M20x1,5 ГОСТ 5918-73"
            << "76,2"; // 79,795 - 0,14977708509287 * 24 = 76,20025, to three decimals
        in = slotted(u"5918-73"_s, u"(14)"_s, u"1"_s, kFine);
        // A size in brackets loses its brackets in both the thread label and the designation:
        // "(14)" becomes M14x1,5.
        QTest::newRow("5918-73 (14) fine") << in
                                           << L { "0=ф19,6min", "1=ф14-ф15,1", "2=17,8", "3=M14x1,5", "4=ф22,8 min",
                                                  "5=21", "6=3,5", "7=12,8", "8=Число прорезей - 6" }
                                           << "Гайка M14x1,5 ГОСТ 5918-73"
                                           << "31,259";
        const L m12a = { "0=ф16,6min", "1=ф12-ф13", "2=15,8", "3=M12x1,25", "4=ф20 min", "5=18", "6=3,5", "7=10,8",
            "8=Число прорезей - 6" };
        in = slotted(u"5932-73"_s, u"12"_s, u"1"_s, kFine);
        // The fine pitch depends on the size: M12 gets x1,25 here, while M14 and M20 get x1,5.
        QTest::newRow("5932-73 12 fine: its own e") << in << m12a << "Гайка M12x1,25 ГОСТ 5932-73"
                                                    << "20,183";
        in = slotted(u"5933-73"_s, u"(27)"_s, u"2"_s, kFine);
        QTest::newRow("5933-73 castle (27) fine") << in
                                                  << L { "0=ф38", "1=ф27-ф29,2", "2=17", "3=M27x2", "4=ф45,2 min",
                                                         "5=41", "6=5,5", "7=11", "8=Число прорезей - 6" }
                                                  << "Гайка 2M27x2 ГОСТ 5933-73"
                                                  << "99,805";
        in = slotted(u"5918-73"_s, u"4"_s);
        // Size 4 is offered only with the coarse pitch, so this row stays coarse.
        QTest::newRow("5918-73 4, no fine pitch of its own")
            << in
            << L { "0=ф6,3min", "1=ф4-ф4,6", "2=5", "3=M4", "4=ф7,5 min", "5=7", "6=1,2", "7=3,2",
                   "8=Число прорезей - 6" }
            << "Гайка M4 ГОСТ 5918-73"
            << "1,099";
        in = slotted(u"5935-73"_s, u"48"_s, u"1"_s, kFine);
        // Aluminium uses the density 2,7946. Size 48 is the first size in these rows whose label 8
        // reads eight slots instead of six.
        in.material = u"алюминий"_s;
        QTest::newRow("5935-73 48 fine aluminium: eight slots")
            << in
            << L { "0=ф65,8min", "1=ф48-ф51,8", "2=25", "3=M48x3", "4=ф78,3 min", "5=70", "6=9", "7=16",
                   "8=Число прорезей - 8" }
            << "Гайка M48x3 ГОСТ 5935-73"
            << "157,259";
        in = slotted(u"5935-73"_s, u"(39)"_s);
        QTest::newRow("5935-73 (39): its own da max")
            << in
            << L { "0=ф51,1min", "1=ф39-ф42,2", "2=22", "3=M39", "4=ф61,3 min", "5=55", "6=7", "7=13",
                   "8=Число прорезей - 6" }
            << "Гайка M39 ГОСТ 5935-73"
            << "238,19";
        in = slotted(u"2528-73"_s, u"(39)"_s);
        QTest::newRow("2528-73 (39)") << in
                                      << L { "0=ф51,1min", "1=ф39-ф42,4", "2=40", "3=M39", "4=ф61,3 min", "5=55", "6=7",
                                             "7=31", "8=Число прорезей - 6" }
                                      << "Гайка M39 ГОСТ 2528-73"
                                      << "490,93";
        in = slotted(u"2528-73"_s, u"8"_s, u"2"_s);
        // Execution 2 for a standard without castle nuts gives exactly the execution 1 result: the
        // same labels, the same mass, and no "2" in the designation.
        QTest::newRow("2528-73 has no castle nut: the execution left in the hidden list counts not")
            << in << m8 << "Гайка M8 ГОСТ 2528-73"
            << "5,42";

        // Group 2: collar nuts.
        const L collar6 = { "0=ф10,9", "1=М6", "2=ф11,5", "3=ф14", "4=2", "5=9", "6=10" };
        in = nut(NutGroup::Collar, u"6"_s);
        // The designation number 7303-0301 follows from the size alone. A mass of exactly 5 is
        // shown without decimals.
        QTest::newRow("collar 6") << in << collar6 << "Гайка 7303-0301 ГОСТ 8918-69"
                                  << "5";
        in.material = u"латунь"_s;
        // 5 × 1,08 = 5,4 exactly, so one decimal remains.
        QTest::newRow("collar 6 brass") << in << collar6 << "Гайка 7303-0301 ГОСТ 8918-69"
                                        << "5,4";
        in.material = u"алюминий"_s;
        // 5 × 2,7946 / 7,85 = 1,78 exactly.
        QTest::newRow("collar 6 aluminium") << in << collar6 << "Гайка 7303-0301 ГОСТ 8918-69"
                                            << "1,78";
        in = nut(NutGroup::Collar, u"48"_s, u"2"_s, kFine);
        in.count = u"3"_s;
        // Group 2 ignores both the fine pitch and execution 2: the thread is "М48" and the
        // designation has no prefix. For three nuts the mass is the per-1000 value scaled by
        // 3/1000.
        QTest::newRow("collar 48, three nuts; no pitch, no execution")
            << in << L { "0=ф82,2", "1=М48", "2=ф86,5", "3=ф90", "4=8", "5=72", "6=75" }
            << "Гайка 7303-0311 ГОСТ 8918-69"
            << "5,844";
        in = nut(NutGroup::Collar, u"42"_s);
        // The collar rows fit label 0 being 0,95 times label 2 rounded to one decimal: 0,95 × 11,5
        // = 10,925 gives 10,9, and 0,95 × 86,5 = 82,175 gives 82,2. Here 0,95 × 75 = 71,25 shows
        // as 71,3, so a tie rounds up. The mass 1304 is shown as a whole number.
        QTest::newRow("collar 42: 0,95 e exactly half way")
            << in << L { "0=ф71,3", "1=М42", "2=ф75", "3=ф80", "4=8", "5=63", "6=65" } << "Гайка 7303-0310 ГОСТ 8918-69"
            << "1304";

        // Group 3: cap nuts.
        in = nut(NutGroup::Cap, u"8"_s, u"2"_s, kFine);
        // Cap execution 2 shows seven labels, with the end-face radius R15 at place 6. The fine
        // pitch changes label 0 and the designation, and also the mass.
        const L cap8flat = { "0=М8x1", "1=2 min", "2=6", "3=12", "4=ф14,4 min", "5=S13", "6=R15" };
        QTest::newRow("cap 2, 8 fine") << in << cap8flat << "Гайка 2М8x1 ГОСТ 11860-85"
                                       << "9,583";
        in.pitch = u"крупный"_s;
        L cap8coarse = cap8flat;
        cap8coarse[0] = "0=М8";
        // Going back to the coarse pitch raises the mass from 9,583 to 9,67 and changes only label
        // 0 among the labels.
        QTest::newRow("cap 2, 8 coarse") << in << cap8coarse << "Гайка 2М8 ГОСТ 11860-85"
                                         << "9,67";
        in = nut(NutGroup::Cap, u"(14)"_s);
        const L cap14 = { "0=М14", "1=4 min", "2=11", "3=25", "4=ф23,4 min", "5=S21", "6=11", "7=ф20", "9=R10" };
        // Execution 1 shows nine labels, with place 8 hidden and the radius moved to place 9.
        QTest::newRow("cap 1, (14): nine labels") << in << cap14 << "Гайка М14 ГОСТ 11860-85"
                                                  << "40,4";
        in.pitch = kFine;
        L cap14fine = cap14;
        cap14fine[0] = "0=М14x1,5";
        // The fine pitch changes the label text, the designation and the mass, from 40,4 to 39,83.
        QTest::newRow("cap 1, (14) fine") << in << cap14fine << "Гайка М14x1,5 ГОСТ 11860-85"
                                          << "39,83";
        in = nut(NutGroup::Cap, u"(14)"_s, u"2"_s);
        // For the same size, execution 2 drops places 7 and 9, shows R28 at place 6, and gives a
        // lower mass.
        QTest::newRow("cap 2, (14): seven labels, R28")
            << in << L { "0=М14", "1=2 min", "2=11", "3=18", "4=ф23,4 min", "5=S21", "6=R28" }
            << "Гайка 2М14 ГОСТ 11860-85"
            << "34,74";
        in = nut(NutGroup::Cap, u"3"_s);
        in.count = u"1"_s;
        // One M3 cap nut is 0,00092. Small masses keep significant digits here instead of rounding
        // to zero.
        QTest::newRow("cap 1, 3, one nut")
            << in << L { "0=М3", "1=2 min", "2=2", "3=7,5", "4=ф6 min", "5=S5,5", "6=2,4", "7=ф5", "9=R2,5" }
            << "Гайка М3 ГОСТ 11860-85"
            << "0,00092";

        // Group 4: round nuts with holes in the face.
        const L holes8 = { "0=6", "1=M8x1", "2=ф13", "3=ф3", "4=3,5", "5=ф18" };
        in = nut(NutGroup::RoundHoles, u"8"_s, u"2"_s, u"крупный"_s);
        // Group 4 always shows the thread with its pitch, M8x1, even when the coarse pitch and
        // execution 2 are chosen. The designation carries no execution.
        QTest::newRow("holes 8") << in << holes8 << "Гайка M8x1 ГОСТ 6393-73"
                                 << "9,55";
        in.count = u"250"_s;
        in.material = u"латунь"_s;
        // 250 brass nuts: 9,55 × 250 / 1000 × 1,08 = 2,5785, which shows as 2,579.
        QTest::newRow("holes 8, 250 in brass") << in << holes8 << "Гайка M8x1 ГОСТ 6393-73"
                                               << "2,579";
        in = nut(NutGroup::RoundHoles, u"100"_s);
        QTest::newRow("holes 100") << in << L { "0=18", "1=M100x2", "2=ф120", "3=ф9", "4=11", "5=ф135" }
                                   << "Гайка M100x2 ГОСТ 6393-73"
                                   << "891,6";

        // Group 5: slotted round nuts.
        in = nut(NutGroup::RoundSlotted, u"(50)"_s, u"2"_s);
        // For slotted round nuts, execution 2 is written as "2 M50x1,5", with a space. Place 7
        // stays hidden in this group.
        QTest::newRow("slotted round 2, (50)")
            << in << L { "0=3,5", "1=ф61", "2=ф70", "3=M50x1,5", "4=1x45°", "5=8", "6=8", "8=Число шлицев - 6" }
            << "Гайка 2 M50x1,5 ГОСТ 11871-88"
            << "101,3";
        in.execution = u"1"_s;
        // Switching to execution 1 changes only labels 2 and 5 (ф70 to ф78, 8 to 12) and more than
        // doubles the mass.
        QTest::newRow("slotted round 1, (50)")
            << in << L { "0=3,5", "1=ф61", "2=ф78", "3=M50x1,5", "4=1x45°", "5=12", "6=8", "8=Число шлицев - 6" }
            << "Гайка M50x1,5 ГОСТ 11871-88"
            << "216,6";
        in = nut(NutGroup::RoundSlotted, u"6"_s);
        in.count = u"1"_s;
        // Size 6 has four slots, and one nut keeps four significant digits: 0,005337.
        QTest::newRow("slotted round 6, one nut")
            << in << L { "0=1,5", "1=ф11,5", "2=ф16", "3=M6x0,5", "4=0,6x45°", "5=5", "6=4", "8=Число шлицев - 4" }
            << "Гайка M6x0,5 ГОСТ 11871-88"
            << "0,005337";
        in = nut(NutGroup::RoundSlotted, u"200"_s);
        // The row name gives the rule that masses from 1000 up are shown as whole numbers, here
        // 4107.
        QTest::newRow("slotted round 200: whole kilograms from 1000 up")
            << in << L { "0=7,5", "1=ф223", "2=ф250", "3=M200x3", "4=2,5x45°", "5=30", "6=16", "8=Число шлицев - 8" }
            << "Гайка M200x3 ГОСТ 11871-88"
            << "4107";
        in = nut(NutGroup::RoundSlotted, u"180"_s);
        in.count = u"7"_s;
        // Seven nuts of size 180 scale the per-1000 mass by 7/1000, giving 24,82.
        QTest::newRow("slotted round 180, seven nuts")
            << in << L { "0=7,5", "1=ф202", "2=ф230", "3=M180x3", "4=2,5x45°", "5=30", "6=16", "8=Число шлицев - 8" }
            << "Гайка M180x3 ГОСТ 11871-88"
            << "24,82";
        in = nut(NutGroup::RoundSlotted, u"130"_s, u"2"_s);
        QTest::newRow("slotted round 2, 130")
            << in << L { "0=5,5", "1=ф147", "2=ф160", "3=M130x2", "4=1,6x45°", "5=12", "6=14", "8=Число шлицев - 8" }
            << "Гайка 2 M130x2 ГОСТ 11871-88"
            << "544,9";

        // Group 6: round nuts with a slot in the face.
        const L face14 = { "0=11", "1=ф24", "2=4", "3=4,1", "4=1,1x45°", "5=ф15,1", "6=М14" };
        in = nut(NutGroup::RoundFaceSlot, u"(14)"_s);
        // Group 6 shows the thread at place 6. The fine row copies these labels and changes only
        // that one.
        QTest::newRow("face slot (14)") << in << face14 << "Гайка М14 ГОСТ 10657-80"
                                        << "26,47";
        in.pitch = kFine;
        L face14fine = face14;
        face14fine[6] = "6=М14x1,5";
        QTest::newRow("face slot (14) fine") << in << face14fine << "Гайка М14x1,5 ГОСТ 10657-80"
                                             << "25,9";
        in = nut(NutGroup::RoundFaceSlot, u"20"_s, u"1"_s, kFine);
        // Size 20 is offered with the fine pitch in execution 1, giving М20x1,5.
        QTest::newRow("face slot 20 fine")
            << in << L { "0=14", "1=ф32", "2=5,1", "3=5,1", "4=1,4x45°", "5=ф21,6", "6=М20x1,5" }
            << "Гайка М20x1,5 ГОСТ 10657-80"
            << "54,14";
        in = nut(NutGroup::RoundFaceSlot, u"12"_s);
        QTest::newRow("face slot 12: chamfer 1x45°")
            << in << L { "0=10", "1=ф21", "2=4", "3=4,1", "4=1x45°", "5=ф13", "6=М12" } << "Гайка М12 ГОСТ 10657-80"
            << "18,14";
        in = nut(NutGroup::RoundFaceSlot, u"1,6"_s);
        // A size text with a decimal comma is a valid key, and it appears unchanged in the
        // designation.
        QTest::newRow("face slot 1,6") << in
                                       << L { "0=1,6", "1=ф3,5", "2=0,7", "3=0,6", "4=0,2x45°", "5=ф1,84", "6=М1,6" }
                                       << "Гайка М1,6 ГОСТ 10657-80"
                                       << "0,095";
        in = nut(NutGroup::RoundFaceSlot, u"(3,5)"_s);
        // A bracketed size with a comma, "(3,5)", also loses its brackets, giving М3,5.
        QTest::newRow("face slot (3,5)") << in << L { "0=3", "1=ф7", "2=1,2", "3=1,5", "4=0,3x45°", "5=ф4", "6=М3,5" }
                                         << "Гайка М3,5 ГОСТ 10657-80"
                                         << "0,715";
        in = nut(NutGroup::RoundFaceSlot, u"1"_s);
        in.material = u"алюминий"_s;
        // The aluminium mass keeps four significant digits, 0,01175.
        QTest::newRow("face slot 1 aluminium")
            << in << L { "0=1", "1=ф2,5", "2=0,4", "3=0,4", "4=0,1x45°", "5=ф1,15", "6=М1" } << "Гайка М1 ГОСТ 10657-80"
            << "0,01175";

        // Group 7: wing nuts.
        const L wing3 = { "0=20", "1=ф6", "3=R3", "4=1,2", "5=М3", "6=1,5", "7=8", "8=3", "9=ф7" };
        in = nut(NutGroup::Wing, u"3"_s);
        // Wing execution 1 hides place 2, which execution 2 shows as ф7.
        QTest::newRow("wing 1, 3") << in << wing3 << "Гайка М3 ГОСТ 3032-76"
                                   << "1,521";
        in.count = u"1"_s;
        // One nut is 1,521 / 1000, with all four digits kept.
        QTest::newRow("wing 1, 3, one nut") << in << wing3 << "Гайка М3 ГОСТ 3032-76"
                                            << "0,001521";
        in = nut(NutGroup::Wing, u"10"_s, u"2"_s, kFine);
        // Wing execution 2 is written with a dot, "2.М10x1,25", unlike the castle and slotted
        // round forms.
        QTest::newRow("wing 2, 10 fine") << in
                                         << L { "0=48", "1=ф15", "2=ф7", "3=R7", "4=3,4", "5=М10x1,25", "6=4", "7=22",
                                                "8=10", "9=ф18" }
                                         << "Гайка 2.М10x1,25 ГОСТ 3032-76"
                                         << "24,58";
        in = nut(NutGroup::Wing, u"16"_s, u"1"_s, kFine);
        in.material = u"латунь"_s;
        // Execution 1 with the fine pitch in brass gives no prefix, and the mass is rounded to
        // 101,1.
        QTest::newRow("wing 1, 16 fine brass")
            << in << L { "0=70", "1=ф26", "3=R10", "4=6", "5=М16x1,5", "6=7", "7=32", "8=14", "9=ф30" }
            << "Гайка М16x1,5 ГОСТ 3032-76"
            << "101,1";
    }
    void compute()
    {
        // Every row must succeed completely: there is no failure, the noData flag is false, and
        // all three texts match exactly.
        QFETCH(NutsInput, input);
        QFETCH(QStringList, labels);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        const NutsOutcome out = computeNuts(input);
        QCOMPARE(shownLabels(out), labels);
        QCOMPARE(out.designation, designation);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.failure, NutsFailure::None);
        QVERIFY(!out.noData);
    }

    // A run starts from the row of what is on screen: no standard, a size
    // that is no key of the table, an execution text that is no entry leave
    // every result empty; a bad count or density only the mass.
    void failures_data()
    {
        // captioned is true only when labels and designation are expected despite the failure.
        QTest::addColumn<NutsInput>("input");
        QTest::addColumn<NutsFailure>("failure");
        QTest::addColumn<bool>("captioned"); // labels and designation written
        using F = NutsFailure;
        // An empty standard or a standard text that is not in the list fails before any lookup, so
        // nothing is written.
        QTest::newRow("group 1, no standard") << slotted(QString(), u"8"_s) << F::NoStandard << false;
        QTest::newRow("group 1, a standard shortened")
            << slotted(u"5918-7"_s, u"8"_s, u"1"_s, kFine) << F::NoStandard << false;
        QTest::newRow("group 1, a size shortened") << slotted(u"5918-73"_s, u"1"_s) << F::NoSize << false;
        // Size 8 exists only for the slotted nut of 5918-73. With castle chosen it is no key, so
        // NoSize.
        QTest::newRow("group 1, a size of the slotted nut only, castle chosen")
            << slotted(u"5918-73"_s, u"8"_s, u"2"_s) << F::NoSize << false;
        QTest::newRow("group 1, 5919-73 has no 4") << slotted(u"5919-73"_s, u"4"_s) << F::NoSize << false;
        QTest::newRow("group 1, 2528-73 has no 6") << slotted(u"2528-73"_s, u"6"_s) << F::NoSize << false;
        // Erasing the execution text gives NoExecution, checked in groups 1, 3, 5 and 7.
        QTest::newRow("group 1, execution erased")
            << slotted(u"5918-73"_s, u"12"_s, QString()) << F::NoExecution << false;
        QTest::newRow("group 2, a size of another group") << nut(NutGroup::Collar, u"(14)"_s) << F::NoSize << false;
        QTest::newRow("group 3, execution erased") << nut(NutGroup::Cap, u"8"_s, QString()) << F::NoExecution << false;
        // Cap execution 2 has no size 3, although execution 1 does, so the size lookup depends on
        // the execution.
        QTest::newRow("group 3, execution 2 has no 3") << nut(NutGroup::Cap, u"3"_s, u"2"_s) << F::NoSize << false;
        QTest::newRow("group 4, a size in brackets") << nut(NutGroup::RoundHoles, u"(14)"_s) << F::NoSize << false;
        QTest::newRow("group 5, execution erased") << nut(NutGroup::RoundSlotted, u"6"_s, QString()) << F::NoExecution << false;
        // An empty size is handled like any other unknown size.
        QTest::newRow("group 5, empty size") << nut(NutGroup::RoundSlotted, QString()) << F::NoSize << false;
        QTest::newRow("group 6, a size shortened") << nut(NutGroup::RoundFaceSlot, u"(1,"_s) << F::NoSize << false;
        QTest::newRow("group 7, execution erased") << nut(NutGroup::Wing, u"8"_s, QString()) << F::NoExecution << false;
        QTest::newRow("group 7 has no (22)") << nut(NutGroup::Wing, u"(22)"_s) << F::NoSize << false;
        // A pitch text that is neither entry is no pitch, never the fine one.
        const QString shortened = u"крупны"_s;
        QTest::newRow("group 1, 2528-73 8, pitch shortened")
            << slotted(u"2528-73"_s, u"8"_s, u"1"_s, shortened) << F::NoPitch << false;
        QTest::newRow("group 3, 8, pitch shortened") << nut(NutGroup::Cap, u"8"_s, u"1"_s, shortened) << F::NoPitch << false;
        QTest::newRow("group 6, 10657-80 (14), pitch shortened")
            << nut(NutGroup::RoundFaceSlot, u"(14)"_s, u"1"_s, shortened) << F::NoPitch << false;
        // An erased pitch counts as no pitch, just like a shortened one.
        QTest::newRow("group 6, (1,4), pitch erased") << nut(NutGroup::RoundFaceSlot, u"(1,4)"_s, u"1"_s, QString()) << F::NoPitch << false;
        QTest::newRow("group 7, 3032-76 10, pitch shortened")
            << nut(NutGroup::Wing, u"10"_s, u"1"_s, shortened) << F::NoPitch << false;

        // A bad count fails only the mass. The labels and designation are still written, so
        // captioned is true.
        NutsInput in = slotted(u"5918-73"_s, u"12"_s);
        in.count.clear();
        QTest::newRow("group 1, empty count") << in << F::BadCount << true;
        in = nut(NutGroup::Cap, u"8"_s);
        // The material text here is neither a listed material nor a number, so the density cannot
        // be read and only the mass is left out.
        in.material = u"7,8,5"_s;
        QTest::newRow("group 3, a density no number") << in << F::BadDensity << true;
        in = nut(NutGroup::RoundSlotted, u"(50)"_s);
        in.count = u"-1"_s;
        QTest::newRow("group 5, a negative count") << in << F::BadCount << true;
        in = nut(NutGroup::Wing, u"24"_s);
        // 10^16 wing nuts give a mass too large to show in plain decimals. That is its own
        // failure, and the captions are still written.
        in.count = u"10000000000000000"_s;
        QTest::newRow("group 7, a mass beyond plain decimals") << in << F::MassNotShown << true;
    }
    void failures()
    {
        QFETCH(NutsInput, input);
        QFETCH(NutsFailure, failure);
        QFETCH(bool, captioned);
        // Whatever the failure, the mass stays empty, and noData stays false because that flag
        // belongs to NoData only.
        const NutsOutcome out = computeNuts(input);
        QCOMPARE(out.failure, failure);
        QVERIFY(out.mass.isEmpty());
        QCOMPARE(out.designation.isEmpty(), !captioned);
        QCOMPARE(shownLabels(out).isEmpty(), !captioned);
        QVERIFY(!out.noData);
    }

    // Every size each list offers, for every standard, execution and pitch,
    // has its row, except the slotted round nuts without data: 43 sizes, which
    // show the designation and what the size alone gives.
    void everyOfferedSize()
    {
        // Places start at 1. Every place below kNutGroups must map to a group, because the
        // optional result of nutGroupAt is dereferenced without a check.
        QStringList missing;
        for (int place = 1; place < kNutGroups; ++place) {
            const NutGroup group = *nutGroupAt(place);
            const bool slottedNuts = group == NutGroup::Slotted;
            // Only group 1 iterates its standards. The other groups run once with an empty
            // standard, matching what nut() passes.
            const QStringList standards = slottedNuts ? nutStandards(group) : QStringList { QString() };
            for (int s = 0; s < standards.size(); ++s) {
                const NutExecutionList executions = nutExecutions(group, nutStandardAt(group, s));
                // A group whose execution list is hidden is run with execution 1 only.
                const QStringList executionTexts = executions.shown ? executions.items : QStringList { u"1"_s };
                for (int e = 0; e < executionTexts.size(); ++e) {
                    for (int p = 0; p < nutPitches().size(); ++p) {
                        // The sizes come from the same lists the window offers for this standard,
                        // pitch and execution, so any size offered without a row fails here.
                        for (const QString& size : nutDiameters(group, nutStandardAt(group, s), nutPitchAt(p).value(),
                                 nutExecutionNamed(executionTexts[e]))) {
                            const NutsOutcome out
                                = computeNuts(nut(group, size, executionTexts[e], nutPitches()[p], standards[s]));
                            const QString what = u"group %1 %2 execution %3 %4 %5"_s
                                                     .arg(place)
                                                     .arg(standards[s], executionTexts[e], nutPitches()[p], size);
                            QVERIFY2(!out.designation.isEmpty(), qPrintable(what));
                            // Only slotted round nuts may lack data. Such sizes must still carry a
                            // designation, with noData set and an empty mass.
                            if (out.failure == NutsFailure::NoData) {
                                QVERIFY2(group == NutGroup::RoundSlotted, qPrintable(what));
                                QVERIFY(out.noData && out.mass.isEmpty());
                                // Each size without data is collected once, under the first
                                // execution and first pitch, so the 43 counts distinct sizes of
                                // that one list.
                                if (e == 0 && p == 0)
                                    missing << size;
                            } else {
                                QVERIFY2(out.failure == NutsFailure::None, qPrintable(what));
                                // A mass must not round down to "0" for any offered size.
                                QVERIFY2(!out.mass.isEmpty() && out.mass != u"0", qPrintable(what));
                            }
                        }
                    }
                }
            }
        }
        // 45, (50) and 180 are used in the compute rows, so they must not be among the sizes
        // without data.
        QCOMPARE(missing.size(), 43);
        QVERIFY(!missing.contains(u"45"_s) && !missing.contains(u"(50)"_s) && !missing.contains(u"180"_s));
    }

    // Slotted round nuts without data: the band columns of the size, the
    // designation and the notice.
    void slottedRoundWithoutData_data()
    {
        // These rows give only the size and execution. The input is otherwise the default of
        // nut(): steel, 1000, coarse pitch.
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        // Without data, places 1 and 2 are hidden, and the rest come from the band the size falls
        // in.
        QTest::newRow("8") << "8"
                           << "1" << QStringList { "0=1,5", "3=M8x1", "4=0,6x45°", "5=6", "6=4", "8=Число шлицев - 4" }
                           << "Гайка M8x1 ГОСТ 11871-88";
        QTest::newRow("(70), execution 2")
            << "(70)"
            << "2" << QStringList { "0=4", "3=M70x2", "4=1,6x45°", "5=8", "6=10", "8=Число шлицев - 6" }
            << "Гайка 2 M70x2 ГОСТ 11871-88";
        // Compared with (70), size 72 changes only label 5 (8 to 10) and the thread.
        QTest::newRow("72, execution 2: the next height band")
            << "72"
            << "2" << QStringList { "0=4", "3=M72x2", "4=1,6x45°", "5=10", "6=10", "8=Число шлицев - 6" }
            << "Гайка 2 M72x2 ГОСТ 11871-88";
        QTest::newRow("(145)") << "(145)"
                               << "1"
                               << QStringList { "0=5,5", "3=M145x2", "4=2,5x45°", "5=26", "6=14", "8=Число шлицев - 8" }
                               << "Гайка M145x2 ГОСТ 11871-88";
        QTest::newRow("160") << "160"
                             << "1"
                             << QStringList { "0=5,5", "3=M160x3", "4=2,5x45°", "5=26", "6=16", "8=Число шлицев - 8" }
                             << "Гайка M160x3 ГОСТ 11871-88";
    }
    void slottedRoundWithoutData()
    {
        QFETCH(QString, size);
        QFETCH(QString, execution);
        QFETCH(QStringList, labels);
        QFETCH(QString, designation);
        // The result is NoData, with labels and designation written and no mass.
        const NutsOutcome out = computeNuts(nut(NutGroup::RoundSlotted, size, execution));
        QCOMPARE(out.failure, NutsFailure::NoData);
        QVERIFY(out.noData);
        QCOMPARE(shownLabels(out), labels);
        QCOMPARE(out.designation, designation);
        QVERIFY(out.mass.isEmpty());
    }

    // Label 6 of the cap nuts: the hexagon height above the hexagon in
    // execution 1, the end face radius above the end face in execution 2;
    // the other groups keep their places.
    void labelPlaces_data()
    {
        QTest::addColumn<NutsInput>("input");
        QTest::addColumn<int>("label6Left");
        // The expected places are the group's own, with only the x of label 6 replaced. For cap
        // execution 1 and an erased execution that x is −170, and for execution 2 it is 1125.
        QTest::newRow("cap 1") << nut(NutGroup::Cap, u"8"_s) << -170;
        QTest::newRow("cap 2") << nut(NutGroup::Cap, u"8"_s, u"2"_s) << 1125;
        QTest::newRow("cap, execution erased: the places of the group") << nut(NutGroup::Cap, u"8"_s, QString()) << -170;
        // Wing execution 2 takes the wing group's own x, so no place of the group may move.
        QTest::newRow("wing 2") << nut(NutGroup::Wing, u"8"_s, u"2"_s) << nutLabelPlaces(NutGroup::Wing)[6]->x();
    }
    void labelPlaces()
    {
        QFETCH(NutsInput, input);
        QFETCH(int, label6Left);
        const NutsOutcome out = computeNuts(input);
        NutLabelPlaces expected = nutLabelPlaces(input.group);
        // Places are compared as a whole, so the y of label 6 and every other place must still
        // equal the group's defaults.
        expected[6]->setX(label6Left);
        QCOMPARE(out.places, expected);
    }

    // The low slotted nuts of class A are those of class B under another
    // name; the high ones differ only in the width across corners.
    void twinStandards()
    {
        for (const QString& execution : { u"1"_s, u"2"_s }) {
            for (const QString& pitch : nutPitches()) {
                // The sizes come from the 5919-73 list. The high standards 5918-73 and 5932-73
                // must offer each of them too, or the label count check fails.
                const int index = int(nutStandards(NutGroup::Slotted).indexOf(u"5919-73"_s));
                for (const QString& size : nutDiameters(NutGroup::Slotted, nutStandardAt(NutGroup::Slotted, index),
                         nutPitchAt(int(nutPitches().indexOf(pitch))).value(), nutExecutionNamed(execution))) {
                    const NutsOutcome b = computeNuts(slotted(u"5919-73"_s, size, execution, pitch));
                    const NutsOutcome a = computeNuts(slotted(u"5933-73"_s, size, execution, pitch));
                    // The low twins must give the same labels and mass, and a designation that
                    // differs only in the standard number.
                    QCOMPARE(shownLabels(a), shownLabels(b));
                    QCOMPARE(a.mass, b.mass);
                    QCOMPARE(QString(a.designation).replace(u"5933-73"_s, u"5919-73"_s), b.designation);
                    const NutsOutcome hb = computeNuts(slotted(u"5918-73"_s, size, execution, pitch));
                    const NutsOutcome ha = computeNuts(slotted(u"5932-73"_s, size, execution, pitch));
                    // The high twins must give the same mass and nine shown labels, equal at every
                    // place except 4, which is the width across corners.
                    QCOMPARE(ha.mass, hb.mass);
                    QCOMPARE(shownLabels(ha).size(), 9);
                    for (int i = 0; i < kNutLabels; ++i) {
                        if (i != 4)
                            QCOMPARE(ha.labels[std::size_t(i)], hb.labels[std::size_t(i)]);
                    }
                }
            }
        }
    }
};

LARBEN_TEST_MAIN(NutProceduresTest)
#include "test_nut_procedures.moc"
