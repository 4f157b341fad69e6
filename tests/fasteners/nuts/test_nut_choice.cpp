/*
 * Checks the nuts window's choice logic without any widget. Each test builds a NutsChoice from
 * nutsOpening and the choose functions, then compares the lists, selections, visibility flags,
 * sketch number and title with what the window should show. run replays a short event string in
 * order, so each choice starts from whatever the earlier ones left. That lets a row show how a
 * group, standard, execution or pitch resets or keeps the diameter. Each data-driven slot pairs a
 * _data table with a checker that fetches the columns by name, and the values in every row follow
 * the order the columns were added.
 */
#include "fasteners/nuts/nut_choice.h"
#include "fasteners/nuts/nut_compute.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the user's choices from the opened window: "g3" picks group 3, "s2"
// standard 2, "e1" execution 1, "p1" the pitch "мелкий", "d5" the sixth
// diameter.
NutsChoice run(const QString& events)
{
    // Every replay starts from the opening state, so a row's events are its whole history; an
    // empty string returns the opening choice untouched.
    NutsChoice c = nutsOpening();
    // SkipEmptyParts drops empty pieces, so "" gives no events and " g8", an empty prefix plus a
    // space and an event, still gives the single event g8.
    for (const QString& event : events.split(u' ', Qt::SkipEmptyParts)) {
        // The number is whatever follows the letter: "s12" gives 12. toInt yields 0 for an empty
        // or non-numeric tail, so a bare "g" means group 0.
        const int n = event.mid(1).toInt();
        switch (event.at(0).unicode()) {
        case u'g':
            // A picture that is none of the eight chooses nothing.
            if (const std::optional<NutGroup> group = nutGroupAt(n))
                c = chooseNutGroup(c, *group);
            break;
        case u's':
            c = chooseNutStandard(c, n);
            break;
        case u'e':
            c = chooseNutExecution(c, n);
            break;
        case u'p':
            // A position out of the pitch list chooses nothing.
            if (const std::optional<NutPitch> pitch = nutPitchAt(n))
                c = chooseNutPitch(c, *pitch);
            break;
        case u'd':
            // The diameter index is set directly, with no range check and no call into the choice
            // logic; a later choice can still replace it.
            c.diameter = n;
            break;
        default:
            // An unknown letter aborts the run, so a typo in a table fails loudly instead of
            // passing as a choice that changed nothing.
            qFatal("unknown event %s", qPrintable(event));
        }
    }
    return c;
}

// Returns the item at index, or an empty string for a position outside the list such as -1, so a
// bad index fails the comparison instead of crashing the test.
QString selected(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

// The execution list as the window shows it: its items, or "-" when hidden.
QString executionsShown(const NutsChoice& c) { return c.executionShown ? c.executions.join(u',') : u"-"_s; }

} // namespace

// Each private slot runs as a test function; a slot ending in _data supplies the rows for the slot
// of the same name.
class NutChoiceTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the opening state the other tests build on. It expects the Hex group, standard index 2
    // (5915-70, the same one the event "s2" picks), executions 1 to 3 with the first selected, the
    // coarse pitch, and the first of 22 diameters.
    void opening()
    {
        const NutsChoice c = nutsOpening();
        QCOMPARE(c.group, NutGroup::Hex);
        QCOMPARE(c.standards.size(), 13);
        QCOMPARE(selected(c.standards, c.standard), u"5915-70"_s);
        QVERIFY(c.standardShown);
        QCOMPARE(executionsShown(c), u"1,2,3"_s);
        QCOMPARE(c.execution, 0);
        // The pitch is held as a NutPitch; nutPitchPlace turns it into its position in nutPitches,
        // so its text can be read through selected.
        QCOMPARE(selected(nutPitches(), nutPitchPlace(c.pitch)), u"крупный"_s);
        QVERIFY(c.pitchShown);
        QCOMPARE(c.diameters.size(), 22);
        QCOMPARE(selected(c.diameters, c.diameter), u"1,6"_s);
        QCOMPARE(c.sketch, 0);
        QCOMPARE(c.title, u"Гайки шестигранные класса точности В"_s);
    }

    // Every diameter list, from its first item selected.
    void diameterLists_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("absent"); // a size the list must not offer
        // Each row replays its events, then gives the list size, its first and last item, and one
        // size the list must leave out. "s2" alone gives back the opening list, which is why its
        // 22 items and first item 1,6 match the opening test.
        QTest::newRow("5915-70 coarse") << "s2" << 22 << "1,6"
                                        << "48"
                                        << "(1,4)";
        QTest::newRow("5915-70 fine from 8") << "s2 p1" << 14 << "8"
                                             << "48"
                                             << "6";
        QTest::newRow("5916-70 coarse") << "s3" << 24 << "(1)"
                                        << "48"
                                        << "";
        QTest::newRow("5927-70 coarse") << "s4" << 24 << "(1)"
                                        << "48"
                                        << "";
        QTest::newRow("5929-70 coarse") << "s5" << 24 << "(1)"
                                        << "48"
                                        << "";
        QTest::newRow("5929-70 fine") << "s5 p1" << 14 << "8"
                                      << "48"
                                      << "(1)";
        QTest::newRow("2524-70 the base list") << "s0" << 14 << "8"
                                               << "48"
                                               << "6";
        QTest::newRow("15522-70 fine") << "s8 p1" << 14 << "8"
                                       << "48"
                                       << "";
        QTest::newRow("15523-70 coarse") << "s9" << 18 << "3"
                                         << "48"
                                         << "2,5";
        QTest::newRow("15524-70 coarse") << "s10" << 18 << "3"
                                         << "48"
                                         << "";
        QTest::newRow("15526-70 coarse") << "s12" << 18 << "3"
                                         << "48"
                                         << "";
        QTest::newRow("2528-73 coarse") << "g1" << 16 << "8"
                                        << "48"
                                        << "6";
        QTest::newRow("5918-73 coarse") << "g1 s1" << 19 << "4"
                                        << "48"
                                        << "";
        QTest::newRow("5919-73 coarse") << "g1 s2" << 17 << "6"
                                        << "48"
                                        << "5";
        QTest::newRow("5933-73 fine") << "g1 s4 p1" << 16 << "8"
                                      << "48"
                                      << "6";
        // These rows open another group first: "g1 s1 e1" picks group 1, its standard 1 and
        // execution index 1, and the row expects the same 14-item list whatever standard or pitch
        // follows.
        QTest::newRow("castle nuts, any standard and pitch") << "g1 s1 e1" << 14 << "12"
                                                             << "48"
                                                             << "10";
        QTest::newRow("castle nuts keep their list on a pitch") << "g1 s3 e1 p1" << 14 << "12"
                                                                << "48"
                                                                << "";
        QTest::newRow("collar nuts") << "g2" << 11 << "6"
                                     << "48"
                                     << "(14)";
        QTest::newRow("cap nuts, coarse, execution 1") << "g3" << 13 << "3"
                                                       << "24"
                                                       << "";
        QTest::newRow("cap nuts, coarse, execution 2") << "g3 e1" << 12 << "4"
                                                       << "24"
                                                       << "3";
        QTest::newRow("cap nuts, fine") << "g3 p1" << 9 << "8"
                                        << "24"
                                        << "6";
        QTest::newRow("round nuts with holes") << "g4" << 29 << "8"
                                               << "100"
                                               << "(14)";
        // The longest list in the table: 49 sizes from 6 to 200, and "50" is not one of them.
        QTest::newRow("slotted round nuts") << "g5" << 49 << "6"
                                            << "200"
                                            << "50";
        QTest::newRow("face-slot round nuts, coarse") << "g6" << 18 << "1"
                                                      << "20"
                                                      << "";
        QTest::newRow("face-slot round nuts, fine") << "g6 p1" << 7 << "8"
                                                    << "20"
                                                    << "6";
        QTest::newRow("wing nuts, coarse, execution 1") << "g7" << 12 << "3"
                                                        << "24"
                                                        << "(22)";
        QTest::newRow("wing nuts, coarse, execution 2") << "g7 e1" << 11 << "4"
                                                        << "24"
                                                        << "(22)";
        QTest::newRow("wing nuts, fine") << "g7 p1" << 8 << "8"
                                         << "24"
                                         << "(22)";
    }
    void diameterLists()
    {
        QFETCH(QString, events);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, absent);
        const NutsChoice c = run(events);
        QCOMPARE(c.diameters.size(), count);
        // removeDuplicates returns how many items it dropped, so 0 proves each size appears once.
        // It works on a copy, so c.diameters stays intact for the checks below.
        QStringList distinct = c.diameters;
        QCOMPARE(distinct.removeDuplicates(), 0);
        // No row here picks a diameter, so each list must come up with its first item selected.
        QCOMPARE(c.diameter, 0);
        QCOMPARE(c.diameters.first(), first);
        QCOMPARE(c.diameters.last(), last);
        // An empty absent column means there is nothing to exclude, and the check is skipped.
        if (!absent.isEmpty())
            QVERIFY(!c.diameters.contains(absent));
    }

    // What a group's picture (or its caption) shows, whatever was chosen
    // before.
    void groupChoice_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("standard"); // "-": no standard list
        QTest::addColumn<QString>("executions"); // "-": hidden
        QTest::addColumn<bool>("pitchShown");
        QTest::addColumn<int>("sketch");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("title");
        // Rows with an empty before start from the opening choice. The others choose something
        // first, to show that the group's defaults replace it: after "s12 e2", group 0 still gives
        // 5915-70, execution 1 and 1,6.
        QTest::newRow("0 after group 5") << "g5" << 0 << "5915-70"
                                         << "1,2,3" << true << 0 << "1,6"
                                         << "Гайки шестигранные класса точности В";
        QTest::newRow("0 after another standard") << "s12 e2" << 0 << "5915-70"
                                                  << "1,2,3" << true << 0 << "1,6"
                                                  << "Гайки шестигранные класса точности В";
        QTest::newRow("1") << "" << 1 << "2528-73"
                           << "-" << true << 4 << "8"
                           << "Гайки шестигранные прорезные с уменьшенным размером ''под ключ'' класса точности А";
        QTest::newRow("1 after castle nuts") << "g1 s1 e1" << 1 << "2528-73"
                                             << "-" << true << 4 << "8"
                                             << "Гайки шестигранные прорезные с уменьшенным размером ''под ключ'' "
                                                "класса точности А";
        // Group 2 has no standard list and hides both its executions and its pitch. Its "-"
        // columns are checked against the flags, not against list items.
        QTest::newRow("2") << "" << 2 << "-"
                           << "-" << false << 6 << "6"
                           << "Гайки шестигранные с буртиком";
        QTest::newRow("3") << "" << 3 << "-"
                           << "1,2" << true << 7 << "3"
                           << "Гайки колпачковые класса точности А";
        QTest::newRow("4") << "" << 4 << "-"
                           << "-" << false << 9 << "8"
                           << "Гайки круглые с отверстиями на торце ''под ключ'' класса точности А";
        QTest::newRow("5") << "" << 5 << "-"
                           << "1,2" << false << 10 << "6"
                           << "Гайки круглые шлицевые класса точности А";
        QTest::newRow("6") << "" << 6 << "-"
                           << "-" << true << 11 << "1"
                           << "Гайки круглые со шлицом на торце класса точности В";
        QTest::newRow("7") << "" << 7 << "-"
                           << "1,2" << true << 12 << "3"
                           << "Гайки-барашки";
        QTest::newRow("7 after cap nuts of execution 2") << "g3 e1" << 7 << "-"
                                                         << "1,2" << true << 12 << "3"
                                                         << "Гайки-барашки";
    }
    void groupChoice()
    {
        QFETCH(QString, before);
        QFETCH(int, group);
        QFETCH(QString, standard);
        QFETCH(QString, executions);
        QFETCH(bool, pitchShown);
        QFETCH(int, sketch);
        QFETCH(QString, diameter);
        QFETCH(QString, title);
        // nutGroupAt is dereferenced without a check, so every row's group must be one of 0 to 7;
        // group 8 gives no group, as choicesOutsideTheLists shows.
        const NutsChoice c = chooseNutGroup(run(before), *nutGroupAt(group));
        QCOMPARE(c.group, *nutGroupAt(group));
        // One column covers both cases: "-" requires the standard list to be hidden, and any other
        // text must match the selected standard.
        QCOMPARE(c.standardShown, standard != u"-");
        QCOMPARE(c.standardShown ? selected(c.standards, c.standard) : u"-"_s, standard);
        QCOMPARE(executionsShown(c), executions);
        // The execution index is compared only while its list is shown, since a hidden list's
        // selection is not part of what the window shows.
        if (c.executionShown)
            QCOMPARE(c.execution, 0);
        QCOMPARE(c.pitchShown, pitchShown);
        QCOMPARE(c.sketch, sketch);
        QCOMPARE(selected(c.diameters, c.diameter), diameter);
        QCOMPARE(c.title, title);
    }

    // Groups 3 and 6 start coarse; the others keep the pitch chosen before.
    void pitchAcrossGroups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<QString>("diameter");
        // Each row picks the fine pitch and then the group. Groups 3 and 6 fall back to coarse,
        // with diameters 3 and 1; groups 0, 1 and 7 keep fine and start at 8.
        QTest::newRow("0 keeps fine") << 0 << 1 << "8";
        QTest::newRow("1 keeps fine") << 1 << 1 << "8";
        QTest::newRow("3 back to coarse") << 3 << 0 << "3";
        QTest::newRow("6 back to coarse") << 6 << 0 << "1";
        QTest::newRow("7 keeps fine") << 7 << 1 << "8";
    }
    void pitchAcrossGroups()
    {
        QFETCH(int, group);
        QFETCH(int, pitch);
        QFETCH(QString, diameter);
        // arg fills %1, so group 3 gives the events "p1 g3".
        const NutsChoice c = run(u"p1 g%1"_s.arg(group));
        QCOMPARE(nutPitchPlace(c.pitch), pitch);
        // Only groups whose pitch list shows are listed; groupChoice has groups 2, 4 and 5 hide
        // it.
        QVERIFY(c.pitchShown);
        QCOMPARE(selected(c.diameters, c.diameter), diameter);
    }

    // Sketches, executions and which choices keep the chosen diameter.
    void choices_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("sketch");
        QTest::addColumn<QString>("executions"); // "-": hidden
        QTest::addColumn<int>("execution");
        QTest::addColumn<QString>("diameter");
        // A row picks a diameter by index and then another choice. An expected diameter other than
        // the list's first item shows the choice kept it; the first item shows it was reset.
        QTest::newRow("5915-70 execution 2") << "d8 e1" << 1 << "1,2,3" << 1 << "8";
        QTest::newRow("5915-70 execution 3 keeps the diameter") << "d8 e2" << 2 << "1,2,3" << 2 << "8";
        // "d10 e2 p1" ends on execution index 0 and on 8, the first item of the fine list, so a
        // pitch change resets both the execution and the diameter.
        QTest::newRow("5915-70 execution 3, then a pitch: execution 1 and the list anew")
            << "d10 e2 p1" << 0 << "1,2,3" << 0 << "8";
        // A diameter chosen after the execution is simply kept: "e2 d3" stays on execution index 2
        // and selects item 3.
        QTest::newRow("5915-70 execution 3, then a diameter") << "e2 d3" << 2 << "1,2,3" << 2 << "3";
        QTest::newRow("5916-70 execution 2") << "s3 e1" << 1 << "1,2" << 1 << "(1)";
        QTest::newRow("15523-70 execution 2") << "s9 e1" << 2 << "1,2" << 1 << "3";
        QTest::newRow("15524-70 execution 2") << "s10 e1" << 2 << "1,2" << 1 << "3";
        QTest::newRow("15525-70 execution 2") << "s11 e1" << 1 << "1,2" << 1 << "8";
        QTest::newRow("15526-70 execution 3 keeps the diameter") << "s12 d4 e2" << 3 << "1,2,3" << 2 << "8";
        // Standard index 0 (2524-70) has no executions; the list is hidden and its index stays 0.
        QTest::newRow("2524-70: no executions") << "s0" << 0 << "-" << 0 << "8";
        QTest::newRow("2524-70, then 5916-70: two executions") << "s0 s3" << 0 << "1,2" << 0 << "(1)";
        QTest::newRow("a standard goes back to execution 1") << "s12 e2 s2" << 0 << "1,2,3" << 0 << "1,6";
        QTest::newRow("5918-73 shows its executions") << "g1 s1" << 4 << "1,2" << 0 << "4";
        QTest::newRow("5918-73 castle nuts") << "g1 s1 e1" << 5 << "1,2" << 1 << "12";
        QTest::newRow("castle nuts back to slotted") << "g1 s1 e1 e0" << 4 << "1,2" << 0 << "4";
        QTest::newRow("another standard after castle nuts") << "g1 s1 e1 s5" << 4 << "-" << 0 << "8";
        QTest::newRow("cap nuts execution 2") << "g3 e1" << 8 << "1,2" << 1 << "4";
        QTest::newRow("wing nuts execution 2") << "g7 e1" << 13 << "1,2" << 1 << "4";
        QTest::newRow("slotted round nuts execution 2 keeps the diameter") << "g5 d7 e1" << 10 << "1,2" << 1 << "20";
    }
    void choices()
    {
        QFETCH(QString, events);
        QFETCH(int, sketch);
        QFETCH(QString, executions);
        QFETCH(int, execution);
        QFETCH(QString, diameter);
        const NutsChoice c = run(events);
        QCOMPARE(c.sketch, sketch);
        QCOMPARE(executionsShown(c), executions);
        // The execution is compared even when its list is hidden, so a hidden list must leave it
        // at 0, as the 2524-70 rows expect.
        QCOMPARE(c.execution, execution);
        QCOMPARE(selected(c.diameters, c.diameter), diameter);
    }

    // Choices a list cannot offer change nothing.
    void choicesOutsideTheLists_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QChar>("kind");
        QTest::addColumn<int>("index");
        // Each row picks one place past its list's end (group 8, standard 13 of 13, execution 3,
        // pitch 2), or a standard in group 2, which has no list.
        QTest::newRow("group 8") << "" << QChar(u'g') << 8;
        QTest::newRow("standard 13 of 13") << "" << QChar(u's') << 13;
        QTest::newRow("execution 3 of three") << "" << QChar(u'e') << 3;
        QTest::newRow("pitch 2 of two") << "" << QChar(u'p') << 2;
        QTest::newRow("a standard where the group has none") << "g2" << QChar(u's') << 0;
    }
    void choicesOutsideTheLists()
    {
        QFETCH(QString, before);
        QFETCH(QChar, kind);
        QFETCH(int, index);
        // a is the state before the extra event and b the state after it, so any field that
        // differs shows the out-of-range choice was acted on.
        const NutsChoice a = run(before);
        const NutsChoice b = run(before + u' ' + kind + QString::number(index));
        QCOMPARE(b.group, a.group);
        QCOMPARE(b.standard, a.standard);
        QCOMPARE(b.execution, a.execution);
        QCOMPARE(b.pitch, a.pitch);
        QCOMPARE(b.diameters, a.diameters);
        QCOMPARE(b.sketch, a.sketch);
    }

    // A label the group's placing does not list keeps its place.
    void labelPlaces()
    {
        const NutLabelPlaces round = nutLabelPlaces(NutGroup::RoundHoles);
        // Label 3 of this group's placing must sit at 2960,1995.
        QCOMPARE(round[3], QPoint(2960, 1995));
        // Every entry from 6 up to kNutLabels must test false, which is how the placing leaves a
        // label it does not list.
        for (int i = 6; i < kNutLabels; ++i)
            QVERIFY(!round[i]);
    }
};

LARBEN_TEST_MAIN(NutChoiceTest)
#include "test_nut_choice.moc"
