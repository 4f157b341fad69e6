/*
 * Checks the general-tolerance model without a window. It covers each table against the series of
 * preferred values, single lookups including texts that name no cell, the decimal separator under
 * another locale, the interval set and table of each kind, and the note texts. seriesPlace finds
 * where a millimetre value sits in toleranceSeries. rowTexts reads one interval row across all
 * degree columns through computeGeneralTolerance, the same call the examples use.
 */
#include "tests/support/test_core.h"
#include "tolerances/form_position_tolerances.h"
#include "tolerances/general_tolerances.h"
#include "tolerances/size_intervals.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The place of a value in the series V, with the value in millimetres; -1000
// when it is no member.
int seriesPlace(double millimetres)
{
    // The series value is divided by 1000 to compare with millimetres. The allowed difference
    // grows with values above 1 mm, so large entries still match despite rounding. Only places -40
    // to 59 are searched.
    for (int n = -40; n < 60; ++n) {
        if (std::abs(toleranceSeries(n) / 1000 - millimetres) < 1e-12 * std::max(1.0, millimetres))
            return n;
    }
    // -1000 lies outside the searched places, so it is never mistaken for one.
    return -1000;
}

QStringList rowTexts(int table, int interval)
{
    QStringList texts;
    for (const QString& degree : generalToleranceDegrees())
        texts << computeGeneralTolerance({ table, sizeIntervalsOf(table <= 2 ? 3 : 4)[interval], degree }).value;
    return texts;
}

} // namespace

class GeneralTolerancesTest : public QObject {
    Q_OBJECT
private slots:
    // The first and last rows as the standard prints them; every row in
    // between lies one step of the series on from the one before, in every
    // column, so the two rows pin every value.
    void tablesRunAlongTheSeries_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("perpendicularity") << 1 << "0,06 0,1 0,16 0,25" << "2 3 5 8";
        QTest::newRow("axial runout") << 2 << "0,025 0,04 0,1 0,16" << "0,8 1,2 3 5";
        QTest::newRow("symmetry") << 3 << "0,2 0,3 0,5 0,8" << "2,5 4 6 10";
        QTest::newRow("coaxiality") << 4 << "0,2 0,3 0,5 0,8" << "2,5 4 6 10";
    }

    void tablesRunAlongTheSeries()
    {
        QFETCH(int, table);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Tables on set 3 have 16 rows; tables on set 4 have 12.
        const int rows = table <= 2 ? 16 : 12;
        QCOMPARE(rowTexts(table, 0).join(u' '), first);
        QCOMPARE(rowTexts(table, rows - 1).join(u' '), last);
        for (int degree = 0; degree < 4; ++degree) {
            // Row 0 fixes each column's place, and row r must sit r places further on: a column
            // starting at place p has row 1 at p + 1.
            const int start = seriesPlace(generalToleranceValue(table, 0, degree).value());
            QVERIFY(start > -1000);
            for (int row = 1; row < rows; ++row)
                QCOMPARE(seriesPlace(generalToleranceValue(table, row, degree).value()), start + row);
        }
        // A row index one past the last names no cell and gives an empty optional.
        QVERIFY(!generalToleranceValue(table, rows, 0));
    }

    void examples_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("value");
        QTest::newRow("radial runout first look") << 4 << "до 3" << "12" << "0,2";
        QTest::newRow("perpendicularity first") << 1 << "до 10" << "12" << "0,06";
        QTest::newRow("axial runout largest") << 2 << "свыше 6300 до 10000" << "17" << "5";
        QTest::newRow("perpendicularity largest") << 1 << "свыше 6300 до 10000" << "17" << "8";
        QTest::newRow("symmetry largest") << 3 << "свыше 1600 до 2500" << "17" << "10";
        // This row and the ones after it give no value: an interval from the other set, a degree
        // cut short or written as a bare number, a trailing blank, an empty degree, and a table
        // number with no table. Every text must therefore match an entry exactly.
        QTest::newRow("short interval in a long table") << 1 << "до 3" << "12" << "";
        QTest::newRow("long interval in a short table") << 4 << "до 10" << "12" << "";
        QTest::newRow("degree cut by Backspace") << 4 << "до 3" << "13 - 1" << "";
        QTest::newRow("degree as a number") << 4 << "до 3" << "13" << "";
        QTest::newRow("interval with a trailing blank") << 4 << "до 3 " << "12" << "";
        QTest::newRow("empty degree") << 4 << "до 3" << "" << "";
        QTest::newRow("no table") << 5 << "до 3" << "12" << "";
    }

    void examples()
    {
        QFETCH(int, table);
        QFETCH(QString, interval);
        QFETCH(QString, degree);
        QFETCH(QString, value);
        QCOMPARE(computeGeneralTolerance({ table, interval, degree }).value, value);
    }

    void pointLocale()
    {
        // Under en_US the separator is a point, and a whole value reads "1" with no decimals. The
        // Russian default is put back afterwards for the other tests.
        QLocale::setDefault(QLocale(u"en_US"_s));
        QCOMPARE(computeGeneralTolerance({ 4, u"до 3"_s, u"12"_s }).value, u"0.2"_s);
        QCOMPARE(computeGeneralTolerance({ 4, u"свыше 3 до 10"_s, u"17"_s }).value, u"1"_s);
        QLocale::setDefault(QLocale(u"ru_RU"_s));
    }

    // Kind → interval set and table, and the notes that go with the table.
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("intervalSet");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("notes");
        QTest::newRow("perpendicularity") << "перпендикулярности" << 3 << 1 << 2;
        QTest::newRow("axial runout") << "торцевого биения" << 3 << 2 << 2;
        QTest::newRow("symmetry") << "симметричности" << 4 << 3 << 2;
        QTest::newRow("intersection of axes") << "пересечения осей" << 4 << 4 << 3;
        QTest::newRow("radial runout") << "радиального биения" << 4 << 4 << 3;
        QTest::newRow("coaxiality") << "соосности" << 4 << 4 << 3;
    }

    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, intervalSet);
        QFETCH(int, table);
        QFETCH(int, notes);
        const std::optional<ToleranceKind> k = kindNamed(generalToleranceKinds(), kind);
        QVERIFY(k);
        QCOMPARE(k->intervalSet, intervalSet);
        QCOMPARE(k->table, table);
        // Notes are separated by "\n\r", and each part must open with its own number: table 4's
        // three parts start "1. ", "2. " and "3. ".
        const QStringList parts = generalToleranceNotes(table).split(u"\n\r"_s);
        QCOMPARE(parts.size(), notes);
        for (int i = 0; i < notes; ++i)
            QVERIFY2(parts[i].startsWith(u"%1. "_s.arg(i + 1)), qPrintable(parts[i]));
        QVERIFY(!kindNamed(generalToleranceKinds(), kind.chopped(1)));
    }

    void notesAsWritten()
    {
        // Note 1 of table 3 keeps its closing blank; no other line break
        // stands in the notes.
        QVERIFY(generalToleranceNotes(3).startsWith(u"1. Допуски симметричности приведены в диаметральном выражении. \n\r2. "_s));
        QVERIFY(generalToleranceNotes(1).contains(u"допуск перпендикулярности"_s));
        QVERIFY(generalToleranceNotes(2).contains(u"торцевого биения"_s));
        // The two carriage returns in table 4 separate its three notes.
        QCOMPARE(generalToleranceNotes(4).count(u'\r'), 2);
        // Table 0 has no notes and gives an empty text.
        QCOMPARE(generalToleranceNotes(0), QString());
    }
};

LARBEN_TEST_MAIN(GeneralTolerancesTest)
#include "test_general_tolerances.moc"
