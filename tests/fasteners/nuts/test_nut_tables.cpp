/*
 * Tests the hex nut tables with Qt Test slots over every entry of hexNutStandards(). They check
 * that held rows agree with their size columns and with each other, that keys are ordered and
 * counted, that sample rows hold the expected values, how size keys are parsed, and the fine-pitch
 * mass corrections. Standards are addressed by their index into hexNutStandards(), through the two
 * helpers below. Each x_data slot fills the rows that its slot x then fetches.
 */
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "fasteners/nuts/nut_correction.h"
#include "fasteners/nuts/nut_hex_table.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Registering the type lets std::optional<double> serve as a QTest column in
// correctionLookUp_data.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The index must lie within hexNutStandards(). Callers loop below its size or take it from
// hexNutStandardIndex.
QString standardText(int index) { return QString::fromUtf16(hexNutStandards()[index].text); }
NutStandard standardAt(int index) { return hexNutStandards()[index].standard; }

} // namespace

// Each slot runs once per row of its _data slot and stops at the first failed check.
class NutTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Every held row: the size's own columns as every table holds them, a
    // fine pitch from size 8 up, the washer face in layout C alone, and
    // dimensions that fit together (a
    // misplaced value breaks one of these).
    void heldRows_data()
    {
        // The standard travels as an index rather than as text, so the slot can reach both the
        // entry and its NutStandard.
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("key");
        for (int s = 0; s < int(hexNutStandards().size()); ++s) {
            for (const QString& key : hexNutKeys(standardAt(s))) {
                // Only sizes with a row become test rows. Sizes without one are covered by keys
                // and heldAndMissingRows.
                if (hexNutFields(standardAt(s), key))
                    QTest::addRow("%s %s", qPrintable(standardText(s)), qPrintable(key)) << s << key;
            }
        }
    }
    void heldRows()
    {
        QFETCH(int, standard);
        QFETCH(QString, key);
        const HexNutStandard& info = hexNutStandards()[standard];
        const std::optional<HexNutFields> f = hexNutFields(standardAt(standard), key);
        QVERIFY(f);
        const std::optional<HexNutSizeColumns> size = hexNutSizeColumns(standardAt(standard), key);
        QVERIFY(size);
        // A size with no coarse pitch yields -1, so the compare fails unless the row itself stores
        // -1.
        QCOMPARE(coarseMetricPitch(size->d).value_or(-1), f->coarsePitch);
        // The fine pitch is present exactly from size 8 up. Size 8 in 2524-70 holds Pf 1, and any
        // size below 8 must hold none.
        QCOMPARE(f->Pf.has_value(), size->d >= 8);
        QCOMPARE(f->Pf, size->Pf);
        QCOMPARE(f->daMin, size->daMin);
        QCOMPARE(f->daMax, size->daMax);
        QCOMPARE(f->S, size->S);
        // Both chamfer values must be present for layout C, and neither elsewhere. One value alone
        // counts as absent.
        QCOMPARE(bool(f->cMax && f->cMin), info.layout == HexNutLayout::C);
        if (f->cMax && f->cMin)
            QVERIFY(*f->cMin < *f->cMax);
        // Size 8 of 2524-70 gives 10.6 < 12 < 13.3.
        QVERIFY2(f->dw < f->S && f->S < f->e, "dw < S < e");
        // Size 8 of 2524-70 gives 8 < 8.75 < 10.6.
        QVERIFY(f->daMin < f->daMax && f->daMax < f->dw);
        QVERIFY(f->m > 0 && f->mass1000 > 0);
    }

    // Every key, held or not, has the columns of its size, and the keys of a
    // table are distinct and grow with the diameter.
    void keys_data()
    {
        QTest::addColumn<int>("standard");
        for (int s = 0; s < int(hexNutStandards().size()); ++s)
            QTest::addRow("%s", qPrintable(standardText(s))) << s;
    }
    void keys()
    {
        QFETCH(int, standard);
        // Starting at 0 means the first diameter only has to be positive. The strict rise also
        // rejects duplicate diameters.
        double last = 0;
        for (const QString& key : hexNutKeys(standardAt(standard))) {
            const std::optional<HexNutSizeColumns> size = hexNutSizeColumns(standardAt(standard), key);
            QVERIFY2(size, qPrintable(key));
            QVERIFY2(size->d > last, qPrintable(key));
            last = size->d;
        }
        // Every table has to end at size 48.
        QCOMPARE(hexNutKeys(standardAt(standard)).last(), u"48"_s);
    }

    void highNutsShareOneTable()
    {
        const int a = hexNutStandardIndex(u"15523-70"_s);
        const int b = hexNutStandardIndex(u"15524-70"_s);
        QVERIFY(a >= 0 && b >= 0 && a != b);
        // Optional equality makes a size missing from both tables compare equal, so the missing
        // rows must match as well as the held ones.
        QCOMPARE(hexNutKeys(standardAt(a)), hexNutKeys(standardAt(b)));
        for (const QString& key : hexNutKeys(standardAt(a)))
            QVERIFY(hexNutFields(standardAt(a), key) == hexNutFields(standardAt(b), key));
    }

    // 214 sizes in the twelve tables, of which 47 have their row.
    void heldAndMissingRows()
    {
        int sizes = 0;
        int held = 0;
        for (int s = 0; s < int(hexNutStandards().size()); ++s) {
            // 15524-70 is skipped so that the table it shares with 15523-70 counts once.
            if (standardText(s) == u"15524-70")
                continue; // the table of 15523-70
            for (const QString& key : hexNutKeys(standardAt(s))) {
                ++sizes;
                held += hexNutFields(standardAt(s), key) ? 1 : 0;
            }
        }
        QCOMPARE(sizes, 214);
        QCOMPARE(held, 47);
    }

    // Size 8 in each of the three layouts as the tables hold it.
    void exampleRows_data()
    {
        QTest::addColumn<QString>("standard");
        // Pf, S, e, da min, da max, dw, c max, c min (0 for none), m, mass
        QTest::addColumn<QList<double>>("fields");
        // The c columns read 0 in layouts A and B, where they are absent, and 0.6 and 0.15 in
        // layout C.
        QTest::newRow("layout A, 2524-70")
            << "2524-70" << QList<double> { 1, 12, 13.3, 8, 8.75, 10.6, 0, 0, 6.5, 4.07 };
        QTest::newRow("layout B, 5927-70")
            << "5927-70" << QList<double> { 1, 13, 14.4, 8, 8.75, 11.7, 0, 0, 4, 5.548 };
        QTest::newRow("layout C, 5915-70")
            << "5915-70" << QList<double> { 1, 13, 16.2, 8, 8.75, 11.7, 0.6, 0.15, 6.8, 5.548 };
    }
    void exampleRows()
    {
        QFETCH(QString, standard);
        QFETCH(QList<double>, fields);
        const int index = hexNutStandardIndex(standard);
        const std::optional<HexNutFields> f = hexNutFields(standardAt(index), u"8"_s);
        QVERIFY(f);
        // value_or(0) turns absent fields into the 0 that the data rows use for none.
        const QList<double> cut { f->Pf.value_or(0), f->S, f->e, f->daMin, f->daMax, f->dw, f->cMax.value_or(0),
            f->cMin.value_or(0), f->m, f->mass1000 };
        QCOMPARE(cut, fields);
    }

    void sizeKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("d"); // -1: none
        QTest::newRow("whole") << "8" << 8.0;
        QTest::newRow("decimal comma") << "1,6" << 1.6;
        QTest::newRow("second choice") << "(14)" << 14.0;
        QTest::newRow("second choice with a fraction") << "(3,5)" << 3.5;
        QTest::newRow("empty") << "" << -1.0;
        QTest::newRow("brackets alone") << "()" << -1.0;
        // A key cut short while typing must give no diameter.
        QTest::newRow("shortened by Backspace") << "(1" << -1.0;
    }
    void sizeKeys()
    {
        QFETCH(QString, key);
        QFETCH(double, d);
        // value_or(-1) maps "no diameter" onto the -1 used in the data rows.
        QCOMPARE(nutSizeDiameter(key).value_or(-1), d);
    }

    // Each held correction is the steel (7.85 g/cm3) between the diameters
    // d - kP of the fine and of the coarse thread, k = 0,649519053, 1 mm
    // high, per 1000 nuts, reckoned apart with python3; those of 33 and 39
    // are held rounded to 9 and 8 decimals.
    void correctionTable_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        const struct {
            double d, P, expected;
        } pairs[] = {
            { 4, 0.5, 0.005783001977696103 },
            { 5, 0.5, 0.010999189777694205 },
            { 6, 0.75, 0.0108756414309956 },
            { 8, 1, 0.01455504311268657 },
            { 10, 1.25, 0.01823444479437745 },
            { 12, 1.25, 0.04415282018029086 },
            { 14, 1.5, 0.05151162354367271 },
            { 16, 1.5, 0.059520681363362846 },
            { 18, 1.5, 0.13375896945348925 },
            { 20, 1.5, 0.14977708509286952 },
            { 22, 1.5, 0.16579520073225015 },
            { 24, 2, 0.17921229854639692 },
            { 27, 2, 0.20323947200546752 },
            { 30, 2, 0.33894920482788204 },
            { 33, 2, 0.3749899650164882 },
            { 36, 3, 0.27011895673221337 },
            { 39, 3, 0.2941461301912822 },
            { 42, 3, 0.47530919210660305 },
            { 48, 3, 0.7272532654865231 },
        };
        for (const auto& pair : pairs) {
            // The entries for 33 and 39 are held rounded, so their tolerance is wider. All other
            // entries must match within 1e-13.
            const double tolerance = pair.d == 33 ? 1e-9 : pair.d == 39 ? 1e-8 : 1e-13;
            QTest::addRow("M%gx%g", pair.d, pair.P) << pair.d << pair.P << pair.expected << tolerance;
        }
    }
    void correctionTable()
    {
        QFETCH(double, d);
        QFETCH(double, P);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const double held = finePitchMassCorrection(d, P, NutPitch::Fine);
        // On failure the message shows the signed difference.
        QVERIFY2(std::fabs(held - expected) <= tolerance, qPrintable(QString::number(held - expected)));
        // Asking for the coarse pitch always gives exactly 0, whatever P is.
        QCOMPARE(finePitchMassCorrection(d, P, NutPitch::Coarse), 0.0);
    }

    void correctionLookUp_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<std::optional<double>>("P");
        QTest::addColumn<double>("correction");
        // QCOMPARE compares doubles fuzzily, so this shortened value matches the held
        // 0.01455504311268657.
        QTest::newRow("M8x1") << 8.0 << std::optional(1.0) << 0.0145550431126865;
        // A floating residue on the diameter must still find the entry for 16.
        QTest::newRow("a diameter with residue finds its entry")
            << 16.000000000000004 << std::optional(1.5) << 0.0595206813633629;
        // Even when Fine is asked for, passing the coarse pitch of 8 gives 0.
        QTest::newRow("the coarse pitch as P") << 8.0 << std::optional(1.25) << 0.0;
        QTest::newRow("no fine pitch, as the small sizes") << 3.0 << std::optional<double>() << 0.0;
        // The correction table lists 42 and 48 but not 45, so the result is 0.
        QTest::newRow("a diameter without entries") << 45.0 << std::optional(3.0) << 0.0;
    }
    void correctionLookUp()
    {
        QFETCH(double, d);
        QFETCH(std::optional<double>, P);
        QFETCH(double, correction);
        QCOMPARE(finePitchMassCorrection(d, P, NutPitch::Fine), correction);
    }
};

LARBEN_TEST_MAIN(NutTablesTest)
#include "test_nut_tables.moc"
