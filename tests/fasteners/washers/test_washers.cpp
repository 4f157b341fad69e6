// The washers computation: the grade table, the lists each choice leaves,
// and the standards' labels, designations and masses against the standards'
// tables and masses worked out by hand from D, d1 and s.
#include "common/input_helpers.h"
#include "fasteners/washers/washer_grades.h"
#include "fasteners/washers/washers.h"
#include "tests/fasteners/washers/washer_inputs.h"
#include "tests/support/test_core.h"

#include <QRegularExpression>
#include <QSet>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Runs the user's choices from the opened window: "s1" picks standard 1,
// "e1" execution "2", "c1" the second class, "t0" the first type, "d5" the
// sixth size.
WashersChoice run(const QString& events)
{
    // Each event is applied to the choice the previous one returned, so order matters: a standard
    // event rebuilds the lists, and later class, type or size events index into the lists it left.
    // Every run starts from the same opened window that the opening slot checks.
    WashersChoice c = washersOpening();
    for (const QString& event : events.split(u' ', Qt::SkipEmptyParts)) {
        // The text after the event's letter is the list position, so "s10" gives 10; toInt yields
        // 0 for text that is not a number.
        const int n = event.mid(1).toInt();
        switch (event.at(0).unicode()) {
        case u's':
            // washerStandardAt gives an empty optional outside 0 to kWasherStandards − 1, so an
            // "s" event must name a picture that exists before it is dereferenced.
            c = chooseWasherStandard(c, *washerStandardAt(n));
            break;
        case u'e':
            c = chooseWasherExecution(c, n);
            break;
        case u'c':
            c = chooseWasherClass(c, n);
            break;
        case u't':
            c = chooseWasherType(c, n);
            break;
        case u'd':
            c = chooseWasherSize(c, n);
            break;
        default:
            // A letter other than s, e, c, t or d aborts the whole run instead of being skipped,
            // so a mistyped row cannot silently test the opened window.
            qFatal("unknown event %s", qPrintable(event));
        }
    }
    return c;
}

using washer_test::inputOf;

// Builds an input for the plain standard directly, without going through the window's lists, so a
// row can give a size, execution or class the lists would never offer; the failure rows rely on
// this. Grade "08" and 1000 pieces are the values the opened window shows.
WashersInput plain(const QString& size, WasherExecution execution, const QString& accuracy,
    const QString& grade = u"08"_s, const QString& count = u"1000"_s)
{
    WashersInput in;
    in.standard = WasherStandard::Plain;
    in.size = size;
    in.execution = execution;
    // The class arrives as text and goes through the same name lookup the window uses, so text
    // that names no class leaves accuracy empty.
    in.accuracy = washerClassNamed(accuracy);
    in.grade = grade;
    in.count = count;
    return in;
}

WashersInput ring(
    WasherStandard standard, const QString& size, const QString& accuracy, const QString& count = u"1000"_s)
{
    // Reduced and enlarged rings reuse the plain setup with execution "1" and swap only the
    // standard; a row that needs another execution sets it afterwards.
    WashersInput in = plain(size, WasherExecution::First, accuracy, u"08"_s, count);
    in.standard = standard;
    return in;
}

// The input after the choices, the size picked from its list, then the
// choices made after it, the grade and the count.
WashersInput pick(const QString& events, const QString& size, const QString& after = QString(),
    const QString& grade = QString(), const QString& count = u"1000"_s)
{
    // The size is found by its text, so a row names a size as the list shows it, with brackets and
    // ranges, and stays right if the list's order changes.
    WashersChoice c = run(events);
    c = chooseWasherSize(c, int(c.sizes.indexOf(size)));
    // Events after the size are replayed on the choice that already holds it: a leading 'e' picks
    // an execution, and any other letter picks a type. This order matters because a size choice
    // can hide the execution list, as the spring rows show.
    for (const QString& event : after.split(u' ', Qt::SkipEmptyParts))
        c = event.startsWith(u'e') ? chooseWasherExecution(c, event.mid(1).toInt())
                                   : chooseWasherType(c, event.mid(1).toInt());
    // An empty grade keeps the grade the lists already selected, which is the first entry of the
    // standard's list.
    if (!grade.isEmpty())
        c.grade = int(c.grades.indexOf(grade));
    // inputOf turns the window's positions into the texts computeWashers reads, and passes the
    // count as typed.
    return inputOf(c, count);
}

// "i=caption" of every label shown.
QStringList shownLabels(const WashersOutcome& out)
{
    // Only shown labels are listed, in index order, so a row's expected list also asserts that
    // every other label is hidden. For example, a plain washer of execution "1" gives {"0=ф20",
    // "1=ф10,5", "2=2"} and nothing at index 3.
    QStringList shown;
    for (int i = 0; i < kWasherLabels; ++i) {
        if (out.shown[std::size_t(i)])
            shown << u"%1=%2"_s.arg(i).arg(out.labels[std::size_t(i)]);
    }
    return shown;
}

} // namespace

// Registering both types lets them travel in QTest data columns; addColumn and QFETCH need this
// for WashersInput rows and WashersFailure values.
Q_DECLARE_METATYPE(WashersInput)
Q_DECLARE_METATYPE(WashersFailure)

namespace {

// Compares the outcome of the row's input with the row.
void compareOutcome()
{
    // QFETCH reads the current row of whichever slot is running, so rings and otherStandards share
    // this body. A failing QCOMPARE returns from here, and because each of those slots does
    // nothing else, that ends the row.
    QFETCH(WashersInput, input);
    QFETCH(int, sketch);
    QFETCH(QStringList, labels);
    QFETCH(QString, designation);
    QFETCH(QString, mass);
    const WashersOutcome out = computeWashers(input);
    // All rows sent here are expected to compute fully; partial results are covered by the
    // failures slot.
    QCOMPARE(out.failure, WashersFailure::None);
    QCOMPARE(out.sketch, sketch);
    QCOMPARE(shownLabels(out), labels);
    QCOMPARE(out.designation, designation);
    QCOMPARE(out.mass, mass);
}

} // namespace

// Each slot that has a _data twin runs once per row of that table; the others check single cases.
class WashersTest : public QObject {
    Q_OBJECT
private slots:
    // A few grades of each family and texts that name no grade (steel, no
    // code); the lists' grades as a whole are checked below.
    void grades_data()
    {
        // Density is compared exactly as a double, so each value must equal the table's literal.
        // 7.85 is also the answer for every text the table does not know.
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("density");
        QTest::addColumn<QString>("code");
        QTest::newRow("steel 08") << u"08"_s << 7.85 << u"01.08"_s;
        // The lookup is by exact text: "12X18H10T" in Latin letters has code 21, while the
        // same-looking Cyrillic spelling below falls back to steel density with no code. A prefix
        // such as "Л6" of "Л63" also falls back.
        QTest::newRow("stainless 12X18H10T, Latin letters") << u"12X18H10T"_s << 7.9 << u"21"_s;
        QTest::newRow("brass Л63") << u"Л63"_s << 8.4 << u"32.Л63"_s;
        QTest::newRow("bronze БрАМц9-2") << u"БрАМц9-2"_s << 7.6 << u"34"_s;
        QTest::newRow("copper М3") << u"М3"_s << 8.94 << u"38"_s;
        QTest::newRow("aluminium Д1") << u"Д1"_s << 2.79 << u"35"_s;
        QTest::newRow("spring steel 65Г, no code") << u"65Г"_s << 7.85 << QString();
        QTest::newRow("12Х18Н10Т in Cyrillic letters is none") << u"12Х18Н10Т"_s << 7.85 << QString();
        QTest::newRow("Л6 is none") << u"Л6"_s << 7.85 << QString();
        QTest::newRow("empty") << QString() << 7.85 << QString();
    }
    void grades()
    {
        QFETCH(QString, grade);
        QFETCH(double, density);
        QFETCH(QString, code);
        QCOMPARE(washerDensity(grade), density);
        QCOMPARE(washerMaterialCode(grade), code);
    }

    // The window's one turn of a list's position into its entry: each
    // picture is its own standard, each entry of the execution, class and
    // type lists the entry it names, in the lists' order; a place outside
    // the pictures and a text that is no entry are none.
    void listsTurnedIntoEntries()
    {
        // Gathering the returned standards into a set shows the mapping is one to one:
        // kWasherStandards pictures give kWasherStandards distinct entries.
        std::set<WasherStandard> standards;
        for (int place = 0; place < kWasherStandards; ++place) {
            const std::optional<WasherStandard> standard = washerStandardAt(place);
            QVERIFY(standard);
            standards.insert(*standard);
        }
        QCOMPARE(int(standards.size()), kWasherStandards);
        // Both positions just outside the range return nullopt rather than being clamped to the
        // nearest picture.
        QCOMPARE(washerStandardAt(-1), std::nullopt);
        QCOMPARE(washerStandardAt(kWasherStandards), std::nullopt);
        // Picture 7 is 11872-89, the standard the "s7" events below select.
        QCOMPARE(washerStandardCaption(*washerStandardAt(7)), u"11872-89"_s);

        const WashersChoice opening = washersOpening();
        // The opening lists must hold execution "1" then "2" and class A then C, in that order;
        // the "e1" and "c1" events throughout rely on those positions.
        QCOMPARE(washerExecutionNamed(opening.executions.value(0)), WasherExecution::First);
        QCOMPARE(washerExecutionNamed(opening.executions.value(1)), WasherExecution::Second);
        QCOMPARE(washerClassNamed(opening.classes.value(0)), WasherClass::A);
        QCOMPARE(washerClassNamed(opening.classes.value(1)), WasherClass::C);
        const WasherType types[]
            = { WasherType::Light, WasherType::Normal, WasherType::Heavy, WasherType::ExtraHeavy };
        QCOMPARE(opening.types.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(washerTypeNamed(opening.types[i]), types[i]);
        // Empty text, a digit that is no execution, a letter that is no class, and a type name
        // missing its last letter all give nullopt from every lookup, so partial matches never
        // count.
        for (const QString& none : { QString(), u"3"_s, u"В"_s, u"Нормальны"_s }) {
            QCOMPARE(washerExecutionNamed(none), std::nullopt);
            QCOMPARE(washerClassNamed(none), std::nullopt);
            QCOMPARE(washerTypeNamed(none), std::nullopt);
        }
    }

    // Every grade the standards' lists offer: a density within its family's
    // (aluminium, copper alloys, steel), a code for each grade of the common
    // list and none for the spring grades, the codes distinct, and a code with
    // a point naming its grade after it ("02.Ст3").
    void gradesOfTheLists()
    {
        // The plain standard's list is the common one: 22 grades from "08" to "АД1". It is also
        // what the opened window offers.
        const QStringList common = washerGradeList(WasherStandard::Plain);
        QCOMPARE(common.size(), 22);
        QCOMPARE(common.first(), u"08"_s);
        QCOMPARE(common.last(), u"АД1"_s);
        QCOMPARE(run(QString()).grades, common);
        QStringList grades;
        // Merging every standard's list without repeats gives 26 grades, so the spring and shaft
        // standards add four grades outside the common list.
        for (int place = 0; place < kWasherStandards; ++place) {
            for (const QString& grade : washerGradeList(*washerStandardAt(place))) {
                if (!grades.contains(grade))
                    grades << grade;
            }
        }
        QCOMPARE(grades.size(), 26);
        // A code is two digits, optionally followed by a point and the grade's own text, as in
        // "01.08" or "32.Л63". The stainless "21" has no point.
        static const QRegularExpression codeShape(u"^\\d\\d(\\.(.+))?$"_s);
        QSet<QString> codes;
        for (const QString& grade : grades) {
            const double density = washerDensity(grade);
            // The family is read from the grade's leading letters, and the density must fall in
            // that family's band. Anything else is judged as steel and must lie between
            // kSteelDensity and 7,9.
            if (grade.startsWith(u'А') || grade.startsWith(u'Д'))
                QVERIFY2(density >= 2.6 && density <= 2.8, qPrintable(grade));
            else if (grade.startsWith(u'Л') || grade.startsWith(u"Бр") || grade.startsWith(u'М'))
                QVERIFY2(density >= 7.5 && density <= 9, qPrintable(grade));
            else
                QVERIFY2(density >= kSteelDensity && density <= 7.9, qPrintable(grade));
            const QString code = washerMaterialCode(grade);
            // A grade has a code exactly when it is on the common list, so spring grades such as
            // "65Г" have none.
            QCOMPARE(code.isEmpty(), !common.contains(grade));
            if (code.isEmpty())
                continue;
            const QRegularExpressionMatch match = codeShape.match(code);
            QVERIFY2(match.hasMatch(), qPrintable(code));
            // When a point is present, the text after it must be the grade itself, not a shortened
            // or transliterated form.
            QVERIFY2(!match.hasCaptured(2) || match.captured(2) == grade, qPrintable(code));
            codes.insert(code);
        }
        // Every common grade has a code, so the set reaches the common list's size only if no two
        // grades share a code.
        QCOMPARE(codes.size(), common.size());
    }

    void opening()
    {
        // The opened window shows plain washers at size "1", execution "1", class A and grade
        // "08", with the normal type selected but its list hidden.
        const WashersChoice c = washersOpening();
        QCOMPARE(c.standard, WasherStandard::Plain);
        QCOMPARE(c.sizes.size(), 27);
        QCOMPARE(c.sizes.value(c.size), u"1"_s);
        QCOMPARE(c.executions.value(c.execution), u"1"_s);
        QCOMPARE(c.classes, QStringList({ "A", "C" }));
        QCOMPARE(c.accuracy, 0);
        QCOMPARE(c.types.value(c.type), u"Нормальные"_s);
        QVERIFY(c.executionShown && c.classShown && !c.typeShown);
        QCOMPARE(c.grades.value(c.grade), u"08"_s);
        // The input computes at once: π/4·(3,5² − 1,1²)·0,3 = 2,601 mm³ a piece. At 7,85 g/cm³
        // that is 0,02042 g, so the default 1000 pieces show 0,02042 kg.
        const WashersOutcome out = computeWashers(inputOf(c));
        QCOMPARE(out.designation, u"Шайба A.1.01.08 ГОСТ 11371-78"_s);
        QCOMPARE(out.mass, u"0,02042"_s);
        QCOMPARE(out.sketch, 0);
    }

    // The size lists each choice leaves, from the opened window.
    void sizeLists_data()
    {
        // The absent column is split on spaces, not commas, because sizes such as "3,5" and "1,4"
        // carry a decimal comma. The classes column is the class list joined by commas.
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("absent");
        QTest::addColumn<QString>("classes");
        QTest::newRow("11371 execution 1 class A") << "" << 27 << "1"
                                                   << ""
                                                   << "A,C";
        // Class C drops "3,5", "33" and "39" from the 27 sizes of class A, leaving 24.
        QTest::newRow("11371 execution 1 class C") << "c1" << 24 << "1"
                                                   << "3,5 33 39"
                                                   << "A,C";
        // Execution "2" narrows plain washers to 18 sizes starting at "5" and offers class A only.
        QTest::newRow("11371 execution 2") << "e1" << 18 << "5"
                                           << "4"
                                           << "A";
        // Clicking picture 0 again restores both classes while execution "2" stands. Class C then
        // removes "33" and "39" from the 18, leaving 16.
        QTest::newRow("11371 execution 2 class C by the picture") << "e1 s0 c1" << 16 << "5"
                                                                  << "33 39"
                                                                  << "A,C";
        // Returning to execution "1" restores the full list of 27.
        QTest::newRow("11371 back to execution 1") << "e1 e0" << 27 << "1"
                                                   << ""
                                                   << "A,C";
        QTest::newRow("10450 class A") << "s1" << 23 << "1"
                                       << "42 48 33 39"
                                       << "A,C";
        QTest::newRow("10450 class C") << "s1 c1" << 25 << "1"
                                       << "33 39"
                                       << "A,C";
        QTest::newRow("6958 class A") << "s2" << 22 << "1"
                                      << "1,4 42 48"
                                      << "A,C";
        QTest::newRow("6958 class C") << "s2 c1" << 24 << "1"
                                      << "1,4"
                                      << "A,C";
        // Spring lists depend on the type rather than the class. Heavy and extra heavy drop sizes
        // at both ends, and extra heavy starts at "10".
        QTest::newRow("spring normal") << "s3" << 25 << "2"
                                       << ""
                                       << "A";
        QTest::newRow("spring heavy") << "s3 t2" << 19 << "2"
                                      << "3,5 7 33 39 45 48"
                                      << "A";
        QTest::newRow("spring extra heavy") << "s3 t3" << 11 << "10"
                                            << "42 8"
                                            << "A";
        QTest::newRow("9649") << "s4" << 31 << "3"
                              << "25"
                              << "A";
        QTest::newRow("10906") << "s5" << 11 << "6"
                               << "30"
                               << "C";
        // The 11648 list holds ranges of shaft diameter rather than single sizes.
        QTest::newRow("11648") << "s6" << 8 << "От 2 до 2,5"
                               << ""
                               << "A";
        QTest::newRow("11872 normal") << "s7" << 51 << "4"
                                      << ""
                                      << "A";
        QTest::newRow("11872 light") << "s7 t0" << 49 << "6"
                                     << "4 5"
                                     << "A";
        QTest::newRow("13463") << "s8" << 18 << "3"
                               << ""
                               << "A";
        // A bracketed size is an entry of its own; 13464 offers no "(27)".
        QTest::newRow("13464") << "s9" << 10 << "6"
                               << "(27)"
                               << "A";
        QTest::newRow("13465") << "s10" << 18 << "3"
                               << ""
                               << "A";
        QTest::newRow("13466") << "s11" << 10 << "6"
                               << "5"
                               << "A";
    }
    void sizeLists()
    {
        QFETCH(QString, events);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, absent);
        QFETCH(QString, classes);
        // Every list a choice leaves is selected at position 0 and has no repeated entries;
        // removeDuplicates returns how many it removed, so zero means none.
        const WashersChoice c = run(events);
        QCOMPARE(c.sizes.size(), count);
        QCOMPARE(c.size, 0);
        QCOMPARE(c.sizes.value(0), first);
        for (const QString& size : absent.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(!c.sizes.contains(size), qPrintable(size));
        QCOMPARE(c.classes.join(u','), classes);
        QStringList unique = c.sizes;
        QCOMPARE(unique.removeDuplicates(), 0);
    }

    // What a standard's picture sets up: the lists shown, the size caption
    // and width, the class, type and grade lists.
    void standards_data()
    {
        QTest::addColumn<int>("standard");
        // The three visibility flags are packed as digits, so "110" means the execution and class
        // lists are shown and the type list is hidden.
        QTest::addColumn<QString>("shown"); // execution, class, type
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        // The types column is the type list with '*' after the selected type; it is checked only
        // where the type list is shown.
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("grades");
        // A grades value equal to this sentinel checks only that the common list of 22 is offered;
        // any other value lists every grade.
        const QString common = u"22 from 08"_s;
        QTest::newRow("11371-78") << 0 << "110"
                                  << "Диаметр стержня" << 855 << "" << common;
        QTest::newRow("10450-78") << 1 << "010"
                                  << "Диаметр стержня" << 855 << "" << common;
        QTest::newRow("6958-78") << 2 << "010"
                                 << "Диаметр стержня" << 855 << "" << common;
        QTest::newRow("6402-70") << 3 << "001"
                                 << "Диаметр стержня" << 855 << "Легкие,Нормальные*,Тяжелые,Особо тяжелые"
                                 << "65Г,70,3Х13,БрКМц3-1";
        QTest::newRow("9649-78") << 4 << "010"
                                 << "Диаметр стержня" << 855 << "" << common;
        QTest::newRow("10906-78") << 5 << "010"
                                  << "Диаметр стержня" << 855 << "" << common;
        // 11648 shows none of the three lists, and its size field has its own caption and a width
        // of 1760 instead of 855.
        QTest::newRow("11648-75") << 6 << "000"
                                  << "Диаметр вала" << 1760 << ""
                                  << "65Г,БрКМц3-1";
        QTest::newRow("11872-89") << 7 << "101"
                                  << "Диаметр резьбы" << 855 << "Легкие,Нормальные*" << common;
        QTest::newRow("13463-77") << 8 << "100"
                                  << "Диаметр стержня" << 855 << "" << common;
        QTest::newRow("13466-77") << 11 << "100"
                                  << "Диаметр стержня" << 855 << "" << common;
    }
    void standards()
    {
        QFETCH(int, standard);
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(QString, types);
        QFETCH(QString, grades);
        // From another standard whose lists differ, execution "2" standing.
        const WashersChoice c = run(u"s3 s0 e1 s%1"_s.arg(standard));
        // QString::number on each bool writes 1 or 0, which builds the same three-digit form as
        // the column.
        QCOMPARE(
            QString::number(c.executionShown) + QString::number(c.classShown) + QString::number(c.typeShown), shown);
        QCOMPARE(c.sizeCaption, caption);
        QCOMPARE(c.sizeWidth, width);
        if (c.typeShown) {
            // The '*' goes on a copy, so the choice itself stays unchanged.
            QStringList marked = c.types;
            marked[c.type] += u'*';
            QCOMPARE(marked.join(u','), types);
        }
        // Changing the standard always puts the grade at the first entry of the new list.
        QCOMPARE(c.grade, 0);
        if (grades == u"22 from 08")
            QCOMPARE(c.grades.size(), 22);
        else
            QCOMPARE(c.grades.join(u','), grades);
        // Execution "2" stands for the standards that keep it; 6402-70 and
        // 11872-89 start at "1".
        QCOMPARE(c.execution, standard == 3 || standard == 7 ? 0 : 1);
    }

    // Spring washers show the execution list above size 3 of the light and
    // normal types, from "1"; a hidden list keeps its "2".
    void springExecutionRule_data()
    {
        // The "d" positions index the current type's list. For normal springs d2 is size 3 and d3
        // is "3,5"; heavy has no "3,5", so d3 is already 4.
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("execution");
        QTest::newRow("size 2") << "s3" << false << 0;
        QTest::newRow("size 3") << "s3 d2" << false << 0;
        QTest::newRow("size 3,5") << "s3 d3" << true << 0;
        QTest::newRow("size 3,5 light") << "s3 t0 d3" << true << 0;
        QTest::newRow("size 4 heavy") << "s3 t2 d3" << false << 0;
        QTest::newRow("size 10 extra heavy") << "s3 t3" << false << 0;
        // Execution "2" chosen at size 4 survives a move to size 3, where the list hides and the
        // index stays 1. Moving to size 5 instead shows the list again, starting from "1".
        QTest::newRow("execution 2 then size 3") << "s3 d4 e1 d2" << false << 1;
        QTest::newRow("execution 2 then size 5") << "s3 d4 e1 d5" << true << 0;
        // A type change leaves the list hidden and the index back at "1".
        QTest::newRow("a type change") << "s3 d4 e1 t0" << false << 0;
    }
    void springExecutionRule()
    {
        QFETCH(QString, events);
        QFETCH(bool, shown);
        QFETCH(int, execution);
        const WashersChoice c = run(events);
        QCOMPARE(c.executionShown, shown);
        QCOMPARE(c.execution, execution);
    }

    // Plain, reduced and enlarged washers against their tables.
    void rings_data()
    {
        // Labels 0 to 2 are D, d1 and s. Execution "2" adds label 3 with its range and switches to
        // sketch 1.
        QTest::addColumn<WashersInput>("input");
        QTest::addColumn<int>("sketch");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // Worked by hand: π/4·(20² − 10,5²)·2 = 455,1 mm³ a piece. At 7,85 g/cm³ that is 3,573 g,
        // so 1000 pieces weigh 3,573 kg.
        QTest::newRow("11371 10 A") << plain(u"10"_s, WasherExecution::First, u"A"_s) << 0 << QStringList { "0=ф20", "1=ф10,5", "2=2" }
                                    << "Шайба A.10.01.08 ГОСТ 11371-78"
                                    << "3,573";
        // Only the density changes with the grade: 455,1 mm³ at 8,4 g/cm³ gives 3,823. The code
        // "32.Л63" replaces "01.08" in the designation.
        QTest::newRow("11371 10 A Л63") << plain(u"10"_s, WasherExecution::First, u"A"_s, u"Л63"_s) << 0
                                        << QStringList { "0=ф20", "1=ф10,5", "2=2" }
                                        << "Шайба A.10.32.Л63 ГОСТ 11371-78"
                                        << "3,823";
        // A code without a point leaves the grade out of the designation, giving "A.10.31".
        QTest::newRow("11371 10 A АМг5") << plain(u"10"_s, WasherExecution::First, u"A"_s, u"АМг5"_s) << 0
                                         << QStringList { "0=ф20", "1=ф10,5", "2=2" } << "Шайба A.10.31 ГОСТ 11371-78"
                                         << "1,206";
        // One piece instead of 1000 divides the mass by 1000, giving "0,003573".
        QTest::newRow("11371 10 A one piece")
            << plain(u"10"_s, WasherExecution::First, u"A"_s, u"08"_s, u"1"_s) << 0 << QStringList { "0=ф20", "1=ф10,5", "2=2" }
            << "Шайба A.10.01.08 ГОСТ 11371-78"
            << "0,003573";
        // Class C widens the hole to 11: π/4·(400 − 121)·2 at 7,85 g/cm³ gives 3,440, shown as
        // "3,44" because trailing zeros are dropped.
        QTest::newRow("11371 10 C") << plain(u"10"_s, WasherExecution::First, u"C"_s) << 0 << QStringList { "0=ф20", "1=ф11", "2=2" }
                                    << "Шайба C.10.01.08 ГОСТ 11371-78"
                                    << "3,44";
        // Execution "2" puts "2" where the class letter stood in the designation, adds label 3,
        // and gives less mass than class A with the same D, d1 and s.
        QTest::newRow("11371 10 execution 2")
            << plain(u"10"_s, WasherExecution::Second, u"A"_s) << 1 << QStringList { "0=ф20", "1=ф10,5", "2=2", "3=0,5...1" }
            << "Шайба 2.10.01.08 ГОСТ 11371-78"
            << "3,332";
        QTest::newRow("11371 5 execution 2")
            << plain(u"5"_s, WasherExecution::Second, u"A"_s) << 1 << QStringList { "0=ф10", "1=ф5,3", "2=1", "3=0,25...0,5" }
            << "Шайба 2.5.01.08 ГОСТ 11371-78"
            << "0,4133";
        // Class C with execution "2" keeps the wider hole of 11, yet the designation still shows
        // only "2".
        QTest::newRow("11371 execution 2 class C")
            << plain(u"10"_s, WasherExecution::Second, u"C"_s) << 1 << QStringList { "0=ф20", "1=ф11", "2=2", "3=0,5...1" }
            << "Шайба 2.10.01.08 ГОСТ 11371-78"
            << "3,2";
        // 250 pieces: the mass follows the count given, as in every row.
        QTest::newRow("11371 16 execution 2 Л63, 250 pieces")
            << plain(u"16"_s, WasherExecution::Second, u"A"_s, u"Л63"_s, u"250"_s) << 1
            << QStringList { "0=ф30", "1=ф17", "2=3", "3=0,75...1,5" } << "Шайба 2.16.32.Л63 ГОСТ 11371-78"
            << "2,806";
        QTest::newRow("11371 1 A") << plain(u"1"_s, WasherExecution::First, u"A"_s) << 0 << QStringList { "0=ф3,5", "1=ф1,1", "2=0,3" }
                                   << "Шайба A.1.01.08 ГОСТ 11371-78"
                                   << "0,02042";
        // The size's decimal comma passes into the designation unchanged, as "A.1,2.".
        QTest::newRow("11371 1,2 keeps its comma")
            << plain(u"1,2"_s, WasherExecution::First, u"A"_s) << 0 << QStringList { "0=ф4", "1=ф1,3", "2=0,3" }
            << "Шайба A.1,2.01.08 ГОСТ 11371-78"
            << "0,02647";
        QTest::newRow("11371 24 C") << plain(u"24"_s, WasherExecution::First, u"C"_s) << 0 << QStringList { "0=ф44", "1=ф26", "2=4" }
                                    << "Шайба C.24.01.08 ГОСТ 11371-78"
                                    << "31,07";
        // At size 48 class A has a hole of 50 and class C one of 52, so class C is lighter: 284,1
        // against 294,2.
        QTest::newRow("11371 48 C") << plain(u"48"_s, WasherExecution::First, u"C"_s) << 0 << QStringList { "0=ф92", "1=ф52", "2=8" }
                                    << "Шайба C.48.01.08 ГОСТ 11371-78"
                                    << "284,1";
        QTest::newRow("11371 48 A") << plain(u"48"_s, WasherExecution::First, u"A"_s) << 0 << QStringList { "0=ф92", "1=ф50", "2=8" }
                                    << "Шайба A.48.01.08 ГОСТ 11371-78"
                                    << "294,2";
        QTest::newRow("11371 48 execution 2")
            << plain(u"48"_s, WasherExecution::Second, u"A"_s) << 1 << QStringList { "0=ф92", "1=ф50", "2=8", "3=2...4" }
            << "Шайба 2.48.01.08 ГОСТ 11371-78"
            << "276,4";
        // 10450 leaves the class letter out for class A ("10.01.08") but writes "C." for class C.
        QTest::newRow("10450 10 A") << ring(WasherStandard::Reduced, u"10"_s, u"A"_s) << 0 << QStringList { "0=ф18", "1=ф10,5", "2=1,6" }
                                    << "Шайба 10.01.08 ГОСТ 10450-78"
                                    << "2,109";
        QTest::newRow("10450 10 C") << ring(WasherStandard::Reduced, u"10"_s, u"C"_s) << 0 << QStringList { "0=ф18", "1=ф11", "2=1,6" }
                                    << "Шайба C.10.01.08 ГОСТ 10450-78"
                                    << "2,003";
        QTest::newRow("10450 1 A") << ring(WasherStandard::Reduced, u"1"_s, u"A"_s) << 0 << QStringList { "0=ф2,5", "1=ф1,1", "2=0,3" }
                                   << "Шайба 1.01.08 ГОСТ 10450-78"
                                   << "0,009322";
        QTest::newRow("10450 1,4 A") << ring(WasherStandard::Reduced, u"1,4"_s, u"A"_s) << 0 << QStringList { "0=ф3", "1=ф1,5", "2=0,3" }
                                     << "Шайба 1,4.01.08 ГОСТ 10450-78"
                                     << "0,01248";
        // π/4·(84² − 52²)·6 = 20 508 mm³, and at 7,85 g/cm³ that is 160,99 g a piece. Rounded to
        // four significant digits with trailing zeros dropped, 1000 pieces show "161".
        QTest::newRow("10450 48 C") << ring(WasherStandard::Reduced, u"48"_s, u"C"_s) << 0 << QStringList { "0=ф84", "1=ф52", "2=6" }
                                    << "Шайба C.48.01.08 ГОСТ 10450-78"
                                    << "161";
        QTest::newRow("6958 10 A") << ring(WasherStandard::Enlarged, u"10"_s, u"A"_s) << 0 << QStringList { "0=ф30", "1=ф10,5", "2=2,5" }
                                   << "Шайба 10.01.08 ГОСТ 6958-78"
                                   << "12,17";
        QTest::newRow("6958 10 C") << ring(WasherStandard::Enlarged, u"10"_s, u"C"_s) << 0 << QStringList { "0=ф30", "1=ф11", "2=2,5" }
                                   << "Шайба C.10.01.08 ГОСТ 6958-78"
                                   << "12,01";
        QTest::newRow("6958 20 A") << ring(WasherStandard::Enlarged, u"20"_s, u"A"_s) << 0 << QStringList { "0=ф60", "1=ф21", "2=4" }
                                   << "Шайба 20.01.08 ГОСТ 6958-78"
                                   << "77,91";
        QTest::newRow("6958 36 A") << ring(WasherStandard::Enlarged, u"36"_s, u"A"_s) << 0 << QStringList { "0=ф110", "1=ф37", "2=8" }
                                   << "Шайба 36.01.08 ГОСТ 6958-78"
                                   << "529,3";
        // π/4·(145² − 52²)·10 = 143 892 mm³ gives 1129,5 g a piece; four significant digits turn
        // 1129,5 kg per 1000 into "1130".
        QTest::newRow("6958 48 C") << ring(WasherStandard::Enlarged, u"48"_s, u"C"_s) << 0 << QStringList { "0=ф145", "1=ф52", "2=10" }
                                   << "Шайба C.48.01.08 ГОСТ 6958-78"
                                   << "1130";
        // Execution "2" set by hand on a reduced washer is ignored: sketch, labels, designation
        // and mass all equal the execution "1" row.
        WashersInput leftAtTwo = ring(WasherStandard::Reduced, u"10"_s, u"A"_s);
        leftAtTwo.execution = WasherExecution::Second;
        QTest::newRow("10450 with execution 2 left standing")
            << leftAtTwo << 0 << QStringList { "0=ф18", "1=ф10,5", "2=1,6" } << "Шайба 10.01.08 ГОСТ 10450-78"
            << "2,109";
    }
    void rings() { compareOutcome(); }

    // The other nine standards chosen as the user chooses them.
    void otherStandards_data()
    {
        QTest::addColumn<WashersInput>("input");
        QTest::addColumn<int>("sketch");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // Spring washers use sketch 2 and write the grade after the size with a space, with no
        // material code. The type is a suffix on the size: none for normal, "Л" for light, "Т" for
        // heavy and "ОТ" for extra heavy.
        QTest::newRow("6402 10 normal") << pick(u"s3"_s, u"10"_s) << 2
                                        << QStringList { "0=2,5", "1=2,5", "2=1,8 max", "3=5", "4=ф10,2" }
                                        << "Шайба 10 65Г ГОСТ 6402-70"
                                        << "1,972";
        QTest::newRow("6402 10 light") << pick(u"s3 t0"_s, u"10"_s) << 2
                                       << QStringList { "0=2", "1=2,5", "2=1,4 max", "3=4", "4=ф10,2" }
                                       << "Шайба 10Л 65Г ГОСТ 6402-70"
                                       << "1,578";
        // Execution "2" of a spring washer switches to sketch 3, adds label 5, and puts "2 "
        // before the size.
        QTest::newRow("6402 4 normal execution 2")
            << pick(u"s3"_s, u"4"_s, u"e1"_s) << 3
            << QStringList { "0=1", "1=1", "2=0,7 max", "3=2,3", "4=ф4,1", "5=0,15" } << "Шайба 2 4 65Г ГОСТ 6402-70"
            << "0,1267";
        QTest::newRow("6402 2 heavy") << pick(u"s3 t2"_s, u"2"_s) << 2
                                      << QStringList { "0=0,6", "1=0,6", "2=0,4 max", "3=1,2", "4=ф2,1" }
                                      << "Шайба 2Т 65Г ГОСТ 6402-70"
                                      << "0,02415";
        QTest::newRow("6402 36 extra heavy 3Х13")
            << pick(u"s3 t3"_s, u"36"_s, QString(), u"3Х13"_s) << 2
            << QStringList { "0=12", "1=12", "2=8,4 max", "3=24", "4=ф36,5" } << "Шайба 36ОТ 3Х13 ГОСТ 6402-70"
            << "173,5";
        QTest::newRow("6402 48 normal bronze")
            << pick(u"s3"_s, u"48"_s, QString(), u"БрКМц3-1"_s) << 2
            << QStringList { "0=10", "1=10", "2=7 max", "3=20", "4=ф48,5" } << "Шайба 48 БрКМц3-1 ГОСТ 6402-70"
            << "155,6";
        // Execution "2" chosen at size 4 is hidden at size 3 and counts no
        // more.
        QTest::newRow("6402 execution 2 hidden at size 3")
            << pick(u"s3 d4 e1"_s, u"3"_s) << 2 << QStringList { "0=0,8", "1=0,8", "2=0,6 max", "3=1,6", "4=ф3,1" }
            << "Шайба 3 65Г ГОСТ 6402-70"
            << "0,06202";
        // 9649 writes a bracketed size without its brackets, so "(25)" gives "25.01.08".
        QTest::newRow("9649 10") << pick(u"s4"_s, u"10"_s) << 0 << QStringList { "0=ф18", "1=ф10", "2=2,5" }
                                 << "Шайба 10.01.08 ГОСТ 9649-78"
                                 << "3,453";
        QTest::newRow("9649 (25)") << pick(u"s4"_s, u"(25)"_s) << 0 << QStringList { "0=ф36", "1=ф25", "2=4" }
                                   << "Шайба 25.01.08 ГОСТ 9649-78"
                                   << "16,55";
        QTest::newRow("9649 75") << pick(u"s4"_s, u"75"_s) << 0 << QStringList { "0=ф100", "1=ф75", "2=8" }
                                 << "Шайба 75.01.08 ГОСТ 9649-78"
                                 << "215,8";
        // Size 80 has a smaller D than 75 but is thicker: π/4·(98² − 80²)·12 = 30 197 mm³, which
        // at 7,85 g/cm³ is 237,0 g, shown as "237".
        QTest::newRow("9649 80 smaller D") << pick(u"s4"_s, u"80"_s) << 0 << QStringList { "0=ф98", "1=ф80", "2=12" }
                                           << "Шайба 80.01.08 ГОСТ 9649-78"
                                           << "237";
        // For tapered washers label 3 is the mean thickness marked with '*'; it is checked on its
        // own below.
        QTest::newRow("10906 12") << pick(u"s5"_s, u"12"_s) << 4
                                  << QStringList { "0=ф13", "1=4", "2=30", "3=5,65*", "4=30", "5=7,3" }
                                  << "Шайба 12.01.08 ГОСТ 10906-78"
                                  << "34,03";
        // АД1's code 37 has no point, so the designation drops the grade: "27.37".
        QTest::newRow("10906 27 АД1") << pick(u"s5"_s, u"27"_s, QString(), u"АД1"_s) << 4
                                      << QStringList { "0=ф30", "1=4", "2=50", "3=6,75*", "4=50", "5=9,5" }
                                      << "Шайба 27.37 ГОСТ 10906-78"
                                      << "32,8";
        // 11648 takes a range of shaft diameters and is designated by label 2's diameter, "1,6".
        // Steel 65Г adds nothing, while bronze appends ".БрКМц3-1".
        QTest::newRow("11648 first range")
            << pick(u"s6"_s, u"От 2 до 2,5"_s) << 5
            << QStringList { "0=R1,3", "1=1,3", "2=ф1,6", "3=1,8", "4=ф4", "5=R0,4", "6=0,4" }
            << "Шайба 1,6 ГОСТ 11648-75"
            << "0,024";
        QTest::newRow("11648 first range bronze")
            << pick(u"s6"_s, u"От 2 до 2,5"_s, QString(), u"БрКМц3-1"_s) << 5
            << QStringList { "0=R1,3", "1=1,3", "2=ф1,6", "3=1,8", "4=ф4", "5=R0,4", "6=0,4" }
            << "Шайба 1,6.БрКМц3-1 ГОСТ 11648-75"
            << "0,02592";
        QTest::newRow("11648 last range")
            << pick(u"s6"_s, u"Св. 16 до 20"_s) << 5
            << QStringList { "0=R12", "1=13,5", "2=ф15", "3=16", "4=ф30", "5=R0,6", "6=1,6" }
            << "Шайба 15 ГОСТ 11648-75"
            << "4,039";
        // Several rows share the multi-tab labels at size 20; the light type differs only in label
        // 3.
        const QStringList multiTab20 = { "0=1", "1=3,5-6", "2=ф20,5", "3=ф27", "4=4,8", "5=ф36", "6=17" };
        QTest::newRow("11872 20 normal") << pick(u"s7"_s, u"20"_s) << 6 << multiTab20
                                         << "Шайба Н.20.01.08 ГОСТ 11872-89"
                                         << "3,247";
        QStringList light20 = multiTab20;
        light20[3] = u"3=ф26"_s;
        QTest::newRow("11872 20 light") << pick(u"s7 t0"_s, u"20"_s) << 6 << light20 << "Шайба 20.01.08 ГОСТ 11872-89"
                                        << "2,951";
        QTest::newRow("11872 20 normal Л63")
            << pick(u"s7"_s, u"20"_s, QString(), u"Л63"_s) << 6 << multiTab20 << "Шайба Н.20.32.Л63 ГОСТ 11872-89"
            << "3,474";
        // Execution "2" switches to sketch 7 and puts "2" before the type letter: "2Н." for
        // normal, just "2." for light. Labels and mass stay the same.
        QTest::newRow("11872 20 normal execution 2")
            << pick(u"s7"_s, u"20"_s, u"e1"_s) << 7 << multiTab20 << "Шайба 2Н.20.01.08 ГОСТ 11872-89"
            << "3,247";
        QTest::newRow("11872 20 light execution 2")
            << pick(u"s7 t0"_s, u"20"_s, u"e1"_s) << 7 << light20 << "Шайба 2.20.01.08 ГОСТ 11872-89"
            << "2,951";
        QTest::newRow("11872 (145) normal")
            << pick(u"s7"_s, u"(145)"_s) << 6
            << QStringList { "0=2", "1=6,5-13", "2=ф146", "3=ф165", "4=13,5", "5=ф192", "6=141" }
            << "Шайба Н.145.01.08 ГОСТ 11872-89"
            << "89,44";
        QTest::newRow("11872 20 one piece") << pick(u"s7"_s, u"20"_s, QString(), QString(), u"1"_s) << 6
                                            << multiTab20 << "Шайба Н.20.01.08 ГОСТ 11872-89"
                                            << "0,003247";
        // The mass follows the count: 7000 pieces of size 150 show "1013".
        QTest::newRow("11872 150 7000 pieces")
            << pick(u"s7"_s, u"150"_s, QString(), QString(), u"7000"_s) << 6
            << QStringList { "0=2,5", "1=7,5-14", "2=ф151", "3=ф175", "4=15,5", "5=ф202", "6=146" }
            << "Шайба Н.150.01.08 ГОСТ 11872-89"
            << "1013";
        QTest::newRow("11872 4 normal АМг5 10 pieces")
            << pick(u"s7"_s, u"4"_s, QString(), u"АМг5"_s, u"10"_s) << 6
            << QStringList { "0=0,8", "1=1,5-2,5", "2=ф4,2", "3=ф6,5", "4=1,5", "5=ф14", "6=2,7" }
            << "Шайба Н.4.31 ГОСТ 11872-89"
            << "0,001192";
        // Tab washers keep their labels at any count and only the mass scales: 0,387 for 1000
        // pieces, 0,00387 for 10.
        const QStringList tab5 = { "0=16", "1=ф8", "2=ф5,3", "3=5", "4=6", "5=7,5", "6=0,5" };
        QTest::newRow("13463 5") << pick(u"s8"_s, u"5"_s) << 8 << tab5 << "Шайба 5.01.08 ГОСТ 13463-77"
                                 << "0,387";
        QTest::newRow("13463 5 ten pieces")
            << pick(u"s8"_s, u"5"_s, QString(), QString(), u"10"_s) << 8 << tab5 << "Шайба 5.01.08 ГОСТ 13463-77"
            << "0,00387";
        QTest::newRow("13463 6 after the long row")
            << pick(u"s8"_s, u"6"_s) << 8 << QStringList { "0=18", "1=ф10", "2=ф6,4", "3=6", "4=7,5", "5=9", "6=0,8" }
            << "Шайба 6.01.08 ГОСТ 13463-77"
            << "0,875";
        QTest::newRow("13463 (14)") << pick(u"s8"_s, u"(14)"_s) << 8
                                    << QStringList { "0=28", "1=ф22", "2=ф15", "3=12", "4=12", "5=17", "6=1" }
                                    << "Шайба 14.01.08 ГОСТ 13463-77"
                                    << "3,48";
        QTest::newRow("13464 (22) execution 2")
            << pick(u"s9"_s, u"(22)"_s, u"e1"_s) << 9
            << QStringList { "0=34", "1=ф30", "2=ф22", "3=18", "4=18", "5=24", "6=1,2" }
            << "Шайба 2.22.01.08 ГОСТ 13464-77"
            << "7,061";
        QTest::newRow("13465 48 АД1") << pick(u"s10"_s, u"48"_s, QString(),
            u"АД1"_s) << 10 << QStringList { "0=ф75", "1=ф50", "2=50", "3=13", "4=40", "5=50", "6=40", "7=1,6" }
                                      << "Шайба 48.37 ГОСТ 13465-77"
                                      << "13,89";
        // 13465 and 13466 share sketch 10 and eight labels; execution "2" of 13466 switches to
        // sketch 11.
        QTest::newRow("13466 6") << pick(u"s11"_s, u"6"_s) << 10
                                 << QStringList { "0=ф10", "1=ф6", "2=11,5", "3=3,4", "4=7,5", "5=9", "6=7,5", "7=0,8" }
                                 << "Шайба 6.01.08 ГОСТ 13466-77"
                                 << "0,548";
        QTest::newRow("13466 24 execution 2")
            << pick(u"s11"_s, u"24"_s, u"e1"_s) << 11
            << QStringList { "0=ф32", "1=ф24", "2=26", "3=7", "4=19", "5=25", "6=20", "7=1,2" }
            << "Шайба 2.24.01.08 ГОСТ 13466-77"
            << "4,778";
    }
    void otherStandards() { compareOutcome(); }

    // The mean thickness of the tapered washers, to 0,05.
    void taperedMeanThickness_data()
    {
        // Row names give H, and the expected mean is (4 + H)/2 with 4 the value label 1 shows. For
        // example, (4 + 7,3)/2 = 5,65 and (4 + 5,8)/2 = 4,9.
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("mean");
        QTest::newRow("H 5,8") << "6"
                               << "4,9*";
        QTest::newRow("H 6,2") << "10"
                               << "5,1*";
        QTest::newRow("H 7,3") << "16"
                               << "5,65*";
        QTest::newRow("H 8,4") << "22"
                               << "6,2*";
        QTest::newRow("H 9,5") << "24"
                               << "6,75*";
    }
    void taperedMeanThickness()
    {
        QFETCH(QString, size);
        QFETCH(QString, mean);
        // Each size is picked from the 10906 list through the window's events.
        const WashersOutcome out = computeWashers(pick(u"s5"_s, size));
        QCOMPARE(out.labels[3], mean);
        // Label 1 stays "4" at every size, the fixed term of the mean.
        QCOMPARE(out.labels[1], u"4"_s);
    }

    // Execution 2 of the multi-tab washers moves labels 2 to 6; the tab and
    // nose washers keep their places.
    void executionPlaces_data()
    {
        // The moved column has one digit per label compared, '1' where execution "2" shifts that
        // label's place. Its length sets how many labels are compared: seven for 11872 and 13463,
        // eight for 13465.
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("moved");
        QTest::newRow("11872") << "s7"
                               << "0011111";
        QTest::newRow("13463") << "s8"
                               << "0000000";
        QTest::newRow("13465") << "s10"
                               << "00000000";
    }
    void executionPlaces()
    {
        QFETCH(QString, standard);
        QFETCH(QString, moved);
        // Both runs use size "20", which each of the three lists must offer for pick to find it.
        const WashersOutcome first = computeWashers(pick(standard, u"20"_s));
        const WashersOutcome second = computeWashers(pick(standard, u"20"_s, u"e1"_s));
        QString differs;
        for (int i = 0; i < int(moved.size()); ++i)
            differs += first.places[std::size_t(i)] != second.places[std::size_t(i)] ? u'1' : u'0';
        QCOMPARE(differs, moved);
    }

    void labelPlaces()
    {
        // Plain execution "2" at size 10 puts label 0 at the top left and labels 1 to 3 in one
        // column at x 2280, in picture coordinates.
        const WashersOutcome out = computeWashers(plain(u"10"_s, WasherExecution::Second, u"A"_s));
        QCOMPARE(out.places[0], QPoint(240, 240));
        QCOMPARE(out.places[1], QPoint(2280, 800));
        QCOMPARE(out.places[2], QPoint(2280, 2640));
        QCOMPARE(out.places[3], QPoint(2280, 240));
    }

    // What a run that cannot compute everything leaves: nothing computed
    // for other inputs than those given.
    void failures_data()
    {
        QTest::addColumn<WashersInput>("input");
        QTest::addColumn<WashersFailure>("failure");
        // The labels column records whether any label is shown at all, not the captions.
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // A bad count keeps the labels and the designation and blanks only the mass.
        const QString a10 = u"Шайба A.10.01.08 ГОСТ 11371-78"_s;
        QTest::newRow("empty count") << plain(u"10"_s, WasherExecution::First, u"A"_s, u"08"_s, QString()) << WashersFailure::BadCount
                                     << true << a10 << "";
        QTest::newRow("pasted count no number")
            << plain(u"10"_s, WasherExecution::First, u"A"_s, u"08"_s, u"1x"_s) << WashersFailure::BadCount << true << a10 << "";
        QTest::newRow("pasted negative count")
            << plain(u"10"_s, WasherExecution::First, u"A"_s, u"08"_s, u"-5"_s) << WashersFailure::BadCount << true << a10 << "";
        // Zero pieces is valid input and shows mass "0".
        QTest::newRow("count 0") << plain(u"10"_s, WasherExecution::First, u"A"_s, u"08"_s, u"0"_s) << WashersFailure::None << true
                                 << a10 << "0";
        // A count whose mass is too large to show fails as MassNotShown and still keeps the labels
        // and the designation.
        QTest::newRow("count too large to show")
            << plain(u"48"_s, WasherExecution::First, u"A"_s, u"08"_s, u"99999999999999999"_s) << WashersFailure::MassNotShown << true
            << "Шайба A.48.01.08 ГОСТ 11371-78"
            << "";
        // A grade missing from the standard's list, whether shortened or taken from another
        // standard, fails as NoGrade: labels still show, but the designation and mass are blank.
        QTest::newRow("grade shortened") << plain(u"10"_s, WasherExecution::First, u"A"_s, u"Л6"_s) << WashersFailure::NoGrade << true
                                         << ""
                                         << "";
        QTest::newRow("grade of another standard")
            << plain(u"10"_s, WasherExecution::First, u"A"_s, u"65Г"_s) << WashersFailure::NoGrade << true << ""
            << "";
        // A size, execution, class or type the lists do not offer fails as NoChoice and shows no
        // labels at all.
        QTest::newRow("size shortened to no entry")
            << plain(u"1,"_s, WasherExecution::First, u"A"_s) << WashersFailure::NoChoice << false << ""
            << "";
        QTest::newRow("size not in execution 2")
            << plain(u"1"_s, WasherExecution::Second, u"A"_s) << WashersFailure::NoChoice << false << ""
            << "";
        QTest::newRow("class C lacks 33") << plain(u"33"_s, WasherExecution::First, u"C"_s) << WashersFailure::NoChoice << false << ""
                                          << "";
        QTest::newRow("6958 lacks 1,4") << ring(WasherStandard::Enlarged, u"1,4"_s, u"A"_s) << WashersFailure::NoChoice << false << ""
                                        << "";
        QTest::newRow("10450 48 only in class C")
            << ring(WasherStandard::Reduced, u"48"_s, u"A"_s) << WashersFailure::NoChoice << false << ""
            << "";
        WashersInput noExecution = plain(u"10"_s, WasherExecution::First, u"A"_s);
        // Emptying the optional execution, class or type, as editing a list's text into no entry
        // would, also gives NoChoice.
        noExecution.execution.reset();
        QTest::newRow("execution emptied") << noExecution << WashersFailure::NoChoice << false << ""
                                           << "";
        WashersInput noClass = ring(WasherStandard::Reduced, u"10"_s, u"A"_s);
        noClass.accuracy.reset();
        QTest::newRow("class emptied") << noClass << WashersFailure::NoChoice << false << ""
                                       << "";
        WashersInput noType = pick(u"s3"_s, u"10"_s);
        noType.type.reset(); // "Нормальны" names no type
        QTest::newRow("spring type edited") << noType << WashersFailure::NoChoice << false << ""
                                            << "";
        // The light 11872 list has no size "4", so changing to it after picking fails, even though
        // the normal list starts at "4".
        WashersInput lightFour = pick(u"s7 t0"_s, u"6"_s);
        lightFour.size = u"4"_s;
        QTest::newRow("11872 light has no 4") << lightFour << WashersFailure::NoChoice << false << ""
                                              << "";
        WashersInput openBracket = pick(u"s4"_s, u"(25)"_s);
        // The unclosed "(25" is no entry, though "(25)" is.
        openBracket.size = u"(25"_s;
        QTest::newRow("9649 size shortened") << openBracket << WashersFailure::NoChoice << false << ""
                                             << "";
        // Count failures reach 11648 too; the designation from the range "Св. 4 до 6" still shows.
        QTest::newRow("11648 pasted count") << pick(u"s6"_s, u"Св. 4 до 6"_s, QString(), QString(), u"x"_s)
                                            << WashersFailure::BadCount << true << "Шайба 3 ГОСТ 11648-75"
                                            << "";
        QTest::newRow("13463 count 0") << pick(u"s8"_s, u"5"_s, QString(), QString(), u"0"_s) << WashersFailure::None
                                       << true << "Шайба 5.01.08 ГОСТ 13463-77"
                                       << "0";
        // A spring washer given the plain list's "08" fails as NoGrade, because 6402's list holds
        // only spring grades.
        WashersInput plainGrade = pick(u"s3"_s, u"10"_s);
        plainGrade.grade = u"08"_s;
        QTest::newRow("6402 with a grade of plain washers") << plainGrade << WashersFailure::NoGrade << true << ""
                                                            << "";
    }
    void failures()
    {
        QFETCH(WashersInput, input);
        QFETCH(WashersFailure, failure);
        QFETCH(bool, labels);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        // The outcome is compared as a whole: the failure kind, whether labels show, the
        // designation and the mass.
        const WashersOutcome out = computeWashers(input);
        QCOMPARE(out.failure, failure);
        QCOMPARE(!shownLabels(out).isEmpty(), labels);
        QCOMPARE(out.designation, designation);
        QCOMPARE(out.mass, mass);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file.
LARBEN_TEST_MAIN(WashersTest)
#include "test_washers.moc"
