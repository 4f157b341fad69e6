// Spring blank: turns, wire length, mass and mandrel against worked figures
// and independent hand computations, and the inputs that are refused.
#include "blanks/spring_blank.h"
#include "tests/support/test_core.h"

// Registering the enum lets QTest::addColumn<SpringKind> and QFETCH carry it in data rows; without
// it those templates do not compile.
Q_DECLARE_METATYPE(SpringKind)
Q_DECLARE_METATYPE(SpringFailure)

namespace {

// Takes every input as text, in the order kind, outer diameter, wire, length, pitch, so the rows
// exercise the parsing of comma decimals, empty boxes and non-numbers together with the
// arithmetic.
SpringOutcome spring(SpringKind kind, const QString& outer, const QString& wire, const QString& length,
                     const QString& pitch)
{
    return computeSpringBlank({kind, outer, wire, length, pitch});
}

} // namespace

class SpringBlankTest : public QObject {
    Q_OBJECT
private slots:
    // Expected results are compared as the formatted strings, comma decimals included, so any
    // change in rounding or number format fails a row. The tension rows pass "abc" or an empty
    // pitch and still succeed, which shows that a tension spring never reads its pitch.
    void blank_data()
    {
        QTest::addColumn<SpringKind>("kind");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("wireLength");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("mandrel");
        const auto c = SpringKind::Compression;
        const auto t = SpringKind::Tension;
        // Worked figures.
        QTest::newRow("compression 20/2/50/6") << c << "20" << "2" << "50" << "6" << "557" << "0,014" << "13,9";
        QTest::newRow("compression 30/3/100/8") << c << "30" << "3" << "100" << "8" << "1184" << "0,066" << "20,9";
        QTest::newRow("tension 20/2/40, pitch not read") << t << "20" << "2" << "40" << "abc" << "1210" << "0,03" << "13,9";
        // Just above D = 3d; computed by hand.
        QTest::newRow("compression D 6,1 d 2") << c << "6,1" << "2" << "50" << "6" << "139" << "0,003" << "1,8";
        QTest::newRow("compression 40/4/120/10") << c << "40" << "4" << "120" << "10" << "1521" << "0,15" << "27,8";
        QTest::newRow("tension 50/5/100") << t << "50" << "5" << "100" << "" << "3024" << "0,466" << "34,8";
        // Length equal to the wire diameter gives zero turns for tension, yet it is accepted and
        // still yields a wire length; 1,9 in refused_data falls below this and is refused.
        QTest::newRow("tension H equal to d, no turns") << t << "6,1" << "2" << "2" << "" << "26" << "0,001" << "1,8";
        QTest::newRow("compression, pitch equal to the wire") << c << "20" << "2" << "50" << "2" << "1443" << "0,036" << "13,9";
        // Length 3 is 1,5 × wire 2, the edge at which a compression spring has zero turns; a
        // length of 2 with the same wire is refused in refused_data.
        QTest::newRow("compression H equal to 1,5 d") << c << "20" << "2" << "3" << "6" << "114" << "0,003" << "13,9";
    }
    void blank()
    {
        QFETCH(SpringKind, kind);
        QFETCH(QString, outer);
        QFETCH(QString, wire);
        QFETCH(QString, length);
        QFETCH(QString, pitch);
        QFETCH(QString, wireLength);
        QFETCH(QString, mass);
        QFETCH(QString, mandrel);
        const SpringOutcome outcome = spring(kind, outer, wire, length, pitch);
        // The failure is checked first, so a refused row reports that rather than three mismatched
        // empty strings.
        QCOMPARE(outcome.failure, SpringFailure::None);
        QCOMPARE(outcome.length, wireLength);
        QCOMPARE(outcome.mass, mass);
        QCOMPARE(outcome.mandrel, mandrel);
    }

    // The turns are rounded to 0.1 before the length is taken from them.
    void turns_data()
    {
        QTest::addColumn<SpringKind>("kind");
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("turns");
        // Each row fits turns = (H − 1,5·d) / pitch for compression and H / d − 1 for tension: (50
        // − 3) / 6 = 7,83 → 7,8, (100 − 4,5) / 8 = 11,94 → 11,9, (40 / 2) − 1 = 19.
        QTest::newRow("compression 7,83 to 7,8") << SpringKind::Compression << 2.0 << 50.0 << 6.0 << 7.8;
        QTest::newRow("compression 11,94 to 11,9") << SpringKind::Compression << 3.0 << 100.0 << 8.0 << 11.9;
        // (4 − 3) / 4 = 0,25 becomes 0,3, so a half at the second decimal rounds upward here.
        QTest::newRow("compression 0,25 up to 0,3") << SpringKind::Compression << 2.0 << 4.0 << 4.0 << 0.3;
        QTest::newRow("tension 19") << SpringKind::Tension << 2.0 << 40.0 << 0.0 << 19.0;
    }
    void turns()
    {
        QFETCH(SpringKind, kind);
        QFETCH(double, wire);
        QFETCH(double, length);
        QFETCH(double, pitch);
        QFETCH(double, turns);
        // Calls the numeric step directly with doubles, skipping text parsing; the optional is
        // verified before it is dereferenced, so an empty result fails the row rather than reading
        // a missing value.
        const std::optional<double> n = springTurns(kind, wire, length, pitch);
        QVERIFY(n);
        // QCOMPARE on doubles is a fuzzy comparison, so 7.8 matches a rounded result that is not
        // bit-exact.
        QCOMPARE(*n, turns);
    }

    // The mass is that of the wire as long as shown, not of the unrounded
    // length; in these rows the two differ in the last place (234,48 mm of
    // 4,2 mm wire weigh 0,026 kg, the 234 mm shown 0,025 kg). Computed apart.
    void massFollowsTheShownLength_data()
    {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("wireLength");
        QTest::addColumn<QString>("mass");
        // Each row is picked so that rounding the length to whole millimetres moves the mass
        // across its last shown digit.
        QTest::newRow("234,48 shown 234") << "20" << "4,2" << "20" << "5" << "234" << "0,025";
        QTest::newRow("473,59 shown 474") << "20" << "4,7" << "46" << "5" << "474" << "0,065";
        QTest::newRow("1212,58 shown 1213") << "30" << "5,8" << "92" << "6" << "1213" << "0,252";
    }
    void massFollowsTheShownLength()
    {
        QFETCH(QString, outer);
        QFETCH(QString, wire);
        QFETCH(QString, length);
        QFETCH(QString, pitch);
        QFETCH(QString, wireLength);
        QFETCH(QString, mass);
        const SpringOutcome outcome = spring(SpringKind::Compression, outer, wire, length, pitch);
        QCOMPARE(outcome.failure, SpringFailure::None);
        QCOMPARE(outcome.length, wireLength);
        QCOMPARE(outcome.mass, mass);
    }

    void refused_data()
    {
        QTest::addColumn<SpringKind>("kind");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<SpringFailure>("failure");
        const auto c = SpringKind::Compression;
        const auto t = SpringKind::Tension;
        const auto bad = SpringFailure::BadInput;
        const auto diameters = SpringFailure::Diameters;
        // D equal to 3d is refused while 6,1 against 2 is accepted in blank_data, so the diameter
        // bound is strict.
        QTest::newRow("D equal to 3d") << c << "6" << "2" << "50" << "6" << diameters;
        QTest::newRow("D below 3d, tension") << t << "5" << "2" << "50" << "" << diameters;
        // Empty length and pitch still give Diameters, so the diameter check comes before these
        // boxes fail as bad input.
        QTest::newRow("diameters before an empty length") << c << "6" << "2" << "" << "" << diameters;
        // Both diameters zero also fail the strict bound, 0 not exceeding 3 × 0, and report
        // Diameters rather than BadInput.
        QTest::newRow("both diameters 0") << c << "0" << "0" << "50" << "6" << diameters;
        // An empty outer diameter is a bad input, not a diameter failure; the bound is applied
        // only to parsed numbers.
        QTest::newRow("empty D") << c << "" << "2" << "50" << "6" << bad;
        QTest::newRow("wire no number") << c << "20" << "x" << "50" << "6" << bad;
        QTest::newRow("empty pitch") << c << "20" << "2" << "50" << "" << bad;
        QTest::newRow("zero pitch") << c << "20" << "2" << "50" << "0" << bad;
        QTest::newRow("zero wire, tension") << t << "20" << "0" << "50" << "" << bad;
        QTest::newRow("zero wire, compression") << c << "20" << "0" << "50" << "6" << bad;
        QTest::newRow("zero wire, compression, zero length") << c << "20" << "0" << "0" << "6" << bad;
        QTest::newRow("fewer than no turns, compression") << c << "20" << "2" << "2" << "6" << bad;
        QTest::newRow("fewer than no turns, tension") << t << "20" << "2" << "1,9" << "" << bad;
        QTest::newRow("pitch below the wire") << c << "20" << "2" << "50" << "1" << bad;
        // Pitch 1,99 is refused while a pitch equal to the wire is accepted in blank_data, so the
        // pitch must be at least the wire diameter.
        QTest::newRow("pitch just below the wire") << c << "20" << "2" << "50" << "1,99" << bad;
        QTest::newRow("negative D") << c << "-20" << "2" << "50" << "6" << bad;
        QTest::newRow("negative wire") << c << "20" << "-2" << "50" << "6" << bad;
        QTest::newRow("negative pitch") << c << "20" << "2" << "50" << "-6" << bad;
        // Exponent notation is not accepted as a plain decimal number.
        QTest::newRow("beyond plain decimals") << c << "1e300" << "2" << "50" << "6" << bad;
    }
    void refused()
    {
        QFETCH(SpringKind, kind);
        QFETCH(QString, outer);
        QFETCH(QString, wire);
        QFETCH(QString, length);
        QFETCH(QString, pitch);
        QFETCH(SpringFailure, failure);
        const SpringOutcome outcome = spring(kind, outer, wire, length, pitch);
        QCOMPARE(outcome.failure, failure);
        // Whatever the failure, none of the three results is left filled, so the window shows no
        // partial figures.
        QVERIFY(outcome.length.isEmpty() && outcome.mass.isEmpty() && outcome.mandrel.isEmpty());
    }
};

LARBEN_TEST_MAIN(SpringBlankTest)
#include "test_spring_blank.moc"
