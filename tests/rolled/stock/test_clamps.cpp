// Clamps without the window: the size table, and the computation's labels,
// designation and mass against the worked examples and an independent
// reckoning of the bar's volume.
#include "common/number_text.h"
#include "common/rounding.h"
#include "rolled/stock/clamps.h"
#include "rolled/stock/clamps_table.h"
#include "tests/support/test_core.h"

#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ClampsFailure)

namespace {

ClampsInput inputFor(const QString& diameter, const QString& material = u"сталь"_s,
                     const QString& count = u"1"_s)
{
    return ClampsInput { diameter, material, count };
}

// The clamp as a bent bar reckoned apart from the engine: the developed
// length as the half circle's centre line plus two straight legs, the bar's
// cross-section over the unthreaded length and the reduced one over both
// threads.
struct Reckoned {
    double length;
    double volume;
};
Reckoned reckon(const ClampSize& s, double pitch)
{
    const double leg = s.h - s.d / 2 - s.m;
    const double length = M_PI * (s.d + s.m) / 2 + 2 * leg;
    const double bar = M_PI * s.m * s.m / 4;
    const double core = M_PI * std::pow(s.m - 0.7 * pitch, 2) / 4;
    return { length, bar * (length - 2 * s.b) + core * 2 * s.b };
}

} // namespace

class ClampsTest : public QObject {
    Q_OBJECT
private slots:
    // 55 diameters in ascending order; each row's bar has a coarse pitch
    // among the seven the table's threads use, and its straight legs hold the
    // threads.
    void tableHolds()
    {
        const QStringList diameters = clampDiameters();
        QCOMPARE(diameters.size(), 55);
        QCOMPARE(diameters.first(), u"14"_s);
        QCOMPARE(diameters.last(), u"540"_s);
        double previous = 0;
        for (const QString& d : diameters) {
            const std::optional<ClampSize> s = clampSize(d);
            QVERIFY2(s, qPrintable(d));
            QVERIFY2(s->d > previous, qPrintable(d));
            previous = s->d;
            QVERIFY2(QList<double>({ 6, 8, 10, 12, 16, 20, 24 }).contains(s->m), qPrintable(d));
            QVERIFY2(s->h - s->d / 2 - s->m >= s->b, qPrintable(d));
        }
        QVERIFY(!clampSize(u"15"_s));
        QVERIFY(!clampSize(QString()));
    }

    void rows_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QList<double>>("hmb");
        QTest::newRow("first, one-digit M") << "14" << QList<double> { 38, 6, 25 };
        QTest::newRow("three-digit H") << "60" << QList<double> { 100, 10, 40 };
        QTest::newRow("last") << "540" << QList<double> { 625, 24, 90 };
    }
    void rows()
    {
        QFETCH(QString, diameter);
        QFETCH(QList<double>, hmb);
        const std::optional<ClampSize> s = clampSize(diameter);
        QVERIFY(s);
        QCOMPARE(QList<double>({ s->h, s->m, s->b }), hmb);
    }

    void examples_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("mass");
        QTest::newRow("14, steel") << "14" << "сталь" << "1"
                                   << QStringList { "ф14", "38", "M6", "20", "25", "L развертки = 81" } << "0,01563";
        QTest::newRow("22, steel") << "22" << "сталь" << "1"
                                   << QStringList { "ф22", "55", "M8", "30", "34", "L развертки = 119" } << "0,04146";
        QTest::newRow("540, steel") << "540" << "сталь" << "1"
                                    << QStringList { "ф540", "625", "M24", "564", "90", "L развертки = 1548" } << "5,39";
        QTest::newRow("540, 1000 pieces") << "540" << "сталь" << "1000" << QStringList() << "5390";
        QTest::newRow("100, brass, 10 pieces") << "100" << "латунь" << "10"
                                               << QStringList { "ф100", "145", "M12", "112", "50", "L развертки = 342" }
                                               << "3,093";
        QTest::newRow("50, aluminium") << "50" << "алюминий" << "1" << QStringList() << "0,04134";
        QTest::newRow("50, bronze") << "50" << "бронза" << "1" << QStringList() << "0,1126";
        QTest::newRow("200, 3 pieces") << "200" << "сталь" << "3" << QStringList() << "2,875";
        QTest::newRow("typed density as steel") << "14" << "7,85" << "1" << QStringList() << "0,01563";
        QTest::newRow("count 0") << "200" << "сталь" << "0" << QStringList() << "0";
        QTest::newRow("density 0") << "200" << "0" << "5" << QStringList() << "0";
    }
    void examples()
    {
        QFETCH(QString, diameter);
        QFETCH(QString, material);
        QFETCH(QString, count);
        QFETCH(QStringList, labels);
        QFETCH(QString, mass);
        const ClampsOutcome out = computeClamps(inputFor(diameter, material, count));
        QCOMPARE(out.failure, ClampsFailure::None);
        if (!labels.isEmpty())
            QCOMPARE(QStringList(out.labels.begin(), out.labels.end()), labels);
        QCOMPARE(out.designation, u"Хомут %1 ГОСТ 24137-80"_s.arg(diameter));
        QCOMPARE(out.mass, mass);
    }

    // Every size against the independent reckoning, in steel.
    void everySizeReckoned()
    {
        const QList<double> pitches = { 1, 1.25, 1.5, 1.75, 2, 2.5, 3 };
        const QList<double> threads = { 6, 8, 10, 12, 16, 20, 24 };
        for (const QString& d : clampDiameters()) {
            const ClampSize s = *clampSize(d);
            const Reckoned r = reckon(s, pitches[threads.indexOf(s.m)]);
            const ClampsOutcome out = computeClamps(inputFor(d));
            QCOMPARE(out.labels[5], u"L развертки = %1"_s.arg(std::lround(r.length)));
            double mass = 7.85 * r.volume / 1e6;
            QCOMPARE(out.mass, formatNumber(RoundSignificant(mass)));
        }
    }

    // The labels and designation follow the size whatever becomes of the mass.
    void refusals_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("count");
        QTest::addColumn<ClampsFailure>("failure");
        QTest::newRow("empty count") << "сталь" << "" << ClampsFailure::NoCount;
        QTest::newRow("pasted count no number") << "сталь" << "2x" << ClampsFailure::NoCount;
        QTest::newRow("count too large") << "сталь" << "1" + QString(20, u'0') << ClampsFailure::NoCount;
        QTest::newRow("lone comma") << "," << "1" << ClampsFailure::NoDensity;
        QTest::newRow("name shortened") << "стал" << "1" << ClampsFailure::NoDensity;
        QTest::newRow("empty density") << "" << "1" << ClampsFailure::NoDensity;
    }
    void refusals()
    {
        QFETCH(QString, material);
        QFETCH(QString, count);
        QFETCH(ClampsFailure, failure);
        const ClampsOutcome out = computeClamps(inputFor("16", material, count));
        QCOMPARE(out.failure, failure);
        QVERIFY(out.mass.isEmpty());
        QCOMPARE(out.designation, u"Хомут 16 ГОСТ 24137-80"_s);
        QCOMPARE(out.labels[0], u"ф16"_s);
    }
};

LARBEN_TEST_MAIN(ClampsTest)
#include "test_clamps.moc"
