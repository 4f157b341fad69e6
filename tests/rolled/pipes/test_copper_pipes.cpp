/*
 * Tests the copper pipe size tables, the computation behind the copper pipes window, and the
 * window itself. The table and computation slots call copperGrades, copperDiameters, copperWalls,
 * copperSpecialCodes, the explanation lookups, roundByBands and computeCopperPipes directly,
 * mostly through QTest data rows. The window slots open the form with openCopperPipes, drive it
 * with the click, pick and typing helpers, and read the results back through the
 * copper_pipes_controls readers. startInput mirrors the window's opening state, so a computation
 * row sets only what it varies. cleanup runs after each slot and clears the windows and the
 * collected message texts.
 */
#include "common/number_text.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "rolled/pipes/copper_pipe_table.h"
#include "rolled/pipes/copper_pipes.h"
#include "tests/rolled/pipes/copper_pipes_controls.h"
#include "tests/rolled/pipes/pipe_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Declared as metatypes so that QTest::addColumn and QFETCH can carry these two enums in data
// rows; CopperFailure is not declared, so its rows carry int values instead.
Q_DECLARE_METATYPE(CopperMethod)
Q_DECLARE_METATYPE(CopperMode)

namespace copper_pipes_test {

using namespace copper_pipes_controls;
using namespace pipe_test;

namespace {

// The lead the painter draws from a point: its pieces in order, each one
// starting where the one before ends.
QList<QLine> leadFrom(const QList<QLine>& lines, QPoint start)
{
    QList<QLine> lead;
    // Each pass takes the first unused piece that starts at the current end and moves the end to
    // that piece's far point. The walk stops on the first pass that finds no such piece. The
    // contains check keeps a loop of pieces from being walked forever. Example: from (5,0) with
    // pieces (5,0)-(5,9), (5,9)-(20,9) and (7,3)-(7,8), the lead is the first two pieces. When no
    // piece starts at start, the lead is empty.
    for (bool found = true; found;) {
        found = false;
        for (const QLine& line : lines) {
            if (line.p1() == start && !lead.contains(line)) {
                lead << line;
                start = line.p2();
                found = true;
                break;
            }
        }
    }
    return lead;
}

// The window's opening input: drawn, mass from length, grade М1, size 3x0,8, codes Н, М and НД, no
// special condition, amount 1000 and one piece. windowStartsInItsStartState checks the same values
// on the form, and their computed mass is 0,049.
CopperInput startInput()
{
    CopperInput in;
    in.method = CopperMethod::Drawn;
    in.mode = CopperMode::MassFromLength;
    in.grade = u"М1"_s;
    in.diameter = u"3"_s;
    in.wall = u"0,8"_s;
    in.precision = u"Н"_s;
    in.state = u"М"_s;
    in.lengthCode = u"НД"_s;
    // An empty special code means no condition, so the designation ends in the grade alone, as in
    // "НД М1 ГОСТ 617-90".
    in.special = QString();
    in.amount = u"1000"_s;
    in.count = u"1"_s;
    return in;
}

} // namespace

// Each private slot is one QtTest function. A slot ending in _data feeds the slot of the same name
// one row at a time through QFETCH.
class CopperPipesTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test function. Every window slot calls openCopperPipes and
    // expects the start state, so windows from earlier slots are closed here.
    void cleanup()
    {
        testing_support::closeAllWindows();
        // Taking the collected messages here keeps one slot's messages out of the next slot's
        // takeMessageTexts().isEmpty() checks.
        testing_support::takeMessageTexts();
    }

    // The size tables.

    void gradeLists()
    {
        // Drawn pipes offer seven grades, ending in the brass grade; pressed pipes offer six
        // grades, none of them brass.
        QCOMPARE(copperGrades(CopperMethod::Drawn).size(), 7);
        QCOMPARE(copperGrades(CopperMethod::Drawn).last(), copperBrassGrade());
        QCOMPARE(copperGrades(CopperMethod::Pressed).size(), 6);
        QVERIFY(!copperGrades(CopperMethod::Pressed).contains(copperBrassGrade()));
        // The same six copper grades lead both lists.
        QCOMPARE(copperGrades(CopperMethod::Drawn).mid(0, 6), copperGrades(CopperMethod::Pressed));
    }

    // count, first and last describe the diameter list. mostWalls is the largest number of walls
    // any single diameter has; for drawn copper that is the eleven walls of 34. The М3р row and
    // the pressed Л96 row show that, of these grades, only the drawn brass Л96 changes the list.
    void diameterListsHaveWalls_data()
    {
        QTest::addColumn<CopperMethod>("method");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("mostWalls");
        QTest::newRow("drawn copper") << CopperMethod::Drawn << "М1" << 126 << "3" << "360" << 11;
        QTest::newRow("drawn copper М3р same list") << CopperMethod::Drawn << "М3р" << 126 << "3" << "360" << 11;
        QTest::newRow("drawn brass") << CopperMethod::Drawn << "Л96" << 27 << "3" << "30" << 9;
        QTest::newRow("pressed") << CopperMethod::Pressed << "М1" << 49 << "30" << "280" << 9;
        QTest::newRow("pressed ignores the grade") << CopperMethod::Pressed << "Л96" << 49 << "30" << "280" << 9;
    }
    // Walks each list and checks four rules. Diameters are whole numbers in strictly rising order.
    // Every diameter has at least one wall. Walls rise strictly and carry exactly one digit after
    // a comma. Every wall stays under the radius.
    void diameterListsHaveWalls()
    {
        QFETCH(CopperMethod, method);
        QFETCH(QString, grade);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, mostWalls);
        const QStringList list = copperDiameters(method, grade);
        QCOMPARE(list.size(), count);
        QCOMPARE(list.first(), first);
        QCOMPARE(list.last(), last);
        // Starting at 0 forces the first diameter to be positive. The d > previous test also
        // rejects duplicates.
        int previous = 0;
        qsizetype most = 0;
        for (const QString& item : list) {
            bool ok = false;
            const int d = item.toInt(&ok);
            QVERIFY2(ok && d > previous, qPrintable(item));
            previous = d;
            const QStringList walls = copperWalls(method, d);
            QVERIFY2(!walls.isEmpty(), qPrintable(item));
            most = std::max(most, walls.size());
            double thinner = 0;
            for (const QString& wall : walls) {
                QCOMPARE(wall.section(u',', 1).size(), 1); // one decimal, comma
                const double s = *parseTableNumber(wall);
                // 2 * s < d keeps a bore open: for 3x0,8, 1,6 < 3 holds, while a wall of 1,5 on a
                // 3 would fail.
                QVERIFY2(s > thinner && 2 * s < d, qPrintable(item + u' ' + wall));
                thinner = s;
            }
        }
        QCOMPARE(most, qsizetype(mostWalls));
    }

    // The brass list is every whole number from 3 to 28 and then 30: 26 + 1 = 27 entries, the
    // count the drawn brass data row expects. 29 is absent, and drawn copper has no walls for 29
    // either, as wallsOfADiameter checks.
    void brassListStopsAtThirty()
    {
        QStringList expected;
        for (int d = 3; d <= 28; ++d)
            expected << QString::number(d);
        expected << u"30"_s;
        QCOMPARE(copperDiameters(CopperMethod::Drawn, u"Л96"_s), expected);
        // The brass sizes are all drawn copper sizes as well.
        for (const QString& d : expected)
            QVERIFY(copperDiameters(CopperMethod::Drawn, u"М1"_s).contains(d));
    }

    // An empty list marks a diameter the method has no walls for. The rows pick the edges of the
    // tables: the single wall of 3 and of 231, the eleven walls of 34, and 145, which lacks the
    // 25,0 that 135 has.
    void wallsOfADiameter_data()
    {
        QTest::addColumn<CopperMethod>("method");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<QStringList>("walls");
        QTest::newRow("drawn 3") << CopperMethod::Drawn << 3 << QStringList{"0,8"};
        QTest::newRow("drawn 20") << CopperMethod::Drawn << 20
                                  << QStringList{"1,0", "1,2", "1,5", "2,0", "2,5", "3,0", "4,0", "5,0"};
        QTest::newRow("drawn 231 single wall") << CopperMethod::Drawn << 231 << QStringList{"3,0"};
        QTest::newRow("drawn 34 eleven walls")
            << CopperMethod::Drawn << 34
            << QStringList{"1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "6,0", "10,0"};
        QTest::newRow("drawn 29 not made") << CopperMethod::Drawn << 29 << QStringList{};
        QTest::newRow("pressed 30") << CopperMethod::Pressed << 30 << QStringList{"5,0"};
        QTest::newRow("pressed 140") << CopperMethod::Pressed << 140 << QStringList{"10,0"};
        QTest::newRow("pressed 135 six") << CopperMethod::Pressed << 135
                                         << QStringList{"12,5", "17,5", "22,5", "25,0", "27,5", "30,0"};
        QTest::newRow("pressed 145 five") << CopperMethod::Pressed << 145
                                          << QStringList{"12,5", "17,5", "22,5", "27,5", "30,0"};
        QTest::newRow("pressed 280") << CopperMethod::Pressed << 280 << QStringList{"10,0", "20,0", "30,0"};
        QTest::newRow("pressed 3 not made") << CopperMethod::Pressed << 3 << QStringList{};
    }
    // The lists are compared whole, so the order and the comma text of each wall matter, not only
    // the values.
    void wallsOfADiameter()
    {
        QFETCH(CopperMethod, method);
        QFETCH(int, diameter);
        QFETCH(QStringList, walls);
        QCOMPARE(copperWalls(method, diameter), walls);
    }

    // In these rows the empty entry always comes first. У comes only with the coil code БТ and the
    // no-data code ХХ; Б and К come with every code but БТ. A partly typed code such as Б gets the
    // same list as НД.
    void specialConditionsFollowTheLengthCode_data()
    {
        QTest::addColumn<QString>("lengthCode");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("coils") << "БТ" << QStringList{"", "У"};
        QTest::newRow("no data") << "ХХ" << QStringList{"", "У", "Б", "К"};
        QTest::newRow("random length") << "НД" << QStringList{"", "Б", "К"};
        QTest::newRow("multiple length") << "КД" << QStringList{"", "Б", "К"};
        QTest::newRow("shortened text") << "Б" << QStringList{"", "Б", "К"};
    }
    void specialConditionsFollowTheLengthCode()
    {
        QFETCH(QString, lengthCode);
        QFETCH(QStringList, codes);
        QCOMPARE(copperSpecialCodes(lengthCode), codes);
    }

    // The texts keep the label's own line breaks and hyphenation. A lookup yields a value that
    // tests false for text that is no code, such as Н, the first letter of НД, or a Latin X. The
    // empty special code has a value: an empty text.
    void explanations()
    {
        QCOMPARE(*copperStateText(u"Л"_s), u"Состояние: мягкое повы- \nшенной пластичности"_s);
        QCOMPARE(*copperPrecisionText(u"Х"_s), u"Точность изготовления: \nотсутствуют данные"_s);
        QCOMPARE(*copperLengthText(u"КД"_s), u"Длина: кратная мерной"_s);
        QCOMPARE(*copperSpecialText(QString()), QString());
        QVERIFY(!copperLengthText(u"Н"_s));
        QVERIFY(!copperStateText(u"X"_s)); // Latin X is no code
        // Every code that copperStateCodes lists must have a text.
        for (const QString& code : copperStateCodes())
            QVERIFY(copperStateText(code));
    }

    // The computation.

    void roundsBySize_data()
    {
        // The bands of kCopperRounding: three decimals below 1, two from 1, one from 10 and whole
        // numbers from 100, with a half rounding up. So 0,0005 becomes 0,001, 0,0004 becomes 0 and
        // 209,70 becomes 210.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("below half a gram") << 0.0004 << 0.0;
        QTest::newRow("half a gram up") << 0.0005 << 0.001;
        QTest::newRow("three decimals below 1") << 0.04921 << 0.049;
        QTest::newRow("1 takes two decimals") << 1.0049 << 1.0;
        QTest::newRow("two decimals below 10") << 9.994 << 9.99;
        QTest::newRow("10 takes one decimal") << 10.04 << 10.0;
        QTest::newRow("one decimal below 100") << 39.66 << 39.7;
        QTest::newRow("100 takes whole numbers") << 100.4 << 100.0;
        QTest::newRow("whole numbers") << 209.70 << 210.0;
    }
    void roundsBySize()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundByBands(value, kCopperRounding), rounded);
    }

    // Results come back as text with a comma, rounded by the bands above. Drawn copper 3x0,8
    // weighs 1 kg per 20321 mm, so 1000 mm gives 0,04921, shown as 0,049, and 10 g gives about 203
    // mm. A length of 0,005 weighs far under half a gram and shows 0. Count 0 gives mass 0 in this
    // mode, but it is a failure in length mode.
    void computes_data()
    {
        QTest::addColumn<CopperMethod>("method");
        QTest::addColumn<CopperMode>("mode");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("result");
        const auto drawn = CopperMethod::Drawn;
        const auto pressed = CopperMethod::Pressed;
        const auto mass = CopperMode::MassFromLength;
        const auto length = CopperMode::LengthFromMass;
        QTest::newRow("drawn 3x0,8") << drawn << mass << "М1" << "3" << "0,8" << "1000" << "1" << "0,049";
        QTest::newRow("pressed 30x5") << pressed << mass << "М1" << "30" << "5,0" << "1000" << "1" << "3,5";
        // A 30 wall leaves a 220 bore in 280. Since 210 is above 100, it shows as a whole number.
        QTest::newRow("pressed 280x30") << pressed << mass << "М1" << "280" << "30,0" << "1000" << "1" << "210";
        QTest::newRow("brass is lighter") << drawn << mass << "Л96" << "10" << "1,0" << "1000" << "1" << "0,25";
        QTest::newRow("tiny mass shows 0") << drawn << mass << "М1" << "3" << "0,8" << "0,005" << "1" << "0";
        QTest::newRow("count 0 gives mass 0") << drawn << mass << "М1" << "3" << "0,8" << "1000" << "0" << "0";
        QTest::newRow("length of 1 kg") << drawn << length << "М1" << "3" << "0,8" << "1" << "1" << "20321";
        QTest::newRow("length of 1 kg 100x10") << drawn << length << "М1" << "100" << "10,0" << "1" << "1" << "39,7";
        QTest::newRow("length of 10 g") << drawn << length << "М1" << "3" << "0,8" << "0,01" << "1" << "203";
    }
    // Starts from startInput so the untouched codes stay valid. Checking against copperDesignation
    // keeps the outcome and the standalone designation builder in agreement.
    void computes()
    {
        QFETCH(CopperMethod, method);
        QFETCH(CopperMode, mode);
        QFETCH(QString, grade);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(QString, result);
        CopperInput in = startInput();
        in.method = method;
        in.mode = mode;
        in.grade = grade;
        in.diameter = diameter;
        in.wall = wall;
        in.amount = amount;
        in.count = count;
        const CopperOutcome out = computeCopperPipes(in);
        QCOMPARE(int(out.failure), int(CopperFailure::None));
        QCOMPARE(out.result, result);
        QCOMPARE(out.designation, copperDesignation(in));
    }

    // Every failure empties both the result and the designation.
    void failuresEmptyBothResults_data()
    {
        // CopperFailure has no declared metatype, so the failure is carried and compared as an
        // int.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("failure");
        QTest::newRow("empty count") << "count" << "" << int(CopperFailure::EmptyInput);
        QTest::newRow("empty length") << "amount" << "" << int(CopperFailure::EmptyInput);
        QTest::newRow("two separators") << "amount" << "1,,5" << int(CopperFailure::BadNumber);
        QTest::newRow("lone separator") << "amount" << "," << int(CopperFailure::BadNumber);
        // The field names also steer the setup below: this one switches to length mode and then
        // sets the count.
        QTest::newRow("count 0 in length mode") << "length count" << "0" << int(CopperFailure::NotComputable);
        QTest::newRow("no wall chosen") << "wall" << "" << int(CopperFailure::NoSize);
        QTest::newRow("shortened grade") << "grade" << "М" << int(CopperFailure::UnknownCode);
        QTest::newRow("brass is no pressed grade") << "pressed grade" << "Л96" << int(CopperFailure::UnknownCode);
        QTest::newRow("shortened length code") << "lengthCode" << "Н" << int(CopperFailure::UnknownCode);
        QTest::newRow("coil condition with random length") << "special" << "У" << int(CopperFailure::UnknownCode);
        // An empty state is a failure, unlike the special condition, whose list holds an empty
        // entry.
        QTest::newRow("shortened state") << "state" << "" << int(CopperFailure::UnknownCode);
    }
    void failuresEmptyBothResults()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, failure);
        CopperInput in = startInput();
        // Any field that names length but not Code switches to length mode with an amount of 1, so
        // "length count" computes a length. "lengthCode" stays in mass mode.
        if (field.contains(u"length"_s) && !field.contains(u"Code"_s)) {
            in.mode = CopperMode::LengthFromMass;
            in.amount = u"1"_s;
        }
        // Pressed rows move to the valid pressed size 30x5,0 first, so only the grade can make
        // them fail.
        if (field.contains(u"pressed"_s)) {
            in.method = CopperMethod::Pressed;
            in.diameter = u"30"_s;
            in.wall = u"5,0"_s;
        }
        // The count branch comes first and matches with contains, so "length count" lands here.
        // The later branches match whole names, except grade, which also catches "pressed grade".
        if (field.contains(u"count"_s))
            in.count = value;
        else if (field == u"amount"_s)
            in.amount = value;
        else if (field == u"wall"_s)
            in.wall = value;
        else if (field.contains(u"grade"_s))
            in.grade = value;
        else if (field == u"lengthCode"_s)
            in.lengthCode = value;
        else if (field == u"special"_s)
            in.special = value;
        else if (field == u"state"_s)
            in.state = value;
        // Whatever the failure, both texts must come back empty, which is what the window slots
        // see as blank result and designation boxes.
        const CopperOutcome out = computeCopperPipes(in);
        QCOMPARE(int(out.failure), failure);
        QCOMPARE(out.result, QString());
        QCOMPARE(out.designation, QString());
    }

    // codes holds precision, state, length code and special condition, separated by spaces, with -
    // for no special condition. In mass mode КД adds the length (x3000) to the designation; in
    // length mode the length is left out. A pressed pipe is named by its outer diameter and bore:
    // 30 - 2 * 5 = 20. Drawn pipes take Д and pressed pipes take Г.
    void designationOfTheCodes_data()
    {
        QTest::addColumn<CopperMethod>("method");
        QTest::addColumn<CopperMode>("mode");
        QTest::addColumn<QString>("codes"); // precision, state, length code, special
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        const auto drawn = CopperMethod::Drawn;
        const auto mass = CopperMode::MassFromLength;
        const auto length = CopperMode::LengthFromMass;
        QTest::newRow("drawn plain") << drawn << mass << "Н М НД -" << "М1" << "3" << "0,8" << "1000"
                                     << "Труба ДКРНМ 3x0,8 НД М1 ГОСТ 617-90";
        QTest::newRow("multiple length and condition")
            << drawn << mass << "П Т КД К" << "М2" << "20" << "1,0" << "3000"
            << "Труба ДКРПТ 20x1,0x3000 КД М2К ГОСТ 617-90";
        QTest::newRow("multiple length leaves out a mass")
            << drawn << length << "П Т КД К" << "М2" << "20" << "1,0" << "3"
            << "Труба ДКРПТ 20x1,0 КД М2К ГОСТ 617-90";
        QTest::newRow("pressed names the bore") << CopperMethod::Pressed << mass << "Н М НД -" << "М1" << "30"
                                                << "5,0" << "1000" << "Труба ГКРНМ 30x20 НД М1 ГОСТ 617-90";
        QTest::newRow("codes without data") << drawn << mass << "Х Х ХХ -" << "М1" << "3" << "0,8" << "1000"
                                            << "Труба ДКРХХ 3x0,8 ХХ М1 ГОСТ 617-90";
    }
    void designationOfTheCodes()
    {
        QFETCH(CopperMethod, method);
        QFETCH(CopperMode, mode);
        QFETCH(QString, codes);
        QFETCH(QString, grade);
        QFETCH(QString, diameter);
        QFETCH(QString, wall);
        QFETCH(QString, amount);
        QFETCH(QString, text);
        // The split gives the four codes in order; a - at c[3] becomes the empty special code.
        const QStringList c = codes.split(u' ');
        CopperInput in = startInput();
        in.method = method;
        in.mode = mode;
        in.precision = c[0];
        in.state = c[1];
        in.lengthCode = c[2];
        in.special = c[3] == u"-"_s ? QString() : c[3];
        in.grade = grade;
        in.diameter = diameter;
        in.wall = wall;
        in.amount = amount;
        const CopperOutcome out = computeCopperPipes(in);
        QCOMPARE(int(out.failure), int(CopperFailure::None));
        QCOMPARE(out.designation, text);
    }

    // The real window.

    void windowStartsInItsStartState()
    {
        // The opened form must show startInput. Its result and designation equal those of the
        // drawn 3x0,8 computation row, each meaning label matches its code, and opening shows no
        // message.
        QVERIFY(isWindowAvailable(kWindow));
        QWidget* w = openCopperPipes();
        QCOMPARE(w->windowTitle(), u"Трубы медные"_s);
        QVERIFY(drawn(w)->isChecked());
        QVERIFY(massFromLength(w)->isChecked());
        QCOMPARE(grade(w)->currentText(), u"М1"_s);
        QCOMPARE(grade(w)->count(), 7);
        QCOMPARE(diameterList(w)->count(), 126);
        QCOMPARE(selectedText(diameterList(w)), u"3"_s);
        QCOMPARE(selectedText(wallList(w)), u"0,8"_s);
        QCOMPARE(precisionCode(w)->currentText(), u"Н"_s);
        QCOMPARE(stateCode(w)->currentText(), u"М"_s);
        QCOMPARE(lengthCode(w)->currentText(), u"НД"_s);
        QCOMPARE(specialCode(w)->currentText(), QString());
        QCOMPARE(precisionMeaning(w)->text(), u"Точность изготовления: \nнормальная"_s);
        QCOMPARE(stateMeaning(w)->text(), u"Состояние: мягкое"_s);
        QCOMPARE(lengthMeaning(w)->text(), u"Длина: немерная"_s);
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(resultCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1000"_s);
        QCOMPARE(pieceCount(w)->text(), u"1"_s);
        QCOMPARE(result(w)->text(), u"0,049"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРНМ 3x0,8 НД М1 ГОСТ 617-90"_s);
        QVERIFY(isTopmost(w));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void methodChangeGoesToTheFirstSize()
    {
        QWidget* w = openCopperPipes();
        // Switching to pressed refills the grade list with six entries and selects the first
        // pressed size, 30x5,0: 3,5 kg and a bore of 20. 280x30,0 then gives 210 and a bore of 220
        // = 280 - 2 * 30. After switching back, drawn returns to 3x0,8 rather than keeping an
        // earlier size.
        testing_support::clickOption(pressed(w));
        QCOMPARE(testing_support::entries(grade(w)).size(), 6);
        QCOMPARE(selectedText(diameterList(w)), u"30"_s);
        QCOMPARE(selectedText(wallList(w)), u"5,0"_s);
        QCOMPARE(result(w)->text(), u"3,5"_s);
        QCOMPARE(designation(w)->text(), u"Труба ГКРНМ 30x20 НД М1 ГОСТ 617-90"_s);
        selectItem(diameterList(w), u"280"_s);
        QCOMPARE(testing_support::entries(wallList(w)), (QStringList{"10,0", "20,0", "30,0"}));
        selectItem(wallList(w), u"30,0"_s);
        QCOMPARE(result(w)->text(), u"210"_s);
        QCOMPARE(designation(w)->text(), u"Труба ГКРНМ 280x220 НД М1 ГОСТ 617-90"_s);
        testing_support::clickOption(drawn(w));
        QCOMPARE(diameterList(w)->count(), 126);
        QCOMPARE(selectedText(diameterList(w)), u"3"_s);
        QCOMPARE(selectedText(wallList(w)), u"0,8"_s);
        QCOMPARE(result(w)->text(), u"0,049"_s);
    }

    // Brass sizes end at 30, so 20 and 30 survive the switch to Л96, while 100 and 31 fall back to
    // the first size, 3x0,8. The copper grades share the 126-entry list, so every diameter stays.
    // In every row the wall goes back to the diameter's first wall.
    void gradeChangeKeepsTheDiameter_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("chosenGrade");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("wall");
        QTest::newRow("brass keeps 20") << "20" << "Л96" << 27 << "20" << "1,0";
        QTest::newRow("brass keeps 30") << "30" << "Л96" << 27 << "30" << "1,0";
        QTest::newRow("brass drops 100") << "100" << "Л96" << 27 << "3" << "0,8";
        QTest::newRow("brass drops 31") << "31" << "Л96" << 27 << "3" << "0,8";
        QTest::newRow("copper keeps 100") << "100" << "М2" << 126 << "100" << "1,5";
        QTest::newRow("copper keeps 360") << "360" << "М3р" << 126 << "360" << "5,0";
    }
    void gradeChangeKeepsTheDiameter()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, chosenGrade);
        QFETCH(int, count);
        QFETCH(QString, kept);
        QFETCH(QString, wall);
        QWidget* w = openCopperPipes();
        auto* diameters = diameterList(w);
        auto* walls = wallList(w);
        selectItem(diameters, diameter);
        selectItem(walls, walls->item(walls->count() - 1)->text()); // the grade change goes back to the first wall
        selectItem(grade(w), chosenGrade);
        QCOMPARE(diameters->count(), count);
        QCOMPARE(selectedText(diameters), kept);
        QCOMPARE(selectedText(walls), wall);
        // The designation must show the kept size with its first wall and end with the chosen
        // grade.
        QVERIFY(designation(w)->text().startsWith(u"Труба ДКРНМ "_s + kept + u'x' + wall));
        QVERIFY(designation(w)->text().endsWith(u' ' + chosenGrade + u" ГОСТ 617-90"_s));
        QVERIFY(!result(w)->text().isEmpty());
    }

    void lengthCodeResetsTheSpecialCondition()
    {
        // ХХ offers all four special codes, and choosing К adds it after the grade. БТ offers only
        // the empty entry and У, so К is dropped, its meaning empties and the designation loses К.
        // НД brings back Б and К.
        QWidget* w = openCopperPipes();
        auto* length = lengthCode(w);
        auto* special = specialCode(w);
        selectItem(length, u"ХХ"_s);
        QCOMPARE(testing_support::entries(special), (QStringList{"", "У", "Б", "К"}));
        selectItem(special, u"К"_s);
        QCOMPARE(specialMeaning(w)->text(), u"трубы высокой точности по кривизне"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРНМ 3x0,8 ХХ М1К ГОСТ 617-90"_s);
        selectItem(length, u"БТ"_s);
        QCOMPARE(lengthMeaning(w)->text(), u"Длина: в бухтах"_s);
        QCOMPARE(testing_support::entries(special), (QStringList{"", "У"}));
        QCOMPARE(special->currentText(), QString());
        QCOMPARE(specialMeaning(w)->text(), QString());
        QCOMPARE(designation(w)->text(), u"Труба ДКРНМ 3x0,8 БТ М1 ГОСТ 617-90"_s);
        selectItem(length, u"НД"_s);
        QCOMPARE(testing_support::entries(special), (QStringList{"", "Б", "К"}));
    }

    void codesAndModeReachTheDesignation()
    {
        // In mass mode КД puts the length into the designation as x1000. Switching to length from
        // mass swaps the two captions, sets the amount to 1 and computes 20321 mm. The x1000 is
        // then dropped, as the length-mode row of designationOfTheCodes expects.
        QWidget* w = openCopperPipes();
        selectItem(precisionCode(w), u"П"_s);
        QCOMPARE(precisionMeaning(w)->text(), u"Точность изготовления: \nповышенная"_s);
        selectItem(stateCode(w), u"Т"_s);
        QCOMPARE(stateMeaning(w)->text(), u"Состояние: твердое"_s);
        selectItem(lengthCode(w), u"КД"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРПТ 3x0,8x1000 КД М1 ГОСТ 617-90"_s);
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(lengthOrMassCaption(w)->text(), u"Масса, кг"_s);
        QCOMPARE(resultCaption(w)->text(), u"Длина, мм"_s);
        QCOMPARE(lengthOrMass(w)->text(), u"1"_s);
        QCOMPARE(result(w)->text(), u"20321"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРПТ 3x0,8 КД М1 ГОСТ 617-90"_s);
    }

    void typedTextsRecomputeAndFailuresEmpty()
    {
        QWidget* w = openCopperPipes();
        auto* count = pieceCount(w);
        auto* amount = lengthOrMass(w);
        // QLineEdit::end(false) moves the cursor to the end without selecting, so the typed keys
        // are appended to the text.
        count->end(false);
        testing_support::typeKeys(count, u",0"_s); // the comma is refused in a count
        // Only the 0 is taken, so 1 becomes 10 and the mass 10 * 0,04921 = 0,492.
        QCOMPARE(count->text(), u"10"_s);
        QCOMPARE(result(w)->text(), u"0,492"_s);
        // Two Backspaces empty the count. An empty input blanks both texts, and the final check
        // confirms that no message appears.
        testing_support::typeKeys(count, u"\b\b"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        testing_support::typeKeys(count, u"1"_s);
        QCOMPARE(result(w)->text(), u"0,049"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРНМ 3x0,8 НД М1 ГОСТ 617-90"_s);
        amount->end(false);
        testing_support::typeKeys(amount, u",5,"_s); // a second separator is no number
        // The field keeps the text as typed; the failure shows only as the two blank results.
        QCOMPARE(amount->text(), u"1000,5,"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        testing_support::clickOption(lengthFromMass(w));
        // In length mode a count of 0 gives no length. setText without typing is enough to
        // recompute here.
        count->setText(u"0"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // A grade or code shortened with Backspace to none of its list makes no
    // pipe: both results empty at once, without a message, and stay empty
    // while it stands; picking an entry computes again. The special
    // condition's list holds an empty entry: emptying it chooses that one.
    void shortenedCodeEmptiesTheResults_data()
    {
        QTest::addColumn<SchemePart>("part");
        QTest::addColumn<QString>("picked");
        QTest::newRow("precision") << SchemePart::Precision << u"П"_s;
        QTest::newRow("state") << SchemePart::State << u"Т"_s;
        QTest::newRow("length code") << SchemePart::Length << u"КД"_s;
    }
    void shortenedCodeEmptiesTheResults()
    {
        QFETCH(SchemePart, part);
        QFETCH(QString, picked);
        QWidget* w = openCopperPipes();
        auto* codes = schemeCodes(w, part);
        codes->lineEdit()->end(false);
        // One Backspace per character of the current code clears the editable list's text
        // entirely, and the empty text matches none of the list's entries.
        testing_support::typeKeys(codes->lineEdit(), u"\b"_s.repeated(codes->currentText().size()));
        QCOMPARE(codes->currentText(), QString());
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        // Ctrl+Z in the result box does not bring back the mass of the code cut.
        QTest::mouseClick(result(w), Qt::LeftButton);
        QTest::keyClick(result(w), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(result(w)->text(), QString());
        // A new length keeps the results empty while the code is missing. It also doubles the
        // later mass: 2000 mm gives 2 * 0,04921, shown as 0,098.
        lengthOrMass(w)->setText(u"2000"_s);
        QCOMPARE(result(w)->text(), QString());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        selectItem(codes, picked);
        QCOMPARE(result(w)->text(), u"0,098"_s);
        QVERIFY(designation(w)->text().contains(picked));
    }

    // A code cut by Backspace to none of its list leaves its label the
    // caption alone, without the meaning of the code that was there; the
    // code picked again brings its meaning back.
    void shortenedCodeLeavesTheCaptionAlone_data()
    {
        QTest::addColumn<SchemePart>("part");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("caption");
        QTest::newRow("precision") << SchemePart::Precision << u"П"_s << u"Точность изготовления: \nповышенная"_s
                                   << u"Точность изготовления: "_s;
        QTest::newRow("state") << SchemePart::State << u"Ч"_s << u"Состояние: твердое повы- \nшенной прочности"_s
                               << u"Состояние: "_s;
        QTest::newRow("length code") << SchemePart::Length << u"БТ"_s << u"Длина: в бухтах"_s << u"Длина: "_s;
    }
    void shortenedCodeLeavesTheCaptionAlone()
    {
        QFETCH(SchemePart, part);
        QFETCH(QString, picked);
        QFETCH(QString, meaning);
        QFETCH(QString, caption);
        QWidget* w = openCopperPipes();
        auto* codes = schemeCodes(w, part);
        auto* explanation = static_cast<QLabel*>(schemeField(w, part));
        // Picking first sets a known code and its meaning. One Backspace then cuts П or Ч to
        // nothing and БТ to Б; none of these is an entry, as findText confirms.
        selectItem(codes, picked);
        QCOMPARE(explanation->text(), meaning);
        codes->setFocus();
        codes->lineEdit()->end(false);
        QTest::keyClick(codes, Qt::Key_Backspace);
        QCOMPARE(codes->findText(codes->currentText(), Qt::MatchExactly), -1);
        QCOMPARE(explanation->text(), caption);
        QCOMPARE(result(w)->text(), QString());
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
        selectItem(codes, picked);
        QCOMPARE(explanation->text(), meaning);
    }

    // Unlike the other codes, the special condition's list holds an empty entry, so cutting К to
    // nothing is a valid choice. The designation drops К, the meaning empties and the mass stays
    // 0,049.
    void emptiedSpecialConditionIsTheEmptyEntry()
    {
        QWidget* w = openCopperPipes();
        auto* special = specialCode(w);
        selectItem(special, u"К"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРНМ 3x0,8 НД М1К ГОСТ 617-90"_s);
        special->lineEdit()->end(false);
        testing_support::typeKeys(special->lineEdit(), u"\b"_s);
        QCOMPARE(designation(w)->text(), u"Труба ДКРНМ 3x0,8 НД М1 ГОСТ 617-90"_s);
        QCOMPARE(specialMeaning(w)->text(), QString());
        QCOMPARE(result(w)->text(), u"0,049"_s);
    }

    void shortenedGradeIsNoGrade()
    {
        // "М" left in the grade box is no grade, so both results stay empty, even after the count
        // changes to 2. Picking М2 then computes with that count: 2 pieces give 0,098.
        QWidget* w = openCopperPipes();
        auto* grades = grade(w);
        testing_support::typeKeys(grades->lineEdit(), u"\b2"_s);
        QCOMPARE(grades->currentText(), u"М"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        pieceCount(w)->setText(u"2"_s);
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(designation(w)->text(), QString());
        selectItem(grades, u"М2"_s);
        QCOMPARE(result(w)->text(), u"0,098"_s);
    }

    // Each box of the scheme leads down to the field that explains it: the
    // lead drops from the middle of the box and turns towards its field at
    // the field's first line; on its way it meets no other field.
    void schemeLeadsReachTheirOwnFields_data()
    {
        QTest::addColumn<SchemePart>("part");
        QTest::newRow("method") << SchemePart::Method;
        QTest::newRow("section") << SchemePart::Section;
        QTest::newRow("precision") << SchemePart::Precision;
        QTest::newRow("state") << SchemePart::State;
        QTest::newRow("sizes") << SchemePart::Sizes;
        QTest::newRow("length") << SchemePart::Length;
        QTest::newRow("grade") << SchemePart::Grade;
        QTest::newRow("special conditions") << SchemePart::Special;
    }
    void schemeLeadsReachTheirOwnFields()
    {
        QFETCH(SchemePart, part);
        QWidget* w = openCopperPipes();
        // The expected path is rebuilt from geometry. It runs straight down from the first row
        // under the box's centre to turn, then sideways to the field's nearer edge, unless x
        // already lies over the field.
        const QRect from = schemeBox(w, part)->geometry();
        const QRect to = schemeField(w, part)->geometry();
        const int x = from.center().x();
        // turn sits 8 below the field's top, or at half the field's height if that is less. A top
        // of 200 gives 208 for a field 30 high and 205 for one 10 high.
        const int turn = to.top() + qMin(to.height() / 2, 8);
        // A QRect's bottom is inclusive, so bottom() + 1 is the first row under the box.
        QList<QRect> path{QRect(QPoint(x, from.bottom() + 1), QPoint(x, turn))};
        if (x < to.left())
            path << QRect(QPoint(x, turn), QPoint(to.left() - 1, turn));
        else if (x > to.right())
            path << QRect(QPoint(to.right() + 1, turn), QPoint(x, turn));
        // The painted lead leaves the box there and ends just outside its
        // field; it too meets no other field.
        const QList<QLine> lead = leadFrom(leadLines(w)->lines(), QPoint(x, from.bottom() + 1));
        // A non-empty lead shows that a painted piece starts exactly under the box's centre.
        QVERIFY(!lead.isEmpty());
        const QPoint end = lead.last().p2();
        // The end must lie outside the field but within one pixel of it.
        QVERIFY(!to.contains(end) && to.adjusted(-1, -1, 1, 1).contains(end));
        for (const QLine& piece : lead)
            path << QRect(piece.p1(), piece.p2()).normalized();
        QList<QWidget*> others;
        // The obstacles are every other part's field and, where that part has one, its code list;
        // schemeCodes gives nullptr for parts without a list.
        for (SchemePart other : kSchemeParts) {
            if (other == part)
                continue;
            others << schemeField(w, other);
            if (QComboBox* codes = schemeCodes(w, other))
                others << codes;
        }
        // Both the expected path and the painted pieces must miss every obstacle; a failure names
        // the obstacle hit.
        for (const QWidget* other : others) {
            for (const QRect& segment : path)
                QVERIFY2(!segment.intersects(other->geometry()), qPrintable(other->objectName()));
        }
    }
};

LARBEN_TEST_MAIN(CopperPipesTest)

} // namespace copper_pipes_test

#include "test_copper_pipes.moc"
