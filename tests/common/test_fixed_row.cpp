/*
 * Checks the column readers for fixed-width rows. cutColumns returns the characters from column
 * first to column last, counted from 1 and both included. readColumns parses such a piece as one
 * number. A reversed range, a range from column 0 or one past the row's end gives an empty piece,
 * and a range that runs past the end is cut short. A value comes back only when the piece holds a
 * single number.
 */
#include "common/fixed_row.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

class FixedRowTest : public QObject {
    Q_OBJECT
private slots:
    void cuts_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("piece");
        // beam is 19 characters: columns 1–3 hold 100, 4–6 "55 ", 10–13 "7,2 ", 14–16 "7  " and
        // 17–19 "2,5".
        const QString beam = u"10055 4,57,2 7  2,5"_s;
        QTest::newRow("first columns") << beam << 1 << 3 << "100";
        QTest::newRow("blank kept") << beam << 4 << 6 << "55 ";
        QTest::newRow("last columns") << beam << 17 << 19 << "2,5";
        // Columns 18 to 25 reach past the 19th character, so only ",5" from columns 18 and 19
        // comes back.
        QTest::newRow("runs past the end") << beam << 18 << 25 << ",5";
        QTest::newRow("starts past the end") << beam << 20 << 22 << "";
        QTest::newRow("reversed range") << beam << 5 << 4 << "";
        // A range starting at column 0 gives nothing, not the first three characters.
        QTest::newRow("column zero") << beam << 0 << 3 << "";
        // Each Cyrillic letter takes one column, so columns 4–6 are the three letters after "ab-".
        QTest::newRow("cyrillic row") << u"ab-где"_s << 4 << 6 << u"где"_s;
    }
    void cuts()
    {
        QFETCH(QString, row);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, piece);
        QCOMPARE(cutColumns(row, first, last), piece);
    }

    void reads_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        const QString beam = u"10055 4,57,2 7  2,5"_s;
        QTest::newRow("whole number") << beam << 1 << 3 << true << 100.0;
        // The blank in column 6 does not stop "55 " from reading as 55.
        QTest::newRow("trailing blank") << beam << 4 << 6 << true << 55.0;
        QTest::newRow("decimal comma") << beam << 10 << 13 << true << 7.2;
        QTest::newRow("inner blanks") << beam << 14 << 16 << true << 7.0;
        QTest::newRow("leading blanks") << u" 25  -"_s << 1 << 3 << true << 25.0;
        QTest::newRow("decimal point") << u"3.5 "_s << 1 << 4 << true << 3.5;
        // Columns 3–5 of this row hold only blanks, which give no value rather than zero.
        QTest::newRow("only blanks") << u"12   "_s << 3 << 5 << false << 0.0;
        QTest::newRow("outside the row") << beam << 30 << 32 << false << 0.0;
        QTest::newRow("separator text") << u" - "_s << 1 << 3 << false << 0.0;
        // Two separators make the piece unreadable as a whole; it is not read up to the second
        // comma.
        QTest::newRow("two separators") << u"1,2,3"_s << 1 << 5 << false << 0.0;
    }
    void reads()
    {
        QFETCH(QString, row);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const std::optional<double> got = readColumns(row, first, last);
        QCOMPARE(got.has_value(), ok);
        // The value is read only when present, since dereferencing an empty optional is undefined.
        if (ok)
            QCOMPARE(*got, value);
    }
};

LARBEN_TEST_MAIN(FixedRowTest)
#include "test_fixed_row.moc"
