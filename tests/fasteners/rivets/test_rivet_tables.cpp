// The rivets' tables against what their sizes must satisfy: a mass row's
// masses grow along its length range at the rate of the steel rod of the
// diameter, heads are wider than the rod, length ranges are ranges.
#include "common/number_text.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"
#include "fasteners/rivets/rivets_solid_table.h"
#include "fasteners/rivets/rivets_tubular_table.h"
#include "tests/support/test_core.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

double diameterOf(const char16_t* key) { return parseTableNumber(QString::fromUtf16(key)).value_or(-1); }

// Kilograms per 1000 rivets and per mm of length of a steel rod (7,85 g/cm3).
double rodMassPerMm(double d) { return 7.85e-6 * std::numbers::pi / 4 * d * d * 1000; }

// The growth of a mass row per mm against the rod's; one row of 10299-80
// (d 22) is 7,6 % above it as the standard gives it, every other within 3 %.
constexpr double kRodTolerance = 0.08;

void checkMassRow(const RivetMassRow& m, double d, const QString& where)
{
    QVERIFY2(0 < m.lmin && m.lmin < m.lmax, qPrintable(where));
    QVERIFY2(0 < m.m1 && m.m1 < m.m2, qPrintable(where));
    const double ratio = (m.m2 - m.m1) / (m.lmax - m.lmin) / rodMassPerMm(d);
    QVERIFY2(std::abs(ratio - 1) < kRodTolerance, qPrintable(where + u' ' + QString::number(ratio)));
}

} // namespace

class RivetTablesTest : public QObject {
    Q_OBJECT
private slots:
    void solidRivets()
    {
        for (const SolidRivetHeadType head : kSolidRivetHeadTypes) {
            double last = 0;
            for (const SolidRivetRow& row : solidRivetRows(head)) {
                const double d = diameterOf(row.diameter);
                const QString where = u"%1-80 d %2"_s.arg(solidRivetStandard(head)).arg(d);
                QVERIFY2(d > last, qPrintable(where));
                last = d;
                checkMassRow(row.mass, d, where);
                QVERIFY2(parseTableNumber(QString::fromUtf16(row.head.D)).value_or(0) > d, qPrintable(where));
            }
        }
    }

    void semiTubularRivets()
    {
        for (const SemiTubularRivetHeadType head : kSemiTubularRivetHeadTypes) {
            double last = 0;
            for (const SemiTubularRivetRow& row : semiTubularRivetRows(head)) {
                const double d = diameterOf(row.diameter);
                const QString where = u"%1-80 d %2"_s.arg(semiTubularRivetStandard(head)).arg(d);
                QVERIFY2(d > last, qPrintable(where));
                last = d;
                checkMassRow(row.mass, d, where);
                for (const SemiTubularHead* h : { &row.head1, row.head2 ? &*row.head2 : nullptr }) {
                    if (!h)
                        continue;
                    QVERIFY2(h->D > d && h->H > 0, qPrintable(where));
                    QVERIFY2(0 < h->d1 && h->d1 < d && h->l > 0, qPrintable(where));
                }
            }
        }
    }

    void tubularRivets()
    {
        for (const TubularRivetHeadType head : kTubularRivetHeadTypes) {
            double last = 0;
            for (const TubularRivetRow& row : tubularRivetRows(head)) {
                const double d = diameterOf(row.diameter);
                const QString where = u"%1-80 d %2"_s.arg(tubularRivetStandard(head)).arg(d);
                QVERIFY2(d > last, qPrintable(where));
                last = d;
                QVERIFY2(0 < row.range.lmin && row.range.lmin < row.range.lmax, qPrintable(where));
                QVERIFY2(row.head.D > d, qPrintable(where));
                if (row.head2)
                    QVERIFY2(row.head2->D > d, qPrintable(where));
            }
        }
    }
};

LARBEN_TEST_MAIN(RivetTablesTest)
#include "test_rivet_tables.moc"
