/*
 * Checks the hot-rolled channel table and the window built on it. everyChannelSize joins the five
 * series' designations in a fixed order, and channelSize looks up the ChannelSize row for one
 * designation. The table tests check the counts, the fields against the designation, the mass per
 * metre against the section, and the order within each series. computeChannel is then tested as a
 * plain function taking a designation, a sloped flag, a count, a length or mass and a mode flag.
 * The window tests drive openChannels through its series options, size list and edit boxes, and
 * cleanup resets windows and messages after each test.
 */
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/channel.h"
#include "rolled/sections/channel_table.h"
#include "tests/rolled/sections/channels_controls.h"
#include "tests/rolled/sections/section_test_helpers.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ChannelSeries)

namespace channels_test {

using namespace channels_controls;
using section_test::localized;

// Every designation of every series, as the window's series list them.
QStringList everyChannelSize()
{
    // The series are concatenated in their option order: 18 + 18 + 16 + 9 + 17 = 78 designations,
    // the total everySizeHasAConsistentRow expects.
    QStringList all;
    for (ChannelSeries series : { ChannelSeries::Sloped, ChannelSeries::Parallel, ChannelSeries::Economical,
             ChannelSeries::Light, ChannelSeries::Special })
        all += channelSizes(series);
    return all;
}

class ChannelsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testing_support::closeAllWindows();
        testing_support::takeMessages();
    }

    // The channel table.
    void seriesListTheirSizes_data()
    {
        QTest::addColumn<ChannelSeries>("series");
        QTest::addColumn<QString>("sizes");
        // Only the sloped У series and the special С series are expected to have sloped flanges.
        QTest::addColumn<bool>("sloped");
        QTest::newRow("sloped У") << ChannelSeries::Sloped
                                  << "5У 6,5У 8У 10У 12У 14У 16У 16аУ 18У 18аУ 20У 22У 24У 27У 30У 33У 36У 40У" << true;
        QTest::newRow("parallel П") << ChannelSeries::Parallel
                                    << "5П 6,5П 8П 10П 12П 14П 16П 16аП 18П 18аП 20П 22П 24П 27П 30П 33П 36П 40П"
                                    << false;
        QTest::newRow("economical Э") << ChannelSeries::Economical
                                      << "5Э 6,5Э 8Э 10Э 12Э 14Э 16Э 18Э 20Э 22Э 24Э 27Э 30Э 33Э 36Э 40Э" << false;
        QTest::newRow("light Л") << ChannelSeries::Light << "12Л 14Л 16Л 18Л 20Л 22Л 24Л 27Л 30Л" << false;
        QTest::newRow("special С") << ChannelSeries::Special
                                   << "8С 14С 14Са 16С 16Са 18С 18Са 18Сб 20С 20Са 20Сб 24С 26С 26Са 30С 30Са 30Сб"
                                   << true;
    }
    void seriesListTheirSizes()
    {
        QFETCH(ChannelSeries, series);
        QFETCH(QString, sizes);
        QFETCH(bool, sloped);
        // The expected text is space-separated in table order, so both the order and the exact
        // designations are checked.
        QCOMPARE(channelSizes(series), sizes.split(' '));
        QCOMPARE(hasSlopedFlanges(series), sloped);
    }

    // The mass per metre the table holds is that of the section its sizes
    // give: the web h·s and two flanges (b − s)·t, steel of 7,85 g/cm³,
    // within 5 % (the fillets and the slope of the flanges are left out).
    // A wrong h, b, t or mass shows here.
    void massPerMetreIsTheSectionsMass()
    {
        for (const QString& d : everyChannelSize()) {
            const std::optional<ChannelSize> c = channelSize(d);
            QVERIFY2(c, qPrintable(d));
            const double t = parseTableNumber(c->t).value_or(0);
            // Sizes are in millimetres. For 5У: 50 · 4,4 + 2 · (32 − 4,4) · 7 = 606,4 mm².
            const double section = c->h * c->s + 2 * (c->b - c->s) * t;
            // mm² · 7,85 / 1000 gives kg per metre. For 5У that is 606,4 → 4,76, and the table's
            // 4,84 gives a ratio of 1,017.
            const double ratio = c->massPerMetre / (section * 7.85 / 1000);
            QVERIFY2(ratio > 0.95 && ratio < 1.05, qPrintable(d + u' ' + QString::number(ratio)));
        }
    }

    // The sloped and the parallel series share every size but the flange
    // edge radius.
    void slopedAndParallelDifferOnlyInTheEdgeRadius()
    {
        const QStringList sloped = channelSizes(ChannelSeries::Sloped);
        const QStringList parallel = channelSizes(ChannelSeries::Parallel);
        QCOMPARE(parallel.size(), sloped.size());
        for (int i = 0; i < sloped.size(); ++i) {
            // Matching designations differ only in the final letter, П against У.
            QCOMPARE(QString(parallel[i]).replace(u'П', u'У'), sloped[i]);
            const ChannelSize u = *channelSize(sloped[i]);
            const ChannelSize p = *channelSize(parallel[i]);
            // h and b are compared as doubles so that all four numbers fit in one list comparison.
            QCOMPARE((QList<double> { double(p.h), double(p.b), p.s, p.massPerMetre }),
                (QList<double> { double(u.h), double(u.b), u.s, u.massPerMetre }));
            QCOMPARE((QStringList { p.t, p.R1 }), (QStringList { u.t, u.R1 }));
            // The flange edge radius r is the one field that must differ.
            QVERIFY2(p.r != u.r, qPrintable(parallel[i]));
        }
    }

    void everySizeHasAConsistentRow()
    {
        const QStringList all = everyChannelSize();
        QCOMPARE(all.size(), 78);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 78);
        // Matches the leading height in centimetres, with an optional ",5" fraction.
        const QRegularExpression number(u"^[0-9]+(,5)?"_s);
        for (const QString& d : all) {
            const std::optional<ChannelSize> c = channelSize(d);
            QVERIFY2(c, qPrintable(d));
            // The designation is the height in centimetres.
            const double cm = number.match(d).captured().replace(u',', u'.').toDouble();
            QCOMPARE(c->h, int(cm * 10));
            QVERIFY2(c->s > 0 && c->s < c->b, qPrintable(d));
            QVERIFY2(c->massPerMetre > 0, qPrintable(d));
            QVERIFY2(c->R1.startsWith(u'R') && c->R1.endsWith(u" max"_s), qPrintable(d));
            QVERIFY2(parseTableNumber(c->t), qPrintable(d));
            // Л sizes have no edge radius ("-"), С sizes give r without a leading R, and the rest
            // use "R… max". Л is tested first.
            if (d.endsWith(u'Л'))
                QCOMPARE(c->r, QString("-"));
            else if (d.contains(u'С'))
                QVERIFY2(!c->r.startsWith(u'R') && c->r.endsWith(u" max"_s), qPrintable(d));
            else
                QVERIFY2(c->r.startsWith(u'R') && c->r.endsWith(u" max"_s), qPrintable(d));
        }
    }

    // Within the regular series a larger size has a wider flange, a web at
    // least as thick and more mass per metre.
    void widerAndHeavierWithinTheRegularSeries()
    {
        // The special series is left out of this check.
        for (ChannelSeries s :
            { ChannelSeries::Sloped, ChannelSeries::Parallel, ChannelSeries::Economical, ChannelSeries::Light }) {
            const QStringList sizes = channelSizes(s);
            for (int i = 1; i < sizes.size(); ++i) {
                const ChannelSize before = *channelSize(sizes[i - 1]);
                const ChannelSize c = *channelSize(sizes[i]);
                // b rises strictly, s never falls and the mass per metre rises strictly from one
                // size to the next.
                QVERIFY2(c.b > before.b && c.s >= before.s && c.massPerMetre > before.massPerMetre,
                    qPrintable(sizes[i]));
            }
        }
    }

    // Look-alike Latin letters and a point in place of the comma match no designation, so the
    // lookup uses the exact text.
    void unknownTextsFindNoRow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("latin C") << "8C";
        QTest::newRow("latin a") << "16aУ";
        QTest::newRow("point") << "6.5У";
    }
    void unknownTextsFindNoRow()
    {
        QFETCH(QString, text);
        // With no size found, every size field and the mass stay empty.
        const ChannelOutcome v = computeChannel({ text, true, "1", "1000", true });
        QCOMPARE(v.failure, ChannelFailure::NoSize);
        QVERIFY(v.h.isEmpty() && v.bs.isEmpty() && v.r.isEmpty() && v.M.isEmpty());
    }

    // The computation.
    void showsTheSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("sloped");
        QTest::addColumn<QStringList>("fields"); // h b s t R1 r bs
        // bs appears for sloped sizes; the parallel-flange sizes 12Л and 40Э show none.
        QTest::newRow("5У") << "5У" << true << QStringList { "50", "32", "4,4", "7", "R6 max", "R2,5 max", "13,8" };
        QTest::newRow("30Сб") << "30Сб" << true
                              << QStringList { "300", "89", "11,5", "13,5", "R13,5 max", "7 max", "38,75" };
        QTest::newRow("8С r without R") << "8С" << true
                                        << QStringList { "80", "45", "5,5", "9", "R9 max", "1,5 max", "19,75" };
        QTest::newRow("12Л no bs") << "12Л" << false << QStringList { "120", "30", "3", "4,8", "R7 max", "-", "" };
        QTest::newRow("40Э") << "40Э" << false
                             << QStringList { "400", "115", "7,9", "13,5", "R15,5 max", "R6 max", "" };
    }
    void showsTheSize()
    {
        QFETCH(QString, size);
        QFETCH(bool, sloped);
        QFETCH(QStringList, fields);
        // The sloped flag is passed per row, so 12Л and 40Э are computed as parallel-flange sizes.
        const ChannelOutcome v = computeChannel({ size, sloped, "1", "1000", true });
        // s and bs follow the locale; t, R1 and r are shown as held.
        fields[2] = localized(fields[2]);
        fields[6] = localized(fields[6]);
        QCOMPARE((QStringList { v.h, v.b, v.s, v.t, v.R1, v.r, v.bs }), fields);
    }

    void computesMassOrLength_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("massMode");
        QTest::addColumn<QString>("M");
        QTest::newRow("per metre of 5У") << "5У"
                                         << "1"
                                         << "1000" << true << "4,84";
        // 1 kg of 5У at 4,84 kg/m is 206,6 mm, shown as 207; split over three pieces it is 69.
        QTest::newRow("length of 1 kg of 5У") << "5У"
                                              << "1"
                                              << "1" << false << "207";
        QTest::newRow("three pieces of 1 kg") << "5У"
                                              << "3"
                                              << "1" << false << "69";
        QTest::newRow("three metres of 30Сб") << "30Сб"
                                              << "3"
                                              << "1000" << true << "131,58";
        // 1000 kg at 48,3 kg/m is 20,704 m, shown as 20704 mm.
        QTest::newRow("1000 kg of 40У") << "40У"
                                        << "1"
                                        << "1000" << false << "20704";
        QTest::newRow("zero pieces") << "5У"
                                     << "0"
                                     << "1000" << true << "0";
        // Two pieces of 1500,5 mm make 3,001 m of 10Э.
        QTest::newRow("fraction typed") << "10Э"
                                        << "2"
                                        << "1500,5" << true << "25,42";
    }
    void computesMassOrLength()
    {
        QFETCH(QString, size);
        QFETCH(QString, count);
        QFETCH(QString, value);
        QFETCH(bool, massMode);
        QFETCH(QString, M);
        // The value is localized before the call, so a typed fraction uses the locale's separator,
        // as the window would pass it.
        const ChannelOutcome v = computeChannel({ size, true, count, localized(value), massMode });
        QCOMPARE(v.failure, ChannelFailure::None);
        QCOMPARE(v.M, localized(M));
    }

    void unusableInputsFail_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("massMode");
        QTest::newRow("count emptied") << ""
                                       << "1000" << true;
        QTest::newRow("length emptied") << "1"
                                        << "" << true;
        QTest::newRow("zero count in length mode") << "0"
                                                   << "1" << false;
        // A zero count in length mode fails even when the mass is also zero.
        QTest::newRow("zero count and zero mass") << "0"
                                                  << "0" << false;
        QTest::newRow("lone separator") << "1"
                                        << "," << true;
        QTest::newRow("too large to show") << "1"
                                           << "1000000000000000000" << true;
        QTest::newRow("pasted negative count") << "-2"
                                               << "1000" << true;
        QTest::newRow("pasted negative mass") << "1"
                                              << "-1" << false;
    }
    void unusableInputsFail()
    {
        QFETCH(QString, count);
        QFETCH(QString, value);
        QFETCH(bool, massMode);
        // On failure the mass is cleared, but the size fields such as h and bs are still filled.
        const ChannelOutcome v = computeChannel({ "5У", true, count, localized(value), massMode });
        QCOMPARE(v.failure, ChannelFailure::InputError);
        QVERIFY(v.M.isEmpty());
        QCOMPARE(v.h, QString("50"));
        QCOMPARE(v.bs, localized("13,8"));
    }

    // The window.
    void optionCaptionsShowWhole()
    {
        section_test::verifyOptionCaptionsFit(openChannels());
    }

    void opensOnTheSlopedSeries()
    {
        // The window opens in mass mode on the 18 sloped sizes, with 5У chosen and its per-metre
        // mass 4,84 shown.
        QWidget* w = openChannels();
        QCOMPARE(w->windowTitle(), QString("Швеллеры стальные горячекатанные"));
        QVERIFY(massFromLength(w)->isChecked());
        QVERIFY(slopedSeries(w)->isChecked());
        QCOMPARE(channelSize(w)->count(), 18);
        QCOMPARE(channelSize(w)->currentText(), QString("5У"));
        QCOMPARE(lengthOrMassCaption(w)->text(), QString("Длина, мм"));
        QCOMPARE(resultCaption(w)->text(), QString("Масса, кг"));
        QCOMPARE(lengthOrMass(w)->text(), QString("1000"));
        QCOMPARE(pieceCount(w)->text(), QString("1"));
        QCOMPARE(result(w)->text(), localized("4,84"));
        // The flange thickness place shows bs, which only sloped series have.
        QCOMPARE(flangeThicknessPlace(w)->text(), localized("13,8"));
        QCOMPARE(flangeEdgeRadius(w)->text(), QString("R2,5 max"));
        QVERIFY(slopedSketch(w)->isVisible());
        QVERIFY(!parallelSketch(w)->isVisible());
        QVERIFY(isTopmost(w));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void seriesSwitchRefillsTheList_data()
    {
        QTest::addColumn<ChannelSeries>("series");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("sloped");
        QTest::addColumn<QString>("mass");
        QTest::newRow("parallel") << ChannelSeries::Parallel << 18 << "5П" << false << "4,84";
        QTest::newRow("economical") << ChannelSeries::Economical << 16 << "5Э" << false << "4,79";
        QTest::newRow("light") << ChannelSeries::Light << 9 << "12Л" << false << "5,02";
        QTest::newRow("special") << ChannelSeries::Special << 17 << "8С" << true << "9,26";
    }
    void seriesSwitchRefillsTheList()
    {
        QFETCH(ChannelSeries, series);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(bool, sloped);
        QFETCH(QString, mass);
        QWidget* w = openChannels();
        auto* sizes = channelSize(w);
        // Picking the last sloped size (40У, h 400) first proves that a series switch returns the
        // list to its first entry.
        testing_support::pickEntry(sizes, sizes->count() - 1);
        QCOMPARE(height(w)->text(), QString("400"));
        testing_support::clickOption(seriesOption(w, series));
        QCOMPARE(sizes->count(), count);
        QCOMPARE(sizes->currentText(), first);
        QCOMPARE(result(w)->text(), localized(mass));
        // The bs box is empty for parallel-flange series, and the sketch follows the same sloped
        // flag.
        QCOMPARE(flangeThicknessPlace(w)->text().isEmpty(), !sloped);
        QCOMPARE(slopedSketch(w)->isVisible(), sloped);
        QCOMPARE(parallelSketch(w)->isVisible(), !sloped);
    }

    void pickingASizeAndModeRecompute()
    {
        QWidget* w = openChannels();
        section_test::pick(channelSize(w), "40У");
        QCOMPARE(result(w)->text(), localized("48,3"));
        // In length mode the value box resets to "1" kg, and 1 kg of 40У is 20,7 mm, shown as 21.
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(lengthOrMass(w)->text(), QString("1"));
        QCOMPARE(lengthOrMassCaption(w)->text(), QString("Масса, кг"));
        QCOMPARE(resultCaption(w)->text(), QString("Длина, мм"));
        QCOMPARE(result(w)->text(), QString("21"));
        auto* mass = lengthOrMass(w);
        mass->end(false);
        testing_support::typeKeys(mass, "000");
        QCOMPARE(result(w)->text(), QString("20704"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    void emptyCountShowsTheMessage()
    {
        QWidget* w = openChannels();
        auto* count = pieceCount(w);
        count->end(false);
        // With the cursor at the end, one backspace removes the "1" and leaves the count empty,
        // which raises the message.
        testing_support::typeKeys(count, "\b");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(height(w)->text(), QString("50"));
        QCOMPARE(flangeThicknessPlace(w)->text(), localized("13,8"));
        // Typing "2" recomputes without a new message: 2 × 4,84 = 9,68.
        testing_support::typeKeys(count, "2");
        QCOMPARE(result(w)->text(), localized("9,68"));
        QVERIFY(testing_support::takeMessageTexts().isEmpty());
    }

    // A minus reaches the count only by pasting: it is refused like any
    // unreadable count, with the message and without a mass.
    void pastedNegativeCountShowsTheMessage()
    {
        QWidget* w = openChannels();
        testing_support::pasteText(pieceCount(w), "-2");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(result(w)->text(), QString());
        QCOMPARE(height(w)->text(), QString("50"));
    }

    void zeroCountInLengthModeShowsTheMessage()
    {
        QWidget* w = openChannels();
        testing_support::clickOption(lengthFromMass(w));
        QCOMPARE(result(w)->text(), QString("207"));
        // Setting the text programmatically also triggers a recompute, and a zero count in length
        // mode gives the input-error message.
        pieceCount(w)->setText("0");
        QCOMPARE(testing_support::takeMessageTexts(), QStringList { inputErrorText() });
        QCOMPARE(result(w)->text(), QString());
    }

    void keyFilters_data()
    {
        // The count and the value boxes get the usual key filter rows; the result box must take no
        // typed keys.
        section_test::addKeyFilterRows(&pieceCount, &lengthOrMass, { { "result takes nothing", &result } });
    }
    void keyFilters() { section_test::verifyKeyFilterRow(openChannels()); }
};

LARBEN_TEST_MAIN(ChannelsTest)

} // namespace channels_test

#include "test_channels.moc"
