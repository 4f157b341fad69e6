// The nuts window as its user meets it: the opening state, the group
// pictures and captions, the lists of every group with their labels,
// designation and mass, a size without data, the count and the density, and
// printing the sketch.
#include "common/ui/pictures_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/nuts/nut_compute.h"
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nuts_readers.h"
#include "tests/support/window_readers.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace nuts_window_test {

using namespace nuts_controls;
using testing_support::entries;
using testing_support::open;
using testing_support::pickEntry;
using testing_support::retype;
using testing_support::typeKeys;
using window_readers::click;

// Clicks group `group`'s picture or, with `caption` set, its caption. The groups test checks that
// both routes leave the window in the same state, so either can be used to choose a group.
void clickGroup(QWidget* w, int group, bool caption = false)
{
    click(caption ? groupCaption(w, group) : groupPicture(w, group));
}

// "i=caption" of every dimension label shown.
QStringList shownMarks(QWidget* w) { return window_readers::shownLabels(w, dimensionLabel, kNutLabels); }

// Checks whether the sketch shows resource nut_sketch<shown>.svg; for example, 0 gives
// nut_sketch0.svg. The resource is rendered at the size of the pixmap already shown, so the two
// images can match pixel for pixel.
bool showsSketch(QWidget* w, int shown)
{
    // Both sides are converted to QImage and compared there, because QImage equality compares
    // pixel contents.
    const QPixmap pixmap = sketch(w)->pixmap();
    return pixmap.toImage() == picture(u":/fasteners/nut_sketch%1.svg"_s.arg(shown), pixmap.size()).toImage();
}

// A list that a text can be edited in, by the name the form gives it.
QComboBox* listNamed(QWidget* w, const QString& name)
{
    // Only the names "standardList" and "executionList" are matched. Any other name, including a
    // misspelt one, gives the diameter list.
    if (name == u"standardList")
        return standardList(w);
    return name == u"executionList" ? executionList(w) : diameterList(w);
}

// Everything a group choice sets, to compare two ways of choosing.
QStringList choiceState(QWidget* w)
{
    // The order of entries matters, because two states are compared as whole lists with QCOMPARE.
    QStringList state;
    // A hidden list keeps what it held before: only a shown one counts.
    for (const QComboBox* list : { standardList(w), executionList(w), pitchList(w), diameterList(w) }) {
        // Every list records whether it is shown. Its entries and current text are recorded only
        // when it is shown, except for the diameter list, whose entries and text are always
        // recorded.
        state << QString::number(list->isVisibleTo(w));
        if (list->isVisibleTo(w) || list == diameterList(w))
            state << entries(list).join(u'|') << list->currentText();
    }
    // The captions of the standard, execution and pitch lists are compared by visibility alone.
    for (const QLabel* caption : { standardLabel(w), executionLabel(w), pitchLabel(w) })
        state << QString::number(caption->isVisibleTo(w));
    // `shownMarks` adds one "i=caption" item per shown label, so the length of the state varies
    // with the group.
    state << nutName(w)->text() << shownMarks(w) << massResult(w)->text() << designationResult(w)->text();
    // The frame shadow of each picture and the text colour of each caption are recorded for every
    // group. Any difference in how the chosen group is marked therefore shows up in the
    // comparison.
    for (int g = 0; g < kNutGroups; ++g)
        state << QString::number(groupPicture(w, g)->frameShadow())
              << groupCaption(w, g)->palette().color(QPalette::WindowText).name();
    return state;
}

// Each private slot is a Qt Test function. A slot named X_data supplies the rows, and the slot X
// runs once for each row.
class NutsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function. It runs for each data row too, so each run
    // starts with no print hook, no open window and no leftover messages.
    void cleanup()
    {
        // The hook set in `printing` captures that function's locals by reference. Clearing it
        // here means no later print can call it after those locals are gone.
        setPrintDialogHook({});
        testing_support::closeAllWindows();
        // Pending messages are discarded so that a later count of messages includes only the
        // messages that test produced.
        testing_support::takeMessages();
    }

    // The state a fresh window opens in: hexagon nuts of 5915-70, execution 1, coarse pitch, size
    // 1,6, steel, count 1000.
    void opening()
    {
        QWidget* w = open(kWindow);
        QCOMPARE(w->windowTitle(), u"Гайки"_s);
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(standardList(w)->currentText(), u"5915-70"_s);
        QCOMPARE(entries(executionList(w)), QStringList({ "1", "2", "3" }));
        QCOMPARE(executionList(w)->currentText(), u"1"_s);
        QCOMPARE(pitchList(w)->currentText(), u"крупный"_s);
        // The coarse list of the hexagon group holds 22 sizes, the same count the "hexagon" row of
        // `groups` expects.
        QCOMPARE(diameterList(w)->count(), 22);
        QCOMPARE(diameterList(w)->currentText(), u"1,6"_s);
        QCOMPARE(materialList(w)->currentText(), u"сталь"_s);
        QCOMPARE(count(w)->text(), u"1000"_s);
        QVERIFY(showsSketch(w, 0));
        QCOMPARE(
            nutName(w)->text(), u"Гайки шестигранные класса точности В"_s);
        QCOMPARE(designationResult(w)->text(), u"Гайка M1,6 ГОСТ 5915-70"_s);
        // 0,074 is the mass of the 1000 nuts of the default count. The count and density rows are
        // computed from this value.
        QCOMPARE(massResult(w)->text(), u"0,074"_s);
        // The labels stand where the group's sketch has their dimension lines.
        const NutLabelPlaces places = nutLabelPlaces(NutGroup::Hex);
        // A label whose place is empty is skipped. Each other label must stand at its place's x
        // and y, both passed through `tw`.
        for (int i = 0; i < kNutLabels; ++i) {
            if (places[std::size_t(i)])
                QCOMPARE(dimensionLabel(w, i)->pos(), QPoint(tw(places[std::size_t(i)]->x()), tw(places[std::size_t(i)]->y())));
        }
    }

    // One hexagon nut per row, picked in the order standard, pitch, size, execution, material.
    // Each mark is "index=text" of a shown dimension label.
    void hexNuts_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // The labels of size 8, coarse, execution 1. The rows below change only a few of them.
        const QStringList size8 = { "0=ф11,7min", "1=ф8-ф8,75", "2=6,8", "3=M8", "4=ф16,2 min", "5=13" };
        QTest::newRow("8 coarse") << "5915-70"
                                  << "крупный"
                                  << "8"
                                  << "1"
                                  << "сталь" << size8 << "Гайка M8 ГОСТ 5915-70"
                                  << "5,548";
        // A fine pitch changes only mark 3, which gains the pitch, "M8x1". The mass falls from
        // 5,548 to 5,449.
        QStringList fine = size8;
        fine[3] = "3=M8x1";
        QTest::newRow("8 fine") << "5915-70"
                                << "мелкий"
                                << "8"
                                << "1"
                                << "сталь" << fine << "Гайка M8x1 ГОСТ 5915-70"
                                << "5,449";
        // Aluminium keeps the marks and the designation. Only the mass changes, from 5,548 to
        // 1,975.
        QTest::newRow("aluminium") << "5915-70"
                                   << "крупный"
                                   << "8"
                                   << "1"
                                   << "алюминий" << size8 << "Гайка M8 ГОСТ 5915-70"
                                   << "1,975";
        // Execution 3 adds labels 7 and 8 and puts "3" before the thread in the designation. The
        // mass stays 5,548.
        QTest::newRow("execution 3") << "5915-70"
                                     << "крупный"
                                     << "8"
                                     << "3"
                                     << "сталь" << size8 + QStringList { "7=0,15 - 0,6", "8=ф11,7" }
                                     << "Гайка 3M8 ГОСТ 5915-70"
                                     << "5,548";
        // Standard 15526-70 gives its own label set: label 0 becomes "0,8 max" and label 2 becomes
        // "7,9", labels 6 and 7 are absent, and the mass is 6,461.
        QTest::newRow("15526-70 execution 3")
            << "15526-70"
            << "крупный"
            << "8"
            << "3"
            << "сталь" << QStringList { "0=0,8 max", "1=ф8-ф8,75", "2=7,9", "3=M8", "4=ф16,2 min", "5=13", "8=ф10,4" }
            << "Гайка 3M8 ГОСТ 15526-70"
            << "6,461";
        // A size in parentheses, "(3,5)". The marks and the mass are left empty, so `hexNuts`
        // checks only the designation for this row.
        QTest::newRow("second choice size") << "5916-70"
                                            << "крупный"
                                            << "(3,5)"
                                            << "1"
                                            << "сталь" << QStringList() << "Гайка M3,5 ГОСТ 5916-70"
                                            << "";
    }
    // The pitch is picked before the size, because the fine pitch gives a different size list.
    void hexNuts()
    {
        QFETCH(QString, standard);
        QFETCH(QString, pitch);
        QFETCH(QString, size);
        QFETCH(QString, execution);
        QFETCH(QString, material);
        QFETCH(QStringList, marks);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        pickEntry(standardList(w), standard);
        pickEntry(pitchList(w), pitch);
        // After a change to the fine pitch, the size list starts at 8, so the rows with size 8 can
        // still pick it.
        if (pitch == u"мелкий"_s)
            QCOMPARE(diameterList(w)->itemText(0), u"8"_s); // the fine list starts at 8
        pickEntry(diameterList(w), size);
        pickEntry(executionList(w), execution);
        pickEntry(materialList(w), material);
        QCOMPARE(designationResult(w)->text(), designation);
        // An empty marks column tells the test to skip both the labels and the mass.
        if (!marks.isEmpty()) {
            QCOMPARE(shownMarks(w), marks);
            QCOMPARE(massResult(w)->text(), mass);
        }
    }

    // A picture and its caption choose the group alike; each group shows
    // its lists and sketch and computes its first size.
    void groups_data()
    {
        // Each row is one group, 0 to 7. It gives the visibility of three lists, the size count,
        // the first size, the sketch index, the designation and the mass of that first size.
        QTest::addColumn<int>("group");
        // Three digits, one per list in this order, each 1 if the list is shown; "101" means the
        // standard and pitch lists are shown and the execution list is hidden.
        QTest::addColumn<QString>("shown"); // standard, execution, pitch lists
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QString>("firstSize");
        QTest::addColumn<int>("sketch");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::newRow("hexagon") << 0 << "111" << 22 << "1,6" << 0 << "Гайка M1,6 ГОСТ 5915-70"
                                 << "0,074";
        QTest::newRow("slotted") << 1 << "101" << 16 << "8" << 4 << "Гайка M8 ГОСТ 2528-73"
                                 << "5,42";
        // The collar group shows none of the three lists ("000"). Its designation names a part
        // number, "7303-0301", and its mass is "5".
        QTest::newRow("collar") << 2 << "000" << 11 << "6" << 6 << "Гайка 7303-0301 ГОСТ 8918-69"
                                << "5";
        QTest::newRow("cap") << 3 << "011" << 13 << "3" << 7 << "Гайка М3 ГОСТ 11860-85"
                             << "0,92";
        QTest::newRow("round, holes") << 4 << "000" << 29 << "8" << 9 << "Гайка M8x1 ГОСТ 6393-73"
                                      << "9,55";
        QTest::newRow("slotted round") << 5 << "010" << 49 << "6" << 10 << "Гайка M6x0,5 ГОСТ 11871-88"
                                       << "5,337";
        QTest::newRow("face slot") << 6 << "001" << 18 << "1" << 11 << "Гайка М1 ГОСТ 10657-80"
                                   << "0,033";
        QTest::newRow("wing") << 7 << "011" << 12 << "3" << 12 << "Гайка М3 ГОСТ 3032-76"
                              << "1,521";
    }
    // The group is chosen twice, once by its caption and once by its picture, and both routes must
    // give the same state.
    void groups()
    {
        QFETCH(int, group);
        QFETCH(QString, shown);
        QFETCH(int, sizes);
        QFETCH(QString, firstSize);
        QFETCH(int, sketch);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        // The caption is clicked first, and the state it leaves is kept for comparison.
        clickGroup(w, group, true);
        const QStringList byCaption = choiceState(w);
        // The test leaves for another group before clicking the picture, so the picture click is a
        // real change of group. Group 2 leaves for 5, because leaving 2 for 2 would not move.
        clickGroup(w, group == 2 ? 5 : 2);
        clickGroup(w, group);
        QCOMPARE(choiceState(w), byCaption);

        // The digits are built in the same order as the `shown` column: standard, execution,
        // pitch.
        const QString visible = QString::number(standardList(w)->isVisibleTo(w))
            + QString::number(executionList(w)->isVisibleTo(w)) + QString::number(pitchList(w)->isVisibleTo(w));
        QCOMPARE(visible, shown);
        QCOMPARE(diameterList(w)->count(), sizes);
        QCOMPARE(diameterList(w)->currentText(), firstSize);
        QVERIFY(showsSketch(w, sketch));
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
        // The first size of every group has data, so the no-data notice stays hidden.
        QVERIFY(!noDataNote(w)->isVisibleTo(w));
    }

    // Groups 1 to 7 chosen, then their standard, execution, pitch, size,
    // material and count picked as the user does.
    void otherGroups_data()
    {
        // Each row chooses a group by its picture, then picks the rest. An empty standard,
        // execution or pitch leaves that list as the group set it.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("execution");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("typedCount");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // The labels of the M8 slotted nut. Three rows share them, differing only in material or
        // count.
        const QStringList m8 = { "0=ф10,6min", "1=ф8-ф8,75", "2=9,5", "3=M8", "4=ф13,3 min", "5=12", "6=2,5", "7=6,5",
            "8=Число прорезей - 6" };
        QTest::newRow("2528-73 8") << 1 << "2528-73"
                                   << ""
                                   << "крупный"
                                   << "8"
                                   << "сталь"
                                   << "1000" << m8 << "Гайка M8 ГОСТ 2528-73"
                                   << "5,42";
        // Brass keeps every label and the designation. Only the mass moves, from 5,42 to 5,854.
        QTest::newRow("2528-73 8 brass") << 1 << "2528-73"
                                         << ""
                                         << "крупный"
                                         << "8"
                                         << "латунь"
                                         << "1000" << m8 << "Гайка M8 ГОСТ 2528-73"
                                         << "5,854";
        // The count is 1 instead of 1000: the same nut that weighs 5,42 per thousand shows 0,005.
        QTest::newRow("2528-73 8, one nut") << 1 << "2528-73"
                                            << ""
                                            << "крупный"
                                            << "8"
                                            << "сталь"
                                            << "1" << m8 << "Гайка M8 ГОСТ 2528-73"
                                            << "0,005";
        // Standard 5918-73 with execution 2 puts "2" before the thread: "Гайка 2M20 ГОСТ 5918-73".
        QTest::newRow("5918-73 castle 20") << 1 << "5918-73"
                                           << "2"
                                           << "крупный"
                                           << "20"
                                           << "сталь"
                                           << "1000"
                                           << QStringList { "0=ф28", "1=ф20-ф21,6", "2=24", "3=M20", "4=ф33 min",
                                                  "5=30", "6=4,5", "7=18", "8=Число прорезей - 6" }
                                           << "Гайка 2M20 ГОСТ 5918-73"
                                           << "79,795";
        // The collar group has no standard, execution or pitch to pick. Only the size and the
        // material are set.
        QTest::newRow("collar 6") << 2 << ""
                                  << ""
                                  << ""
                                  << "6"
                                  << "сталь"
                                  << "1000"
                                  << QStringList { "0=ф10,9", "1=М6", "2=ф11,5", "3=ф14", "4=2", "5=9", "6=10" }
                                  << "Гайка 7303-0301 ГОСТ 8918-69"
                                  << "5";
        // A cap nut with execution 2 and fine pitch gives "2М8x1". Its labels start with the
        // thread and end with the radius "R15".
        QTest::newRow("cap 2, 8 fine") << 3 << ""
                                       << "2"
                                       << "мелкий"
                                       << "8"
                                       << "сталь"
                                       << "1000"
                                       << QStringList { "0=М8x1", "1=2 min", "2=6", "3=12", "4=ф14,4 min", "5=S13",
                                              "6=R15" }
                                       << "Гайка 2М8x1 ГОСТ 11860-85"
                                       << "9,583";
        // The round nut with holes gets a fine thread, "M8x1", without any pitch being picked.
        QTest::newRow("round with holes 8")
            << 4 << ""
            << ""
            << ""
            << "8"
            << "сталь"
            << "1000" << QStringList { "0=6", "1=M8x1", "2=ф13", "3=ф3", "4=3,5", "5=ф18" } << "Гайка M8x1 ГОСТ 6393-73"
            << "9,55";
        // A slotted round nut with execution 2 writes "2 M50x1,5", with a space after the
        // execution. Label 7 is absent from its marks.
        QTest::newRow("slotted round 2, (50)")
            << 5 << ""
            << "2"
            << ""
            << "(50)"
            << "сталь"
            << "1000"
            << QStringList { "0=3,5", "1=ф61", "2=ф70", "3=M50x1,5", "4=1x45°", "5=8", "6=8", "8=Число шлицев - 6" }
            << "Гайка 2 M50x1,5 ГОСТ 11871-88"
            << "101,3";
        // Face slot, coarse pitch, size (14): the thread label 6 reads "М14" and the mass is
        // 26,47.
        QTest::newRow("face slot (14)") << 6 << ""
                                        << ""
                                        << "крупный"
                                        << "(14)"
                                        << "сталь"
                                        << "1000"
                                        << QStringList { "0=11", "1=ф24", "2=4", "3=4,1", "4=1,1x45°", "5=ф15,1",
                                               "6=М14" }
                                        << "Гайка М14 ГОСТ 10657-80"
                                        << "26,47";
        // The same size with a fine pitch changes only label 6, to "М14x1,5", and the mass, to
        // 25,9.
        QTest::newRow("face slot (14) fine")
            << 6 << ""
            << ""
            << "мелкий"
            << "(14)"
            << "сталь"
            << "1000" << QStringList { "0=11", "1=ф24", "2=4", "3=4,1", "4=1,1x45°", "5=ф15,1", "6=М14x1,5" }
            << "Гайка М14x1,5 ГОСТ 10657-80"
            << "25,9";
        // Face slot size 1 in aluminium: 0,01175 for 1000 nuts.
        QTest::newRow("face slot 1 aluminium")
            << 6 << ""
            << ""
            << "крупный"
            << "1"
            << "алюминий"
            << "1000" << QStringList { "0=1", "1=ф2,5", "2=0,4", "3=0,4", "4=0,1x45°", "5=ф1,15", "6=М1" }
            << "Гайка М1 ГОСТ 10657-80"
            << "0,01175";
        // A wing nut with execution 2 writes "2.М10x1,25", with a dot after the execution, and
        // shows all ten labels.
        QTest::newRow("wing 2, 10 fine") << 7 << ""
                                         << "2"
                                         << "мелкий"
                                         << "10"
                                         << "сталь"
                                         << "1000"
                                         << QStringList { "0=48", "1=ф15", "2=ф7", "3=R7", "4=3,4", "5=М10x1,25", "6=4",
                                                "7=22", "8=10", "9=ф18" }
                                         << "Гайка 2.М10x1,25 ГОСТ 3032-76"
                                         << "24,58";
        // A wing nut with execution 1 has no label 2, as `labelsFollowTheExecution` also checks.
        // With one nut the mass is 0,001521.
        QTest::newRow("wing 1, 3, one nut")
            << 7 << ""
            << "1"
            << "крупный"
            << "3"
            << "сталь"
            << "1" << QStringList { "0=20", "1=ф6", "3=R3", "4=1,2", "5=М3", "6=1,5", "7=8", "8=3", "9=ф7" }
            << "Гайка М3 ГОСТ 3032-76"
            << "0,001521";
    }
    // The group is clicked first, because a group choice sets the lists that the later picks then
    // change.
    void otherGroups()
    {
        QFETCH(int, group);
        QFETCH(QString, standard);
        QFETCH(QString, execution);
        QFETCH(QString, pitch);
        QFETCH(QString, size);
        QFETCH(QString, material);
        QFETCH(QString, typedCount);
        QFETCH(QStringList, marks);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        clickGroup(w, group);
        // An empty column means the list keeps what the group gave it.
        if (!standard.isEmpty())
            pickEntry(standardList(w), standard);
        if (!execution.isEmpty())
            pickEntry(executionList(w), execution);
        if (!pitch.isEmpty())
            pickEntry(pitchList(w), pitch);
        // The size is picked after the standard, the execution and the pitch, as a user would pick
        // them.
        pickEntry(diameterList(w), size);
        pickEntry(materialList(w), material);
        // The count field is edited as typed text, not set directly.
        retype(count(w), typedCount);
        QCOMPARE(shownMarks(w), marks);
        QCOMPARE(designationResult(w)->text(), designation);
        QCOMPARE(massResult(w)->text(), mass);
        QVERIFY(!noDataNote(w)->isVisibleTo(w));
    }

    // The execution list where the group and standard have executions, not
    // where they have none, whatever was shown before.
    void executionListShown()
    {
        // The visibility of the execution list depends only on the current group and standard,
        // never on what was shown or picked before.
        QWidget* w = open(kWindow);
        // The list and its caption "Исполнение" shown ("11") or hidden ("00").
        const auto shown = [&] {
            return QString::number(executionList(w)->isVisibleTo(w))
                + QString::number(executionLabel(w)->isVisibleTo(w));
        };
        // Cap nuts, group 3, have executions.
        clickGroup(w, 3);
        QCOMPARE(shown(), u"11"_s);
        // Execution 2 is picked here so the next step can show that it does not carry over into a
        // group without executions.
        pickEntry(executionList(w), u"2"_s);
        clickGroup(w, 1);
        QCOMPARE(shown(), u"00"_s);
        // The designation of group 1 has no execution prefix, although execution 2 was chosen in
        // group 3.
        QCOMPARE(designationResult(w)->text(), u"Гайка M8 ГОСТ 2528-73"_s);
        // Within group 1, standard 5918-73 has executions, and picking 2 gives "2M12".
        pickEntry(standardList(w), u"5918-73"_s);
        QCOMPARE(shown(), u"11"_s);
        pickEntry(executionList(w), u"2"_s);
        QCOMPARE(designationResult(w)->text(), u"Гайка 2M12 ГОСТ 5918-73"_s);
        // Standard 5935-73 hides the list again and drops the prefix from the designation.
        pickEntry(standardList(w), u"5935-73"_s);
        QCOMPARE(shown(), u"00"_s);
        QCOMPARE(designationResult(w)->text(), u"Гайка M8 ГОСТ 5935-73"_s);
        // With execution 2 picked in 5919-73, the group changes below must each set the visibility
        // of their own list.
        pickEntry(standardList(w), u"5919-73"_s);
        pickEntry(executionList(w), u"2"_s);
        clickGroup(w, 2);
        QCOMPARE(shown(), u"00"_s);
        clickGroup(w, 5);
        QCOMPARE(shown(), u"11"_s);
        clickGroup(w, 4);
        QCOMPARE(shown(), u"00"_s);
        clickGroup(w, 6);
        QCOMPARE(shown(), u"00"_s);
    }

    // Label 6 of the cap nuts moves with the execution; label 2 of the wing
    // nuts shows only with execution 2.
    void labelsFollowTheExecution()
    {
        // Cap nuts at size (14).
        QWidget* w = open(kWindow);
        clickGroup(w, 3);
        pickEntry(diameterList(w), u"(14)"_s);
        // In execution 1, label 6 stands at `tw(-170)` and reads "11".
        QCOMPARE(dimensionLabel(w, 6)->x(), tw(-170));
        QCOMPARE(dimensionLabel(w, 6)->text(), u"11"_s);
        QVERIFY(dimensionLabel(w, 9)->isVisibleTo(w));
        // After execution 2 is picked, the size is picked again. Label 6 moves to `tw(1125)` and
        // reads "R28", and seven labels are shown.
        pickEntry(executionList(w), u"2"_s);
        pickEntry(diameterList(w), u"(14)"_s);
        QCOMPARE(dimensionLabel(w, 6)->x(), tw(1125));
        QCOMPARE(dimensionLabel(w, 6)->text(), u"R28"_s);
        QCOMPARE(shownMarks(w).size(), 7);
        QCOMPARE(designationResult(w)->text(), u"Гайка 2М14 ГОСТ 11860-85"_s);
        // Going back to execution 1 returns label 6 to `tw(-170)` without the size being picked
        // again.
        pickEntry(executionList(w), u"1"_s);
        QCOMPARE(dimensionLabel(w, 6)->x(), tw(-170));

        // Wing nuts: label 2 is hidden in execution 1 and appears once execution 2 is picked,
        // along with the "2." prefix.
        clickGroup(w, 7);
        QVERIFY(!dimensionLabel(w, 2)->isVisibleTo(w));
        pickEntry(executionList(w), u"2"_s);
        QVERIFY(dimensionLabel(w, 2)->isVisibleTo(w));
        QCOMPARE(designationResult(w)->text(), u"Гайка 2.М4 ГОСТ 3032-76"_s);
    }

    // Slotted round nuts whose row we do not hold: what the size gives, the
    // designation and the notice, no mass.
    void slottedRoundWithoutData()
    {
        // The notice is read once and checked across several choices.
        QWidget* w = open(kWindow);
        auto* notice = noDataNote(w);
        clickGroup(w, 5);
        // Size 8 of the slotted round nuts has no data row. Only the labels that size gives are
        // shown, the mass stays empty and the notice appears.
        pickEntry(diameterList(w), u"8"_s);
        QVERIFY(notice->isVisibleTo(w));
        QCOMPARE(shownMarks(w), QStringList({ "0=1,5", "3=M8x1", "4=0,6x45°", "5=6", "6=4", "8=Число шлицев - 4" }));
        QCOMPARE(designationResult(w)->text(), u"Гайка M8x1 ГОСТ 11871-88"_s);
        QVERIFY(massResult(w)->text().isEmpty());
        // Size 45 has data, so the notice goes and the mass 151,1 is shown.
        pickEntry(diameterList(w), u"45"_s);
        QVERIFY(!notice->isVisibleTo(w));
        QCOMPARE(massResult(w)->text(), u"151,1"_s);
        // Changing to group 6 also hides the notice.
        clickGroup(w, 6);
        QVERIFY(!notice->isVisibleTo(w));
    }

    // Groups 3 and 6 start coarse; 0, 1 and 7 keep the pitch chosen.
    void pitchAcrossGroups()
    {
        // The fine pitch is chosen in the opening group 0.
        QWidget* w = open(kWindow);
        pickEntry(pitchList(w), u"мелкий"_s);
        // Group 7 keeps the fine pitch, and its fine size list holds 8 sizes, against 12 coarse
        // sizes in the "wing" row of `groups`.
        clickGroup(w, 7);
        QCOMPARE(pitchList(w)->currentText(), u"мелкий"_s);
        QCOMPARE(diameterList(w)->count(), 8);
        clickGroup(w, 1);
        QCOMPARE(pitchList(w)->currentText(), u"мелкий"_s);
        // Group 3 goes back to coarse whatever was chosen before.
        clickGroup(w, 3);
        QCOMPARE(pitchList(w)->currentText(), u"крупный"_s);
        // Fine is picked again so that group 6 is seen to reset it as well.
        pickEntry(pitchList(w), u"мелкий"_s);
        clickGroup(w, 6);
        QCOMPARE(pitchList(w)->currentText(), u"крупный"_s);
    }

    // A size of the standard whose row is not held: the size's own labels,
    // the designation and the red notice, no mass; a held size takes the
    // notice away again.
    void sizeWithoutData()
    {
        // The notice is read once and checked after each size.
        QWidget* w = open(kWindow);
        auto* notice = noDataNote(w);
        // Size 10 of 2524-70 has no row. Only labels 1, 3 and 5 show, the designation is still
        // written and the mass is empty.
        pickEntry(standardList(w), u"2524-70"_s);
        pickEntry(diameterList(w), u"10"_s);
        QVERIFY(notice->isVisibleTo(w));
        QCOMPARE(notice->text(), u"нет данных для этого размера"_s);
        QCOMPARE(shownMarks(w), QStringList({ "1=ф10-ф10,8", "3=M10", "5=14" }));
        QCOMPARE(designationResult(w)->text(), u"Гайка M10 ГОСТ 2524-70"_s);
        QVERIFY(massResult(w)->text().isEmpty());
        // Size 8 of the same standard has a row, so the notice goes and the mass 4,07 is shown.
        pickEntry(diameterList(w), u"8"_s);
        QVERIFY(!notice->isVisibleTo(w));
        QCOMPARE(massResult(w)->text(), u"4,07"_s);
    }

    // The count and the density as typed or pasted; the 1000 nuts M1,6 of
    // the opening weigh 0,074 kg in steel.
    void countAndDensity_data()
    {
        // "count" edits the count field. "density" edits the text of the material list, which
        // takes a number in place of a material name.
        QTest::addColumn<QString>("field"); // count or density
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");
        // A count of 0 gives a mass of 0, not an empty field.
        QTest::newRow("count 0") << "count" << false << "0"
                                 << "0";
        // 2000 nuts double the 0,074 of the opening to 0,148.
        QTest::newRow("count 2000") << "count" << false << "2000"
                                    << "0,148";
        // An empty count leaves the mass empty.
        QTest::newRow("empty count") << "count" << false << ""
                                     << "";
        // The typed keys "x" and "-" are dropped, so "1x0-00" arrives as 1000 and the mass stays
        // 0,074.
        QTest::newRow("letters kept out of the count") << "count" << false << "1x0-00"
                                                       << "0,074";
        // Pasting "-5" empties the mass.
        QTest::newRow("pasted negative count") << "count" << true << "-5"
                                               << "";
        // The expected mass scales 0,074 by 8.9/7.85 and is written with three decimals and a
        // comma: 0.6586/7.85 ≈ 0.0839, shown as "0,084".
        QTest::newRow("density 8,9") << "density" << false << "8,9"
                                     << QString::number(0.074 * 8.9 / 7.85, 'f', 3).replace('.', ',');
        QTest::newRow("pasted negative density") << "density" << true << "-2"
                                                 << "";
        // "1,2,3" reads as no number, and the mass is left empty.
        QTest::newRow("pasted density no number") << "density" << true << "1,2,3"
                                                  << "";
    }
    void countAndDensity()
    {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        QFETCH(QString, mass);
        QWidget* w = open(kWindow);
        // For density, the target is the line edit inside the material list, which is where pasted
        // text goes.
        QLineEdit* target = field == u"count"_s ? count(w) : materialList(w)->lineEdit();
        if (pasted)
            testing_support::pasteText(target, text);
        else
            retype(field == u"count"_s ? static_cast<QWidget*>(target) : materialList(w), text);
        QCOMPARE(massResult(w)->text(), mass);
        // Neither the count nor the density changes the designation.
        QCOMPARE(designationResult(w)->text(), u"Гайка M1,6 ГОСТ 5915-70"_s);
    }

    // A standard, execution or size text edited to no entry leaves no
    // result computed for another one.
    void textsThatAreNoEntry_data()
    {
        // Each row chooses a group and picks a size that has a mass. The test then cuts the last
        // character from one list's text.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("size");
        QTest::newRow("hexagon standard") << 0 << "standardList" << "8";
        QTest::newRow("hexagon size") << 0 << "diameterList" << "8";
        QTest::newRow("slotted standard") << 1 << "standardList" << "(14)";
        QTest::newRow("slotted size") << 1 << "diameterList" << "12";
        QTest::newRow("cap execution") << 3 << "executionList" << "10";
        QTest::newRow("cap size") << 3 << "diameterList" << "(14)";
        QTest::newRow("slotted round execution") << 5 << "executionList" << "(50)";
        QTest::newRow("face slot size") << 6 << "diameterList" << "1,6";
        QTest::newRow("wing execution") << 7 << "executionList" << "8";
    }
    // Results must clear when a list's text matches none of its entries, rather than stay computed
    // from the last entry picked.
    void textsThatAreNoEntry()
    {
        QFETCH(int, group);
        QFETCH(QString, list);
        QFETCH(QString, size);
        QWidget* w = open(kWindow);
        clickGroup(w, group);
        // The mass must first be filled, so that an empty mass afterwards comes from the edit.
        pickEntry(diameterList(w), size);
        QVERIFY(!massResult(w)->text().isEmpty());
        // End then Backspace removes the text's last character; for example, "(14)" becomes "(14"
        // and "8" becomes empty.
        QTest::keyClick(listNamed(w, list), Qt::Key_End);
        QTest::keyClick(listNamed(w, list), Qt::Key_Backspace);
        // The mass, the designation and every label are cleared. The no-data notice stays hidden,
        // so a text with no entry is not reported as a size without data.
        QVERIFY(massResult(w)->text().isEmpty());
        QVERIFY(designationResult(w)->text().isEmpty());
        QVERIFY(shownMarks(w).isEmpty());
        QVERIFY(!noDataNote(w)->isVisibleTo(w));
    }

    // A page that went into a file is reported with the file, never as sent
    // to the printer (no printer here); the window looks as before
    // whatever came of it, the standard list hidden again in group 2.
    void printing_data()
    {
        // The outcome steers the print hook set in `printing`.
        QTest::addColumn<QString>("outcome");
        // %1 stands for the file.
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "cancelled" << "печать отменена: эскиз не напечатан";
        // The "failed" row aims at a file inside a directory that does not exist, so writing it
        // fails.
        QTest::newRow("file cannot be written") << "failed" << "не удалось записать эскиз в файл %1";
        QTest::newRow("written into a file") << "printed" << "эскиз записан в файл %1";
        QTest::newRow("no printer at all") << "no printer" << "эскиз не напечатан: нет доступного принтера";
    }
    // Printing is run through a hook in place of the print dialog, and the test then checks the
    // single message, the file and the window.
    void printing()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        // The temporary directory and anything written into it are removed when the test returns.
        QTemporaryDir dir;
        const QString file = outcome == u"failed"_s ? dir.path() + u"/none/sketch.pdf"_s
                                                                 : dir.path() + u"/sketch.pdf"_s;
        // The hook returns whether the dialog was accepted. For "no printer" it accepts without
        // touching the printer, so no PDF file is set.
        setPrintDialogHook([&](QPrinter& printer) {
            // "Print" pressed on the system's printer, of which there is none.
            if (outcome == u"no printer"_s)
                return true;
            // Every other outcome sends the page to a PDF file at `file`.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            // Returning false stands for the dialog being cancelled.
            return outcome != u"cancelled"_s;
        });
        QWidget* w = open(kWindow);
        // Group 2 is chosen because its standard list is hidden ("000" in `groups`). The last
        // check can then see that the list is hidden again after printing.
        clickGroup(w, 2);
        const QStringList before = choiceState(w);
        const QPoint designationAt = designationResult(w)->pos();
        // Messages from opening the window are dropped, so exactly the print's one message
        // remains.
        testing_support::takeMessages();
        click(printButton(w));
        const QList<ShownMessage> messages = testing_support::takeMessages();
        QCOMPARE(messages.size(), 1);
        // `%1` is replaced with the file path. Rows without `%1` keep their text unchanged.
        QCOMPARE(messages[0].text, message.arg(file));
        // Only a printed outcome leaves a non-empty file; QFile reports a size of 0 for a file
        // that does not exist.
        QCOMPARE(QFile(file).size() > 0, outcome == u"printed"_s);
        // The choices, the results and the position of the designation are as before printing.
        QCOMPARE(choiceState(w), before);
        QCOMPARE(designationResult(w)->pos(), designationAt);
        for (const QWidget* shown : { static_cast<QWidget*>(groupPanel(w)), static_cast<QWidget*>(topmostPin(w)), static_cast<QWidget*>(printButton(w)) })
            QVERIFY(shown->isVisibleTo(w));
        QVERIFY(!standardList(w)->isVisibleTo(w));
        // The window background must still be (250, 255, 250) after printing.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(250, 255, 250));
    }
};

} // namespace nuts_window_test

using nuts_window_test::NutsWindowTest;
// Builds the test program's entry point over `NutsWindowTest`. The moc include below supplies the
// Q_OBJECT code for a class declared in this .cpp file.
LARBEN_TEST_MAIN(NutsWindowTest)
#include "test_nuts_window.moc"
