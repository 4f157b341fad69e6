/*
 * Checks the nail computations without a window: the lists each choice offers (standards, kinds,
 * diameters, lengths) and computeNails, which turns a NailsInput of texts into seven labels, a
 * designation, a mass or a failure. The helpers build inputs the way the window passes them, with
 * sizes as texts and a kind that may be absent. everyOfferedSizeHasItsRows walks every combination
 * the lists offer and runs each one. The data-driven tests then pin exact outputs for chosen rows,
 * and the failure rows cover texts that match no entry. The mass scales with the quantity: 0,8х8
 * gives 0,032 for 1000 nails and 0,000224 for 7.
 */
#include "fasteners/nails/nails.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

// Declaring these types lets QTest hold them in data columns and QFETCH read them back.
Q_DECLARE_METATYPE(NailsInput)
Q_DECLARE_METATYPE(NailsFailure)
Q_DECLARE_METATYPE(NailSketch)
Q_DECLARE_METATYPE(std::optional<NailKind>)

namespace {

// The quantity defaults to 1000, the quantity the window shows when it opens.
NailsInput nail(const QString& standard, std::optional<NailKind> kind, const QString& diameter, const QString& length,
    const QString& quantity = u"1000"_s)
{
    NailsInput input;
    input.standard = standard;
    input.kind = kind;
    input.diameter = diameter;
    input.length = length;
    input.quantity = quantity;
    return input;
}

// A kind as the kind list gives it; none for a standard without kinds.
std::optional<NailKind> kind(NailKind k) { return k; }
// An empty kind, for standards without kinds and for places that give no kind.
const std::optional<NailKind> kNoKind;

// Turns lengths into the texts the length list holds, for example { 8, 12 } into "8" and "12".
QStringList numbers(std::initializer_list<int> values)
{
    QStringList texts;
    for (const int v : values)
        texts << QString::number(v);
    return texts;
}

} // namespace

class NailsTest : public QObject {
    Q_OBJECT

private slots:
    void standardsKindsAndTitles()
    {
        QCOMPARE(nailStandards(),
            (QStringList { u"4028-63"_s, u"4029-63"_s, u"4030-63"_s, u"4032-63"_s, u"4033-63"_s, u"4034-63"_s,
                u"4035-63"_s, u"6750-75"_s, u"9870-61"_s }));
        QCOMPARE(nailKinds(u"4028-63"_s),
            (QStringList { u"с плоской головкой"_s, u"круглые"_s, u"трефовые"_s, u"трефовые с перемычками"_s }));
        QCOMPARE(nailKinds(u"4034-63"_s), (QStringList { u"с плоской головкой"_s, u"с конической головкой"_s }));
        QVERIFY(nailKinds(u"4029-63"_s).isEmpty());
        QCOMPARE(nailTitle(u"4030-63"_s), u"Гвозди кровельные. Конструкция и размеры"_s);
        QVERIFY(nailTitle(u"4031-63"_s).isEmpty());
    }

    // Every size the lists offer has its mass, and, where the standard
    // takes them from a table, its head and section.
    void everyOfferedSizeHasItsRows()
    {
        for (const QString& standard : nailStandards()) {
            // At least one place is taken, so a standard without kinds still runs once, at place
            // 0, where nailKindAt gives no kind.
            const int kinds = std::max<int>(1, int(nailKinds(standard).size()));
            for (int place = 0; place < kinds; ++place) {
                const std::optional<NailKind> kind = nailKindAt(standard, place);
                const std::optional<NailDiameters> offered = nailDiameters(standard, kind);
                QVERIFY2(offered && !offered->diameters.isEmpty(), qPrintable(standard));
                for (const QString& d : offered->diameters) {
                    const QStringList lengths = nailLengths(standard, d);
                    QVERIFY2(!lengths.isEmpty(), qPrintable(standard + u' ' + d));
                    for (const QString& length : lengths) {
                        // The size text only names the failing combination in the messages.
                        const QString size = standard + u' ' + QString::number(place) + u' ' + d + u'х' + length;
                        const NailsOutcome out = computeNails(nail(standard, kind, d, length));
                        QVERIFY2(out.failure == NailsFailure::None, qPrintable(size));
                        QVERIFY2(!out.labels[0].isEmpty(), qPrintable(size));
                        // Label 2 is shown only for the fluted kinds (1,75, 2,2 and 2,65 in
                        // procedures), and a shown one must not read 0.
                        if (out.shown[2])
                            QVERIFY2(out.labels[2] != u"0"_s, qPrintable(size));
                    }
                }
            }
        }
    }

    void diametersOfStandardAndKind_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<std::optional<NailKind>>("kind");
        QTest::addColumn<NailSketch>("sketch");
        QTest::addColumn<QStringList>("diameters");
        QTest::newRow("4028-63 flat head") << u"4028-63"_s << kind(NailKind::FlatHead) << NailSketch::Flat
                                           << QStringList { u"0,8"_s, u"1"_s, u"1,2"_s, u"1,4"_s, u"1,6"_s };
        QTest::newRow("4028-63 fluted") << u"4028-63"_s << kind(NailKind::Fluted) << NailSketch::Fluted
                                        << QStringList { u"2"_s, u"2,5"_s, u"3"_s, u"3,5"_s, u"4"_s, u"5"_s, u"6"_s,
                                               u"8"_s };
        // For 4030-63 the kind given plays no part: even FlutedBridged yields the conical sketch
        // and its single diameter.
        QTest::newRow("4030-63 any kind")
            << u"4030-63"_s << kind(NailKind::FlutedBridged) << NailSketch::Conical << QStringList { u"3,5"_s };
        // The conical list of 4034-63 starts at 1,6, while the flat nails of that standard also
        // have 1,4 (see the lengths rows).
        QTest::newRow("4034-63 conical head, no 1,4")
            << u"4034-63"_s << kind(NailKind::ConicalHead) << NailSketch::Conical
            << QStringList { u"1,6"_s, u"1,8"_s, u"2"_s, u"2,2"_s, u"2,5"_s, u"3"_s };
        QTest::newRow("4035-63 blunt end") << u"4035-63"_s << kNoKind << NailSketch::FlatBlunt
                                           << QStringList { u"1,2"_s, u"1,4"_s, u"1,6"_s, u"1,8"_s };
        QTest::newRow("4033-63 large domed head")
            << u"4033-63"_s << kNoKind << NailSketch::RoundLarge << QStringList { u"1,6"_s, u"2"_s };
    }
    void diametersOfStandardAndKind()
    {
        QFETCH(QString, standard);
        QFETCH(std::optional<NailKind>, kind);
        const std::optional<NailDiameters> offered = nailDiameters(standard, kind);
        // Checked before offered is dereferenced.
        QVERIFY(offered);
        QTEST(offered->sketch, "sketch");
        QTEST(offered->diameters, "diameters");
    }

    // The window's kind list turned into its kind: the standard's kind at
    // the place.
    void kindAtPlace_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("place");
        QTest::addColumn<std::optional<NailKind>>("kind");
        QTest::newRow("4028-63 first") << u"4028-63"_s << 0 << kind(NailKind::FlatHead);
        QTest::newRow("4028-63 second") << u"4028-63"_s << 1 << kind(NailKind::Round);
        QTest::newRow("4028-63 last") << u"4028-63"_s << 3 << kind(NailKind::FlutedBridged);
        QTest::newRow("4034-63 second") << u"4034-63"_s << 1 << kind(NailKind::ConicalHead);
        // A place past the standard's kinds, a place of -1 and a standard that is not in the list
        // all give no kind.
        QTest::newRow("4034-63 past its two") << u"4034-63"_s << 2 << kNoKind;
        QTest::newRow("4028-63 no place") << u"4028-63"_s << -1 << kNoKind;
        QTest::newRow("4029-63 has no kinds") << u"4029-63"_s << 0 << kNoKind;
        QTest::newRow("standard typed") << u"4031-63"_s << 0 << kNoKind;
    }
    void kindAtPlace()
    {
        QFETCH(QString, standard);
        QFETCH(int, place);
        QTEST(nailKindAt(standard, place), "kind");
    }

    void noDiametersForNoStandard()
    {
        // There are no diameters for an unknown standard, nor for a kind that the standard lacks:
        // ConicalHead belongs to 4034-63, not to 4028-63.
        QVERIFY(!nailDiameters(u"4031-63"_s, NailKind::FlatHead));
        QVERIFY(!nailDiameters(u"4028-63"_s, NailKind::ConicalHead));
        QVERIFY(nailLengths(u"4031-63"_s, u"2"_s).isEmpty());
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("lengths");
        QTest::newRow("4028-63 0,8") << u"4028-63"_s << u"0,8"_s << numbers({ 8, 12 });
        QTest::newRow("4028-63 1,8") << u"4028-63"_s << u"1,8"_s << numbers({ 32, 40, 50, 60 });
        QTest::newRow("4030-63 3,5") << u"4030-63"_s << u"3,5"_s << numbers({ 40 });
        // nailLengths takes no kind, so 1,4 still has lengths even though the conical list of
        // 4034-63 omits it.
        QTest::newRow("4034-63 1,4, flat nails only") << u"4034-63"_s << u"1,4"_s << numbers({ 25, 30 });
        QTest::newRow("4034-63 1,6") << u"4034-63"_s << u"1,6"_s << numbers({ 25, 35 });
        QTest::newRow("6750-75 5") << u"6750-75"_s << u"5"_s << numbers({ 50, 60, 70, 80, 90, 100 });
        QTest::newRow("9870-61 4") << u"9870-61"_s << u"4"_s << numbers({ 90, 100, 120 });
        QTest::newRow("9870-61 4,5") << u"9870-61"_s << u"4,5"_s << numbers({ 120 });
    }
    void lengths()
    {
        QFETCH(QString, standard);
        QFETCH(QString, diameter);
        QTEST(nailLengths(standard, diameter), "lengths");
    }

    // The nine procedures on sizes of their tables: labels 0 to 6 (empty
    // where hidden), designation and mass.
    void procedures_data()
    {
        QTest::addColumn<NailsInput>("input");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        // An empty text marks a hidden label, and procedures compares shown with non-empty.
        const QString none;
        QTest::newRow("4028-63 flat head 1,6x50")
            << nail(u"4028-63"_s, NailKind::FlatHead, u"1,6"_s, u"50"_s)
            << QStringList { u"ф3,2min"_s, u"ф1,6"_s, none, none, u"1min"_s, u"50"_s, none }
            << u"Гвозди П 1,6х50 ГОСТ 4028-63"_s << u"0,791"_s;
        QTest::newRow("4028-63 flat head 1x16, head 2")
            << nail(u"4028-63"_s, NailKind::FlatHead, u"1"_s, u"16"_s)
            << QStringList { u"ф2min"_s, u"ф1"_s, none, none, u"0,6min"_s, u"16"_s, none }
            << u"Гвозди П 1х16 ГОСТ 4028-63"_s << u"0,1"_s;
        QTest::newRow("4028-63 flat head 0,8x8")
            << nail(u"4028-63"_s, NailKind::FlatHead, u"0,8"_s, u"8"_s)
            << QStringList { u"ф1,6min"_s, u"ф0,8"_s, none, none, u"0,5min"_s, u"8"_s, none }
            << u"Гвозди П 0,8х8 ГОСТ 4028-63"_s << u"0,032"_s;
        QTest::newRow("4028-63 round 8x250")
            << nail(u"4028-63"_s, NailKind::Round, u"8"_s, u"250"_s)
            << QStringList { u"ф14min"_s, u"ф8"_s, none, none, u"4,8min"_s, u"250"_s, none }
            << u"Гвозди К 8х250 ГОСТ 4028-63"_s << u"96,2"_s;
        // Only the fluted kinds show labels 2, 3 and 6, with the same radius in labels 3 and 6.
        QTest::newRow("4028-63 fluted 2x40, factor 0,85")
            << nail(u"4028-63"_s, NailKind::Fluted, u"2"_s, u"40"_s)
            << QStringList { u"ф4min"_s, u"ф2"_s, u"1,75"_s, u"R1"_s, u"1,2min"_s, u"40"_s, u"R1"_s }
            << u"Гвозди Т 2х40 ГОСТ 4028-63"_s << u"0,8067"_s;
        // A quantity of 1 gives the mass of a single nail, hence the small figure.
        QTest::newRow("4028-63 fluted 2,5x50 radius 1,3")
            << nail(u"4028-63"_s, NailKind::Fluted, u"2,5"_s, u"50"_s, u"1"_s)
            << QStringList { u"ф5min"_s, u"ф2,5"_s, u"2,2"_s, u"R1,3"_s, u"1,5min"_s, u"50"_s, u"R1,3"_s }
            << u"Гвозди Т 2,5х50 ГОСТ 4028-63"_s << u"0,00159"_s;
        QTest::newRow("4028-63 bridged 3x80, factor 0,88")
            << nail(u"4028-63"_s, NailKind::FlutedBridged, u"3"_s, u"80"_s)
            << QStringList { u"ф6min"_s, u"ф3"_s, u"2,65"_s, u"R1,5"_s, u"1,8min"_s, u"80"_s, u"R1,5"_s }
            << u"Гвозди ТП 3х80 ГОСТ 4028-63"_s << u"3,81"_s;
        QTest::newRow("4029-63 2,5x32") << nail(u"4029-63"_s, std::nullopt, u"2,5"_s,
            u"32"_s) << QStringList { u"ф6,3min"_s, u"ф2,5"_s, none, none, u"0,63min"_s, u"32"_s, none }
                                        << u"Гвозди 2,5х32 ГОСТ 4029-63"_s << u"1,22"_s;
        QTest::newRow("4030-63 3,5x40 times 500")
            << nail(u"4030-63"_s, std::nullopt, u"3,5"_s, u"40"_s, u"500"_s)
            << QStringList { u"ф8min"_s, u"ф3,5"_s, none, none, u"2,1min"_s, u"40"_s, none }
            << u"Гвозди 3,5х40 ГОСТ 4030-63"_s << u"1,335"_s;
        QTest::newRow("4032-63 1,6x25 head 2,8")
            << nail(u"4032-63"_s, std::nullopt, u"1,6"_s, u"25"_s)
            << QStringList { u"ф2,8min"_s, u"ф1,6"_s, none, none, u"0,96min"_s, u"25"_s, none }
            << u"Гвозди 1,6х25 ГОСТ 4032-63"_s << u"0,36"_s;
        QTest::newRow("4032-63 2x40") << nail(u"4032-63"_s, std::nullopt, u"2"_s, u"40"_s)
                                      << QStringList { u"ф3,6min"_s, u"ф2"_s, none, none, u"1,2min"_s, u"40"_s, none }
                                      << u"Гвозди 2х40 ГОСТ 4032-63"_s << u"0,935"_s;
        QTest::newRow("4033-63 1,6x12") << nail(u"4033-63"_s, std::nullopt, u"1,6"_s,
            u"12"_s) << QStringList { u"ф4min"_s, u"ф1,6"_s, none, none, u"0,64min"_s, u"12"_s, none }
                                        << u"Гвозди 1,6х12 ГОСТ 4033-63"_s << u"0,18"_s;
        QTest::newRow("4034-63 flat 3x80")
            << nail(u"4034-63"_s, NailKind::FlatHead, u"3"_s, u"80"_s)
            << QStringList { u"ф6,5min"_s, u"ф3"_s, none, none, u"0,75min"_s, u"80"_s, none }
            << u"Гвозди П 3х80 ГОСТ 4034-63"_s << u"4,38"_s;
        QTest::newRow("4034-63 conical 3x80")
            << nail(u"4034-63"_s, NailKind::ConicalHead, u"3"_s, u"80"_s)
            << QStringList { u"ф6,5min"_s, u"ф3"_s, none, none, u"1,8min"_s, u"80"_s, none }
            << u"Гвозди К 3х80 ГОСТ 4034-63"_s << u"4,36"_s;
        QTest::newRow("4035-63 1,8x150") << nail(u"4035-63"_s, std::nullopt, u"1,8"_s,
            u"150"_s) << QStringList { u"ф3,2min"_s, u"ф1,8"_s, none, none, u"1,08min"_s, u"150"_s, none }
                                         << u"Гвозди 1,8х150 ГОСТ 4035-63"_s << u"3,17"_s;
        // Unlike the others, this standard's head label carries no min.
        QTest::newRow("6750-75 5x100, no min on the head")
            << nail(u"6750-75"_s, std::nullopt, u"5"_s, u"100"_s)
            << QStringList { u"ф11"_s, u"ф5"_s, none, none, u"3min"_s, u"100"_s, none }
            << u"Гвоздь медный 5х100 ГОСТ 6750-75"_s << u"18,27"_s;
        QTest::newRow("9870-61 4,5x120") << nail(u"9870-61"_s, std::nullopt, u"4,5"_s,
            u"120"_s) << QStringList { u"ф12min"_s, u"ф4,5"_s, none, none, u"1,8min"_s, u"120"_s, none }
                                         << u"Гвозди 4,5х120 ГОСТ 9870-61"_s << u"15,84"_s;
        // Seven nails of 0,8х8 give 0,032 × 7 / 1000 = 0,000224, printed with as many decimals as
        // it needs.
        QTest::newRow("small quantity, finer decimals")
            << nail(u"4028-63"_s, NailKind::FlatHead, u"0,8"_s, u"8"_s, u"7"_s)
            << QStringList { u"ф1,6min"_s, u"ф0,8"_s, none, none, u"0,5min"_s, u"8"_s, none }
            << u"Гвозди П 0,8х8 ГОСТ 4028-63"_s << u"0,000224"_s;
    }
    void procedures()
    {
        QFETCH(NailsInput, input);
        QFETCH(QStringList, labels);
        const NailsOutcome out = computeNails(input);
        QCOMPARE(out.failure, NailsFailure::None);
        // Each label's shown flag must match the expected one, and its text is compared only when
        // it is shown, so a hidden label's text goes unchecked here.
        for (int i = 0; i < kNailLabels; ++i) {
            const bool shown = !labels[i].isEmpty();
            QCOMPARE(out.shown[std::size_t(i)], shown);
            if (shown)
                QCOMPARE(out.labels[std::size_t(i)], labels[i]);
        }
        QTEST(out.designation, "designation");
        QTEST(out.mass, "mass");
    }

    // Runs that cannot give a mass: the labels and the designation follow
    // the texts where they can be read, and no mass of another size stays.
    void failures_data()
    {
        QTest::addColumn<NailsInput>("input");
        QTest::addColumn<NailsFailure>("failure");
        QTest::addColumn<QString>("shank");
        QTest::addColumn<QString>("designation");
        using F = NailsFailure;
        // When only the quantity fails, the shank label and the designation still follow the size,
        // since neither depends on the quantity.
        QTest::newRow("empty quantity") << nail(u"4028-63"_s, NailKind::FlutedBridged, u"3"_s, u"80"_s, QString())
                                        << F::NoQuantity << u"ф3"_s << u"Гвозди ТП 3х80 ГОСТ 4028-63"_s;
        QTest::newRow("pasted quantity no number") << nail(u"4029-63"_s, std::nullopt, u"2"_s, u"20"_s, u"1e"_s)
                                                   << F::NoQuantity << u"ф2"_s << u"Гвозди 2х20 ГОСТ 4029-63"_s;
        QTest::newRow("pasted negative quantity") << nail(u"4029-63"_s, std::nullopt, u"2"_s, u"20"_s, u"-20"_s)
                                                  << F::NoQuantity << u"ф2"_s << u"Гвозди 2х20 ГОСТ 4029-63"_s;
        // A diameter or length text that is none of its list's entries,
        // typed or cut with Backspace, leaves every result empty.
        const auto none = [](const char* name, const NailsInput& in, NailsFailure failure) {
            QTest::newRow(name) << in << failure << QString() << QString();
        };
        none("1,2 cut to 1,", nail(u"4028-63"_s, NailKind::FlatHead, u"1,"_s, u"16"_s), F::UnknownDiameter);
        none("typed diameter of no row", nail(u"4028-63"_s, NailKind::FlatHead, u"1,7"_s, u"50"_s), F::UnknownDiameter);
        none("16 cut to 1", nail(u"4028-63"_s, NailKind::FlatHead, u"1,2"_s, u"1"_s), F::UnknownLength);
        none("typed length of no row", nail(u"6750-75"_s, std::nullopt, u"5"_s, u"55"_s), F::UnknownLength);
        none("4030-63 other diameter", nail(u"4030-63"_s, std::nullopt, u"4"_s, u"40"_s), F::UnknownDiameter);
        // Texts that run together must not be read as a neighbouring entry: 1,21 is no diameter,
        // even though 1,2 and 16 are entries.
        none("keys that run together: 1,2 and 16 is no 1,21 and 6",
            nail(u"4028-63"_s, NailKind::FlatHead, u"1,21"_s, u"6"_s), F::UnknownDiameter);
        none("size of the other kind's table", nail(u"4034-63"_s, NailKind::ConicalHead, u"1,4"_s, u"25"_s),
            F::UnknownDiameter);
        none("diameter no number", nail(u"4028-63"_s, NailKind::FlatHead, u"abc"_s, u"8"_s), F::UnknownDiameter);
        // Digit strings far longer than any entry must still fail as unknown sizes.
        none("diameter beyond plain decimals", nail(u"4028-63"_s, NailKind::Round, QString(300, u'9'), u"8"_s),
            F::UnknownDiameter);
        none("length beyond plain decimals", nail(u"4029-63"_s, std::nullopt, u"2"_s, u"1"_s + QString(20, u'0')),
            F::UnknownLength);
        none("length emptied", nail(u"4028-63"_s, NailKind::FlatHead, u"0,8"_s, QString()), F::UnknownLength);
        // A missing kind fails for 4028-63, which has kinds, while for 4029-63 a missing kind is
        // the normal input.
        QTest::newRow("kind text no entry")
            << nail(u"4028-63"_s, std::nullopt, u"0,8"_s, u"8"_s) << F::UnknownKind << QString() << QString();
        QTest::newRow("kind of the other standard")
            << nail(u"4034-63"_s, NailKind::Fluted, u"1,4"_s, u"25"_s) << F::UnknownKind << QString() << QString();
        // A standard that is not in the list fails before its kind or size is looked at.
        QTest::newRow("standard typed") << nail(u"4031-63"_s, std::nullopt, u"0,8"_s, u"8"_s) << F::UnknownStandard
                                        << QString() << QString();
    }
    void failures()
    {
        QFETCH(NailsInput, input);
        const NailsOutcome out = computeNails(input);
        QTEST(out.failure, "failure");
        // No failure leaves a mass.
        QVERIFY(out.mass.isEmpty());
        // Label 1 is the shank, ф followed by the diameter.
        QTEST(out.labels[1], "shank");
        QTEST(out.designation, "designation");
    }

    void typedSizeKeepsNoLabelOfAnotherSize()
    {
        // 2,2 is not in the Round table, so every label stays empty, even the length label, which
        // would not depend on the diameter.
        const NailsOutcome out = computeNails(nail(u"4028-63"_s, NailKind::Round, u"2,2"_s, u"50"_s));
        QCOMPARE(out.failure, NailsFailure::UnknownDiameter);
        for (const QString& label : out.labels)
            QVERIFY(label.isEmpty());
    }
};

LARBEN_TEST_MAIN(NailsTest)
#include "test_nails.moc"
