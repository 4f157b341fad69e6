/*
 * Data-driven tests of computeStuds, the calculation behind the studs window, along with its
 * message texts, mass rounding, locale-dependent density keys and material list. Each compute row
 * starts from studs(), which fills the input as a user leaves it. The row then checks four things
 * of the outcome: the failure, the six texts the window shows, the sketch chosen, and whether the
 * side labels show. The int columns carry kStays for an empty optional, so a row can require that
 * the outcome sets no sketch or visibility.
 */
#include "fasteners/studs/stud_dimensions.h"
#include "tests/support/test_core.h"

#include <QLocale>

using namespace Qt::StringLiterals;

// Registering both types lets QTest::addColumn and QFETCH carry them as row values.
Q_DECLARE_METATYPE(StudsInput)
Q_DECLARE_METATYPE(StudsFailure)

namespace {

// The window as the user leaves it after picking a size and a length:
// execution 1, count 1000, steel.
StudsInput studs(const QString& standard, const QString& size, const QString& length,
    StudPitch pitch = StudPitch::Coarse)
{
    // Execution is left at the struct's default; rows that want execution 2 set it on the returned
    // input.
    StudsInput in;
    in.standard = standard;
    in.pitch = pitch;
    in.size = size;
    in.length = length;
    in.count = u"1000"_s;
    in.material = u"сталь"_s;
    return in;
}

// Stands for an empty optional in the sketch and side-label columns, so it must differ from every
// value sketchOf or shownOf makes from a set one.
constexpr int kStays = -1;

// Turns the outcome's optional sketch into an int the sketch column can hold: a set sketch becomes
// its enum value, and none becomes kStays.
int sketchOf(const std::optional<StudSketch>& sketch)
{
    return sketch ? int(*sketch) : kStays;
}

// Likewise for the side labels: true gives 1, false gives 0 and none gives kStays, matching the 1,
// 0 and kStays the rows write.
int shownOf(const std::optional<bool>& shown)
{
    return shown ? int(*shown) : kStays;
}

} // namespace

class StudDimensionsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows reuse one input `in`, each changing only what its name says, so a row inherits every
    // earlier change until studs() rebuilds it; moving a row can change what it tests.
    void compute_data()
    {
        QTest::addColumn<StudsInput>("input");
        // Метка6, Поле6, Поле7, Поле1, Текст8, Текст7
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("sketch");
        QTest::addColumn<int>("sideLabels");
        QTest::addColumn<StudsFailure>("failure");
        using F = StudsFailure;
        const int one = int(StudSketch::ExecutionOne);
        const int two = int(StudSketch::ExecutionTwo);
        const int full = int(StudSketch::FullyThreaded);
        const QStringList none {"", "", "", "", "", ""};

        StudsInput in = studs(u"22032-76"_s, QString(), QString());
        QTest::newRow("opening: no size yet") << in << none << kStays << kStays << F::NoSize;
        in.size = u"M12"_s;
        QTest::newRow("M12 without a length: shank and screw-in end")
            << in << QStringList {u"ф12"_s, "12", "", "", "", ""} << kStays << kStays << F::NoLength;
        in.length = u"60"_s;
        // The expected total is length plus screw-in end, 60 + 12 = 72, and the nut end 30 is the
        // field H that StudTableTest::threadLength expects for M12 60.
        QTest::newRow("M12 60")
            << in << QStringList {u"ф12"_s, "12", "30", "72", u"Шпилька M12x60 ГОСТ 22032-76"_s, "57,2"} << one << 1
            << F::None;
        in.execution = StudExecution::Two;
        // Execution 2 changes only the shank text, the designation's leading 2, the mass (57,2 to
        // 52,4) and the sketch; the ends and the total stay the same.
        QTest::newRow("M12 60 execution 2: reduced shank, mean diameter throughout")
            << in << QStringList {u"ф10,8"_s, "12", "30", "72", u"Шпилька 2 M12x60 ГОСТ 22032-76"_s, "52,4"} << two
            << 1 << F::None;
        in = studs(u"22032-76"_s, u"M12"_s, u"30"_s);
        // At length 30 the nut end is 30 − 12/2 − 2 × 1,75 + 0,5 = 21 with M12's coarse pitch of
        // 1,75, the short-stud rule StudTableTest::threadLength checks.
        QTest::newRow("M12 30: short-stud nut thread")
            << in << QStringList {u"ф12"_s, "12", "21", "42", u"Шпилька M12x30 ГОСТ 22032-76"_s, "32"} << one << 1
            << F::None;
        in = studs(u"22034-76"_s, u"M16x1,5"_s, u"120"_s, StudPitch::Fine);
        in.execution = StudExecution::Two;
        QTest::newRow("22034-76 M16x1,5 120 execution 2")
            << in << QStringList {u"ф14,9"_s, "20", "38", "140", u"Шпилька 2 M16x1,5x120 ГОСТ 22034-76"_s, "195"}
            << two << 1 << F::None;
        in = studs(u"22032-76"_s, u"M2"_s, u"20"_s);
        in.count = u"1"_s;
        // With one stud the mass falls below 0,01 and so takes five decimals.
        QTest::newRow("M2 20, one stud: five decimals")
            << in << QStringList {u"ф2"_s, "3", "10", "23", u"Шпилька M2x20 ГОСТ 22032-76"_s, "0,00049"} << one << 1
            << F::None;
        in.count = u"0"_s;
        QTest::newRow("count 0")
            << in << QStringList {u"ф2"_s, "3", "10", "23", u"Шпилька M2x20 ГОСТ 22032-76"_s, "0"} << one << 1
            << F::None;

        // Studs for smooth holes: fully threaded up to field D.
        in = studs(u"22042-76"_s, u"M10"_s, u"50"_s);
        // Smooth-hole studs have no screw-in end, so both end texts are 0, the total equals the
        // length and the side labels are hidden.
        const QStringList m10x50 {u"ф10"_s, "0", "0", "50", u"Шпилька M10x50 ГОСТ 22042-76"_s, "25,1"};
        QTest::newRow("22042-76 M10 50: fully threaded") << in << m10x50 << full << 0 << F::None;
        in.execution = StudExecution::Two;
        // Copies the expected texts and changes only the shank, so the row also requires the mass
        // to stay 25,1 under execution 2.
        QStringList m10x50second = m10x50;
        m10x50second[0] = u"ф8,9"_s;
        QTest::newRow("22042-76 M10 50 execution 2: still a plain stud") << in << m10x50second << full << 0 << F::None;
        in = studs(u"22042-76"_s, u"M10"_s, u"100"_s);
        QTest::newRow("22042-76 M10 100")
            << in << QStringList {u"ф10"_s, "26", "26", "100", u"Шпилька M10x100 ГОСТ 22042-76"_s, "55,7"} << one << 1
            << F::None;
        in.execution = StudExecution::Two;
        QTest::newRow("22042-76 M10 100 execution 2")
            << in << QStringList {u"ф8,9"_s, "26", "26", "100", u"Шпилька 2 M10x100 ГОСТ 22042-76"_s, "50,2"} << two
            << 1 << F::None;
        in = studs(u"22043-76"_s, u"M10"_s, u"130"_s);
        // 22043-76 gives the same records as 22042-76, so field H of M10 gives 32 at both ends, as
        // StudTableTest expects for 22042-76 M10 130.
        QTest::newRow("22043-76 M10 130: field H at both ends")
            << in << QStringList {u"ф10"_s, "32", "32", "130", u"Шпилька M10x130 ГОСТ 22043-76"_s, "72,8"} << one << 1
            << F::None;
        in = studs(u"22042-76"_s, u"M48"_s, u"500"_s);
        in.count = u"100"_s;
        QTest::newRow("22042-76 M48 500: whole kilograms from 100")
            << in << QStringList {u"ф48"_s, "121", "121", "500", u"Шпилька M48x500 ГОСТ 22042-76"_s, "665"} << one
            << 1 << F::None;

        // Materials.
        in = studs(u"22032-76"_s, u"M12"_s, u"60"_s);
        const QStringList m12 {u"ф12"_s, "12", "30", "72", u"Шпилька M12x60 ГОСТ 22032-76"_s};
        // The last entry is a typed density rather than a material name: 8,9 is read as a number
        // and gives 64,8.
        for (const auto& [material, mass] : {std::pair {u"алюминий", "20,4"}, std::pair {u"бронза", "55,5"},
                 std::pair {u"латунь", "61,8"}, std::pair {u"8,9", "64,8"}}) {
            in.material = QString::fromUtf16(material);
            QTest::addRow("material %s", qPrintable(in.material)) << in << m12 + QStringList {mass} << one << 1 << F::None;
        }
        // None of these reads as a density under the comma locale: two commas, a bare comma, a
        // point, and a name that differs from the listed one by case. The other five texts still
        // show.
        for (const char16_t* typed : {u"8,9,1", u",", u"8.9", u"Сталь"}) {
            in.material = QString::fromUtf16(typed);
            QTest::addRow("density %s is no number: the mass is emptied", qPrintable(in.material))
                << in << m12 + QStringList {""} << one << 1 << F::BadDensity;
        }

        // The three messages.
        in = studs(u"22032-76"_s, u"M12"_s, u"60"_s);
        // An empty count stops before any text is shown, unlike the unreadable count that gives
        // BadCount below, which keeps the five texts.
        in.count = QString();
        QTest::newRow("count empty") << in << none << kStays << kStays << F::NoCount;
        in = studs(QString(), u"M12"_s, u"60"_s);
        QTest::newRow("standard empty: the execution-2 sketch") << in << none << two << kStays << F::NoStandard;
        in = studs(u"22032-76"_s, u"M12"_s, u"60"_s);
        in.material = QString();
        QTest::newRow("material empty") << in << none << kStays << kStays << F::NoMaterial;

        // List texts shortened with Backspace match no entry.
        in = studs(u"22032-7"_s, u"M12"_s, u"60"_s);
        QTest::newRow("standard shortened") << in << none << kStays << kStays << F::UnknownStandard;
        in = studs(u"22042-76"_s, u"M1"_s, u"60"_s);
        QTest::newRow("size shortened: no record of the other layout is cut")
            << in << none << kStays << kStays << F::NoSize;
        in = studs(u"22032-76"_s, u"M8"_s, u"60"_s, StudPitch::Fine);
        QTest::newRow("M8x1 shortened to M8 in the fine list") << in << none << kStays << kStays << F::NoSize;
        in = studs(u"22032-76"_s, u"M14x1,5"_s, u"60"_s, StudPitch::Fine);
        // M14x1,5 has a record, which StudTableTest checks, but no fine list offers it, so it
        // counts as no size.
        QTest::newRow("a held fine size no list offers") << in << none << kStays << kStays << F::NoSize;
        in = studs(u"22032-76"_s, u"M12"_s, u"6"_s);
        QTest::newRow("length shortened")
            << in << QStringList {u"ф12"_s, "12", "", "", "", ""} << kStays << kStays << F::NoLength;
        in.length = u"500"_s;
        QTest::newRow("a length beyond the size's range")
            << in << QStringList {u"ф12"_s, "12", "", "", "", ""} << kStays << kStays << F::NoLength;

        // Pasted counts.
        in = studs(u"22032-76"_s, u"M12"_s, u"60"_s);
        in.count = u"abc"_s;
        QTest::newRow("count that is no number") << in << m12 + QStringList {""} << one << 1 << F::BadCount;
        in.count = u"99999999999999999"_s;
        // A count this large makes the mass too large for plain text, so only the mass is emptied.
        QTest::newRow("mass beyond plain text") << in << m12 + QStringList {""} << one << 1 << F::MassTooLarge;
    }
    void compute()
    {
        QFETCH(StudsInput, input);
        QFETCH(QStringList, shown);
        QFETCH(int, sketch);
        QFETCH(int, sideLabels);
        QFETCH(StudsFailure, failure);
        const StudsOutcome out = computeStuds(input);
        QCOMPARE(out.failure, failure);
        QCOMPARE((QStringList {out.shank, out.screwInEnd, out.nutEnd, out.total, out.designation, out.mass}), shown);
        QCOMPARE(sketchOf(out.sketch), sketch);
        QCOMPARE(shownOf(out.sideLabelsShown), sideLabels);
    }

    void messages()
    {
        QCOMPARE(studsMessage(StudsFailure::NoCount), u"Уточните количество"_s);
        QCOMPARE(studsMessage(StudsFailure::NoStandard), u"Уточните номер ГОСТа"_s);
        QCOMPARE(studsMessage(StudsFailure::NoMaterial), u"Уточните материал или его плотность"_s);
        // These failures carry no message: None, NoSize, and BadDensity, which empties only the
        // mass.
        for (StudsFailure silent : {StudsFailure::None, StudsFailure::NoSize, StudsFailure::BadDensity})
            QVERIFY(studsMessage(silent).isEmpty());
    }

    // The band is chosen before rounding; a value at a band's limit belongs
    // to the band above it.
    void massBands_data()
    {
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("text");
        // 0,0099949 is below 0,01, so it takes five decimals: 0,00999|49 rounds down to 0,00999.
        QTest::newRow("below 0,01: five decimals") << 0.0099949 << "0,00999";
        QTest::newRow("tiny: no exponent") << 0.0000512 << "0,00005";
        QTest::newRow("rounds to nothing") << 0.000004 << "0";
        // 0,01 sits at the band's limit and takes the four decimals of the band above; trailing
        // zeros are dropped, which leaves 0,01.
        QTest::newRow("0,01: four decimals") << 0.01 << "0,01";
        QTest::newRow("0,0123456: four decimals") << 0.0123456 << "0,0123";
        QTest::newRow("0,99949: three decimals") << 0.99949 << "0,999";
        QTest::newRow("9,994: two decimals") << 9.994 << "9,99";
        QTest::newRow("10,04: one decimal") << 10.04 << "10";
        QTest::newRow("10,06: one decimal") << 10.06 << "10,1";
        QTest::newRow("99,94: one decimal") << 99.94 << "99,9";
        QTest::newRow("100,4: whole") << 100.4 << "100";
        QTest::newRow("100,5: whole, half up") << 100.5 << "101";
        // Written with 15 significant digits, this double reads 0,145500000000000, so three
        // decimals round half up to 0,146 rather than the 0,145 its exact value gives.
        QTest::newRow("read back through its 15-digit text") << 0.14549999999999996 << "0,146";
    }
    void massBands()
    {
        QFETCH(double, mass);
        QFETCH(QString, text);
        QCOMPARE(studMassText(mass), text);
    }

    // A typed density and the material box's keys follow the locale's
    // separator.
    void densityFollowsTheLocale()
    {
        // Holds the default locale at entry. It is restored before any comparison, because a
        // failing QCOMPARE returns and would otherwise leave the English default in force for
        // later tests.
        const QLocale russian;
        QCOMPARE(studDensityKeys(), u"0123456789,"_s);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StudsInput in = studs(u"22032-76"_s, u"M12"_s, u"60"_s);
        in.material = u"8.9"_s;
        const StudsOutcome out = computeStuds(in);
        const QString keys = studDensityKeys();
        QLocale::setDefault(russian);
        QCOMPARE(keys, u"0123456789."_s);
        QCOMPARE(out.failure, StudsFailure::None);
        // The typed 8.9 reads as a density under a point locale and gives the same 64,8 that 8,9
        // gives under a comma one.
        QCOMPARE(out.mass, u"64.8"_s);
    }

    void materialList()
    {
        QCOMPARE(studMaterials(), (QStringList {u"сталь"_s, u"алюминий"_s, u"бронза"_s, u"латунь"_s}));
    }
};

LARBEN_TEST_MAIN(StudDimensionsTest)
#include "test_stud_dimensions.moc"
