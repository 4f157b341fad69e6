/*
 * Tests the chain calculator, which works out the number of links, the mass and the length of a
 * chain from one quantity the user gives and the link sizes A, B and D. The first tests call the
 * pure functions chainLinkMass, chainUnitFactor, roundByBands, computeChain and chainWholeCount
 * directly. The rest open the window with openChain, drive its mode options, unit list and boxes
 * through the chain_controls accessors, and read the result boxes, the "?" reason button and the
 * captured message boxes. Results appear as soon as a box changes, with no button to press.
 * Decimal inputs are written with a comma and passed through localized.
 */
#include "common/number_text.h"
#include "rolled/stock/chain.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "tests/rolled/stock/chain_controls.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// Registers ChainFailure with Qt's metatype system so QTest::addColumn and QFETCH can carry it as
// a data column.
Q_DECLARE_METATYPE(ChainFailure)

namespace chain_test {

using namespace chain_controls;
using section_test::localized;
using testing_support::takeMessages;
using testing_support::takeMessageTexts;
using testing_support::typeKeys;

namespace {

// Picks the length unit by its shown text in the unit combo box.
void chooseUnit(QWidget* w, const QString& unit) { testing_support::pickEntry(lengthUnit(w), unit); }

// The mode of the rows: 1 by mass, 2 by length, 3 by count.
void chooseMode(QWidget* w, int mode) { testing_support::clickOption(modeOption(w, ChainMode(mode - 1))); }

// Fills the three link sizes in the order A (link length), B (link width), D (wire diameter), as
// the test tables list them.
void enterLink(QWidget* w, const QString& a, const QString& b, const QString& d)
{
    linkLength(w)->setText(a);
    linkWidth(w)->setText(b);
    wireDiameter(w)->setText(d);
}

// The explanation behind "?", or nothing when no box came up.
QString askWhy(QWidget* w)
{
    // Drains any earlier boxes first, so only a box raised by this click is examined.
    takeMessages();
    QTest::mouseClick(reasonButton(w), Qt::LeftButton);
    const auto shown = takeMessages();
    if (shown.isEmpty())
        return QString();
    // A wrong title is returned as text rather than failing here, so the QCOMPARE at the call site
    // prints the title it actually got.
    if (shown.first().title != u"Нет результатов потому, что:"_s)
        return u"wrong title: "_s + shown.first().title;
    return shown.first().text;
}

// Reason texts the "?" button must show for each kind of failure; the comparison is exact,
// including the leading " - " and the line breaks.
const QString kSeparatorCheck
    = u" - проверьте знак, отделяющий дробную часть.\nЧто Вы поставили точку или запятую?\n"
                     "Убедитесь, что занесены исходные данные."_s;
// Width and length limits are strict: the tables below expect B equal to 3 D and A equal to 4 D to
// fail.
const QString kTooNarrow = u"ширина звена (B) должна быть \n - более 3 диаметров проволоки (D)"_s;
const QString kTooShort = u" - длина звена (А) должна быть \nболее 4 диаметров проволоки (D)"_s;
const QString kMassSmall = u" - занесенная масса очень мала,\nее величина менее массы одного звена"_s;
const QString kLengthSmall = u" - общая длина цепи очень мала,\nее величина менее длины одного звена"_s;
const QString kCountZero = u" - количество звеньев должно быть более 0"_s;

} // namespace

// Qt Test cases for the chain calculator; each private slot runs as a test, and each slot ending
// in _data feeds rows to the slot of the same name.
class ChainTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, so windows and pending
    // message boxes never carry over into the next test.
    void cleanup()
    {
        testing_support::closeAllWindows();
        takeMessages();
    }

    void linkMassAndUnits()
    {
        // The mass of one 50 × 34 × 10 link is about 0,066215 kg; every mass expected below is
        // this figure times the link count, then rounded.
        QVERIFY(qAbs(chainLinkMass(50, 34, 10) - 0.066215) < 5e-7);
        // The factor turns millimetres into the chosen unit, e.g. 4550 mm × 0,001 = 4,55 m.
        QCOMPARE(chainUnitFactor(u"мм"_s).value(), 1.0);
        QCOMPARE(chainUnitFactor(u"см"_s).value(), 0.1);
        QCOMPARE(chainUnitFactor(u"дм"_s).value(), 0.01);
        QCOMPARE(chainUnitFactor(u"м"_s).value(), 0.001);
        // An unknown unit gives an empty optional, not a factor.
        QVERIFY(!chainUnitFactor(u"km"_s));
    }

    void massRoundingBands_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("shown");
        // Digits kept depend on the size of the mass: whole numbers from 999 up, one decimal from
        // 10, two from 1, three from 0,01 and four below that.
        QTest::newRow("999 and above whole") << 999.44 << 999.0;
        QTest::newRow("just below 999 one decimal") << 998.94 << 998.9;
        QTest::newRow("10 one decimal") << 10.04 << 10.0;
        QTest::newRow("below 10 two decimals") << 9.994 << 9.99;
        QTest::newRow("1 two decimals") << 1.00444 << 1.0;
        QTest::newRow("below 1 three decimals") << 0.99944 << 0.999;
        QTest::newRow("0,01 three decimals") << 0.01044 << 0.01;
        // 0,00944 falls in the lowest band and keeps four decimals, giving 0,0094.
        QTest::newRow("below 0,01 four decimals") << 0.00944 << 0.0094;
        QTest::newRow("two thousand whole") << 1324.31 << 1324.0;
    }
    void massRoundingBands()
    {
        QFETCH(double, mass);
        QFETCH(double, shown);
        QCOMPARE(roundByBands(mass, kChainMassRounding), shown);
    }

    // The computation: mode, unit, given quantity and link to the three boxes.
    void computesChain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("link"); // A, B, D
        QTest::addColumn<QStringList>("boxes"); // links, mass, length
        QTest::addColumn<ChainFailure>("failure");
        // Good link sizes: A 50, B 34, D 10, which pass both the width and length checks.
        const QStringList good { "50", "34", "10" };
        const QStringList nothing { "", "", "" };
        const auto none = ChainFailure::None;
        const auto check = ChainFailure::CheckData;
        // 10 kg / 0,066215 kg is about 151,02, so 151 links; the length is 151 × (50 − 2 × 10) + 2
        // × 10 = 4550 mm, shown as 4,55 m.
        QTest::newRow("mass 10 kg") << 1 << "м"
                                    << "10" << good << QStringList { "151", "10", "4,55" } << none;
        // 0,04 kg is about 0,60 of a link, which rounds to 1 link of 0,066 kg and 30 + 20 = 50 mm,
        // shown as 0,05 m.
        QTest::newRow("mass below one decimal band") << 1 << "м"
                                                     << "0,04" << good << QStringList { "1", "0,066", "0,05" } << none;
        QTest::newRow("length in cm") << 2 << "см"
                                      << "455" << good << QStringList { "151", "10", "455" } << none;
        // 455 mm make 15 links of 0,066215 kg, 470 mm over the end links.
        QTest::newRow("length in dm") << 2 << "дм"
                                      << "4,55" << good << QStringList { "15", "0,993", "4,7" } << none;
        // 1000 links weigh 66,215 kg, shown with one decimal as 66,2, and measure 1000 × 30 + 20 =
        // 30020 mm, or 30,02 m.
        QTest::newRow("count 1000, one decimal") << 3 << "м"
                                                 << "1000" << good << QStringList { "1000", "66,2", "30,02" } << none;
        // 20000 links weigh 1324,3 kg, shown whole as 1324, and measure 600000 + 20 = 600020 mm.
        QTest::newRow("count 20000, whole") << 3 << "мм"
                                            << "20000" << good << QStringList { "20000", "1324", "600020" } << none;
        // One link of 0,05 mm is 0,00005 m long and weighs 6,7E-11 kg.
        QTest::newRow("one tiny link, length below 0,0001") << 3 << "м" << "1" << QStringList { "0,05", "0,035", "0,01" }
                                                            << QStringList { "1", "0", "0,00005" } << none;
        // 0,03 kg is about 0,45 of a link, which rounds to no links, so the result boxes stay
        // empty.
        QTest::newRow("mass below one link") << 1 << "м"
                                             << "0,03" << good << nothing << ChainFailure::MassTooSmall;
        // 0,01 m is 10 mm, less than the 20 mm taken by the two end wires.
        QTest::newRow("length shorter than two wires") << 2 << "м"
                                                       << "0,01" << good << nothing << ChainFailure::LengthTooSmall;
        QTest::newRow("zero count") << 3 << "м"
                                    << "0" << good << nothing << ChainFailure::CountNotPositive;
        QTest::newRow("width exactly 3 wires")
            << 1 << "м"
            << "10" << QStringList { "50", "30", "10" } << nothing << ChainFailure::TooNarrow;
        QTest::newRow("length exactly 4 wires")
            << 1 << "м"
            << "10" << QStringList { "40", "34", "10" } << nothing << ChainFailure::TooShort;
        // The width check comes before reading the given quantity, so a narrow link is reported
        // even when the given box is empty.
        QTest::newRow("narrow before an empty given")
            << 1 << "м"
            << "" << QStringList { "40", "30", "10" } << nothing << ChainFailure::TooNarrow;
        // A zero wire diameter is reported as bad input data, not as a narrow or short link.
        QTest::newRow("zero wire diameter") << 1 << "м"
                                            << "10" << QStringList { "50", "34", "0" } << nothing << check;
        QTest::newRow("empty given") << 1 << "м"
                                     << "" << good << nothing << check;
        QTest::newRow("no unit") << 2 << ""
                                 << "4,55" << good << nothing << check;
        // A value with 20 digits is rejected as unreadable input rather than computed.
        QTest::newRow("mass beyond plain decimals") << 1 << "м"
                                                    << "99999999999999999999" << good << nothing << check;
    }
    void computesChain()
    {
        QFETCH(int, mode);
        QFETCH(QString, unit);
        QFETCH(QString, given);
        QFETCH(QStringList, link);
        QFETCH(QStringList, boxes);
        QFETCH(ChainFailure, failure);
        const ChainOutcome out
            = computeChain({ ChainMode(mode - 1), unit, localized(given), link[0], link[1], link[2] });
        QCOMPARE(out.failure, failure);
        // The link count is always a whole number, so only mass and length go through localized.
        QCOMPARE((QStringList { out.links, out.mass, out.length }),
            (QStringList { boxes[0], localized(boxes[1]), localized(boxes[2]) }));
    }

    void countModeMakesAWholeCount_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("count"); // "-" for none
        // In count mode the given value is rounded to a whole count, halves upward, and returned
        // as text.
        QTest::newRow("whole stays") << "151"
                                     << "151";
        QTest::newRow("fraction rounds") << "2,6"
                                         << "3";
        QTest::newRow("half rounds up") << "2,5"
                                        << "3";
        QTest::newRow("below half rounds down") << "2,4"
                                                << "2";
        // Text that cannot be read as a number gives no count, shown here as "-".
        QTest::newRow("wrong separator") << "2;6"
                                         << "-";
        QTest::newRow("empty") << ""
                               << "-";
    }
    void countModeMakesAWholeCount()
    {
        QFETCH(QString, given);
        QFETCH(QString, count);
        QCOMPARE(chainWholeCount(localized(given)).value_or(u"-"_s), count);
    }

    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(openChain());
    }

    void startState()
    {
        QWidget* w = openChain();
        QVERIFY(byMass(w)->isChecked());
        QCOMPARE(lengthUnit(w)->currentText(), u"м"_s);
        QCOMPARE(givenCaption(w)->text(), u"Масса цепи, кг"_s);
        QCOMPARE(linksCaption(w)->text(), u"Число звеньев, шт."_s);
        QCOMPARE(massCaption(w)->text(), u"Масса цепи (уточненная), кг"_s);
        QCOMPARE(lengthCaption(w)->text(), u"Длина цепи, м"_s);
        // Every input and result box starts empty; the object name in the failure message tells
        // which box was not.
        for (QLineEdit* box : { given(w), linkLength(w), linkWidth(w), wireDiameter(w), links(w), mass(w), length(w) })
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(reasonButton(w)->isVisible());
        // The window is expected to keep itself above other windows.
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A window icon that is not all gray shows that a real coloured icon was set.
        QVERIFY(!w->windowIcon().pixmap(QSize(32, 32)).toImage().allGray());
        QVERIFY(takeMessages().isEmpty());
    }

    void computesFromAnyGiven_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("linkCount");
        QTest::addColumn<QString>("chainMass");
        QTest::addColumn<QString>("chainLength");
        QTest::newRow("mass 10 kg") << 1 << "м"
                                    << "10"
                                    << "151"
                                    << "10"
                                    << "4,55";
        QTest::newRow("mass below one decimal band") << 1 << "м"
                                                     << "0,04"
                                                     << "1"
                                                     << "0,066"
                                                     << "0,05";
        QTest::newRow("length in m") << 2 << "м"
                                     << "4,55"
                                     << "151"
                                     << "10"
                                     << "4,55";
        QTest::newRow("length in mm") << 2 << "мм"
                                      << "4550"
                                      << "151"
                                      << "10"
                                      << "4550";
        QTest::newRow("length in cm") << 2 << "см"
                                      << "455"
                                      << "151"
                                      << "10"
                                      << "455";
        QTest::newRow("count 151") << 3 << "м"
                                   << "151"
                                   << "151"
                                   << "10"
                                   << "4,55";
        QTest::newRow("count 1000, one decimal") << 3 << "м"
                                                 << "1000"
                                                 << "1000"
                                                 << "66,2"
                                                 << "30,02";
        QTest::newRow("count 20000, whole") << 3 << "мм"
                                            << "20000"
                                            << "20000"
                                            << "1324"
                                            << "600020";
    }
    void computesFromAnyGiven()
    {
        QFETCH(int, mode);
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QString, linkCount);
        QFETCH(QString, chainMass);
        QFETCH(QString, chainLength);
        QWidget* w = openChain();
        chooseMode(w, mode);
        chooseUnit(w, unit);
        enterLink(w, "50", "34", "10");
        // Setting the text alone must trigger the computation; no button is pressed.
        given(w)->setText(localized(typed));
        QCOMPARE(links(w)->text(), linkCount);
        QCOMPARE(mass(w)->text(), localized(chainMass));
        QCOMPARE(length(w)->text(), localized(chainLength));
        QVERIFY(reasonButton(w)->isHidden());
        // In count mode the given quantity is the link count itself, so the link count box and its
        // caption are hidden.
        QCOMPARE(links(w)->isHidden(), mode == 3);
        QCOMPARE(linksCaption(w)->isHidden(), mode == 3);
        QVERIFY(takeMessages().isEmpty());
    }

    // One link of 0,05 × 0,035 × 0,01 mm typed key by key, counted in
    // metres: 0,00005 m long, too light to show above 0.
    void aLengthBelowTheTenThousandthIsShown()
    {
        QWidget* w = openChain();
        testing_support::clickOption(byCount(w));
        chooseUnit(w, u"м"_s);
        typeKeys(linkLength(w), u"0,05"_s);
        typeKeys(linkWidth(w), u"0,035"_s);
        typeKeys(wireDiameter(w), u"0,01"_s);
        typeKeys(given(w), u"1"_s);
        QCOMPARE(mass(w)->text(), u"0"_s);
        QCOMPARE(length(w)->text(), u"0,00005"_s);
        QVERIFY(reasonButton(w)->isHidden());
        // A successful result leaves nothing to explain, so clicking "?" raises no box.
        QCOMPARE(askWhy(w), QString());
    }

    void noResultIsExplained_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("link"); // A, B, D
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QStringList good { "50", "34", "10" };
        QTest::newRow("mass below one link") << 1 << good << "0,03" << kMassSmall;
        QTest::newRow("length below one link") << 2 << good << "0,03" << kLengthSmall;
        QTest::newRow("zero length") << 2 << good << "0" << kLengthSmall;
        QTest::newRow("length shorter than two wires") << 2 << good << "0,01" << kLengthSmall;
        QTest::newRow("zero count") << 3 << good << "0" << kCountZero;
        QTest::newRow("width exactly 3 wires") << 1 << QStringList { "50", "30", "10" } << "10" << kTooNarrow;
        QTest::newRow("length exactly 4 wires") << 1 << QStringList { "40", "34", "10" } << "10" << kTooShort;
        // With A = 40 and B = 30 both limits fail; only the width reason is shown, since it is
        // checked first.
        QTest::newRow("narrow tested before short") << 1 << QStringList { "40", "30", "10" } << "10" << kTooNarrow;
        // An empty, zero or unreadable link size gives the general separator reason, not a
        // size-specific one.
        QTest::newRow("empty wire diameter") << 1 << QStringList { "50", "34", "" } << "10" << kSeparatorCheck;
        QTest::newRow("zero wire diameter") << 1 << QStringList { "50", "34", "0" } << "10" << kSeparatorCheck;
        // "10.5.1" has two points, so it cannot be read whatever the locale's separator is.
        QTest::newRow("point in a comma locale")
            << 1 << QStringList { "50", "34", "10.5.1" } << "10" << kSeparatorCheck;
        QTest::newRow("empty given") << 1 << good << "" << kSeparatorCheck;
        QTest::newRow("given two separators") << 1 << good << "1,,2" << kSeparatorCheck;
        QTest::newRow("pasted mass beyond plain decimals") << 1 << good << "99999999999999999999" << kSeparatorCheck;
    }
    void noResultIsExplained()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, link);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QWidget* w = openChain();
        chooseMode(w, mode);
        // A result first, so that a failure must also empty it.
        enterLink(w, "50", "34", "10");
        given(w)->setText(u"151"_s);
        // Confirms the earlier result exists, so the check below proves the failure cleared it.
        QVERIFY(!mass(w)->text().isEmpty());
        enterLink(w, link[0], link[1], link[2]);
        given(w)->setText(localized(typed));
        for (QLineEdit* box : { links(w), mass(w), length(w) })
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(reasonButton(w)->isVisible());
        // The reason must match its constant exactly, title included, as checked inside askWhy.
        QCOMPARE(askWhy(w), reason);
    }

    void countModeMakesTheGivenWhole()
    {
        QWidget* w = openChain();
        enterLink(w, "50", "34", "10");
        // 2,6 kg is entered in mass mode; switching to count mode below reuses it as a count.
        given(w)->setText(localized("2,6"));
        chooseMode(w, 3);
        QCOMPARE(given(w)->text(), u"3"_s);
        QCOMPARE(givenCaption(w)->text(), u"Количество звеньев, шт."_s);
        // 3 links × 0,066215 kg = 0,198645 kg, shown with three decimals as 0,199.
        QCOMPARE(mass(w)->text(), localized("0,199"));
        QVERIFY(takeMessages().isEmpty());

        // A count typed with the wrong separator cannot be made whole.
        chooseMode(w, 1);
        // Mass mode accepts this text; only the switch to count mode has to read it.
        given(w)->setText(u"2;6"_s);
        chooseMode(w, 3);
        // The box raised on the mode switch holds only the first two lines of the separator
        // reason, and the given text is left untouched.
        QCOMPARE(takeMessageTexts(),
            QStringList { u" - проверьте знак, отделяющий дробную часть.\n"
                                         "Что Вы поставили точку или запятую?"_s });
        QCOMPARE(given(w)->text(), u"2;6"_s);
    }

    void unitChangeReadsTheGivenInTheNewUnit()
    {
        QWidget* w = openChain();
        chooseMode(w, 2);
        enterLink(w, "50", "34", "10");
        given(w)->setText(localized("4,55"));
        // The given text is kept and read in the new unit: 4,55 dm is 455 mm, (455 − 20) / 30 =
        // 14,5, rounded up to 15 links, and 15 × 30 + 20 = 470 mm, or 4,7 dm.
        chooseUnit(w, u"дм"_s);
        QCOMPARE(given(w)->text(), localized("4,55"));
        QCOMPARE(givenCaption(w)->text(), u"Длина цепи, дм"_s);
        QCOMPARE(lengthCaption(w)->text(), u"Длина цепи (уточненная), дм"_s);
        // 455 mm make 15 links of 470 mm over the end links.
        QCOMPARE(links(w)->text(), u"15"_s);
        QCOMPARE(length(w)->text(), localized("4,7"));
    }

    void keyFilters()
    {
        QWidget* w = openChain();
        auto* typed = given(w);
        // Letters are dropped as they are typed, leaving 1,5.
        typeKeys(typed, localized("1x,5"));
        QCOMPARE(typed->text(), localized("1,5"));
        chooseMode(w, 3);
        // Switching to count mode rounds 1,5 up to 2.
        QCOMPARE(typed->text(), u"2"_s);
        typed->end(false);
        // In count mode both separators are refused, so only the 4 is added.
        typeKeys(typed, u",.4"_s);
        QCOMPARE(typed->text(), u"24"_s);
        // A length takes separators again.
        testing_support::clickOption(byLength(w));
        typeKeys(typed, localized(",5"));
        QCOMPARE(typed->text(), localized("24,5"));
        auto* wire = wireDiameter(w);
        // The minus key is refused while the point is kept, giving 10.5.
        typeKeys(wire, u"1-0.5"_s);
        QCOMPARE(wire->text(), u"10.5"_s);
        enterLink(w, "50", "34", "10");
        auto* result = mass(w);
        const QString before = result->text();
        QVERIFY(!before.isEmpty());
        result->end(false);
        // Typed digits do not change a result box, while backspace below still removes its last
        // character.
        typeKeys(result, u"9"_s);
        QCOMPARE(result->text(), before);
        typeKeys(result, u"\b"_s);
        QCOMPARE(result->text(), before.chopped(1));
    }
};

// Supplies the entry point that runs the ChainTest slots.
LARBEN_TEST_MAIN(ChainTest)

} // namespace chain_test

#include "test_chain.moc"
