/*
 * Checks computeNuts for hex nuts, along with the mass step the groups share. Each compute case
 * builds a NutsInput the way the window hands it over, as text. It then compares the shown label
 * captions, the designation, the mass text and the failure kind. The table runs from held sizes,
 * through bad materials and counts and sizes with no data row, to inputs that leave no row at all
 * and so leave every result empty. everySize and highNutsAlike walk the hex tables themselves,
 * while massRounding calls writeNutMass directly with a fixed mass.
 */
#include "fasteners/nuts/nut_compute.h"
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nut_hex_table.h"
#include "fasteners/nuts/nut_outcome.h"
#include "tests/fasteners/nuts/nuts_test_types.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace {

// The window as the user leaves it: count 1000, steel.
NutsInput hex(const QString& standard, const QString& size, const QString& pitch = u"крупный"_s,
    const QString& execution = u"1"_s)
{
    // Sets the group and every text field. The defaults are the coarse pitch and execution 1, so
    // hex(standard, size) is the plain nut of that size.
    NutsInput in;
    in.group = NutGroup::Hex;
    in.standard = standard;
    in.execution = execution;
    in.pitch = pitch;
    in.size = size;
    in.count = u"1000"_s;
    in.material = u"сталь"_s;
    return in;
}

// The captions of the labels shown, "-" for a hidden one.
QStringList visibleLabels(const NutsOutcome& out)
{
    QStringList labels;
    // There is one entry per label place, kNutLabels in all, so a hidden label still holds its
    // slot and a caption moved to another place shows up.
    for (int i = 0; i < kNutLabels; ++i)
        labels << (out.shown[i] ? out.labels[i] : u"-"_s);
    return labels;
}

// Labels 0 to 5 and the extra ones after them ("-" for the hidden).
QStringList labels(std::initializer_list<const char16_t*> shown)
{
    QStringList list;
    for (const char16_t* caption : shown)
        list << QString::fromUtf16(caption);
    // Pads with "-" up to kNutLabels entries, so a table lists only up to its last shown label,
    // for example six captions for labels 0 to 5.
    while (list.size() < kNutLabels)
        list << u"-"_s;
    return list;
}

// Every label hidden, which is what each input with no row to start from leaves.
const QStringList kNone = labels({});

} // namespace

class NutHexTest : public QObject {
    Q_OBJECT
private slots:
    void compute_data()
    {
        QTest::addColumn<NutsInput>("input");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<NutsFailure>("failure");
        using F = NutsFailure;
        const QString fine = u"мелкий"_s;
        const QStringList m8 = labels({ u"ф11,7min", u"ф8-ф8,75", u"6,8", u"M8", u"ф16,2 min", u"13" });
        // The fine-pitch labels differ from the coarse ones only at label 3, the thread, where M8
        // becomes M8x1.
        QStringList m8fine = m8;
        m8fine[3] = u"M8x1"_s;

        NutsInput in = hex(u"5915-70"_s, u"1,6"_s);
        QTest::newRow("as the window opens: 5915-70 1,6")
            << in << labels({ u"ф2,9min", u"ф1,6-ф1,84", u"1,3", u"M1,6", u"ф3,3 min", u"3,2" })
            << u"Гайка M1,6 ГОСТ 5915-70"_s << "0,074" << F::None;
        in = hex(u"5915-70"_s, u"8"_s);
        QTest::newRow("5915-70 8") << in << m8 << u"Гайка M8 ГОСТ 5915-70"_s << "5,548" << F::None;
        in.pitch = fine;
        // Same size and labels, but the fine pitch lowers the mass from 5,548 to 5,449 and adds x1
        // to the designation.
        QTest::newRow("5915-70 8 fine: the correction times m off the mass")
            << in << m8fine << u"Гайка M8x1 ГОСТ 5915-70"_s << "5,449" << F::None;
        in = hex(u"5915-70"_s, u"8"_s, u"мелкий"_s, u"2"_s);
        // The execution number goes in front of the thread in the designation: 2M8x1. Execution 1
        // adds nothing.
        QTest::newRow("execution 2 before the thread")
            << in << m8fine << u"Гайка 2M8x1 ГОСТ 5915-70"_s << "5,449" << F::None;
        // For 5915-70, execution 3 shows labels 7 and 8 on top of the plain M8 set, while label 6
        // stays hidden.
        QStringList washerFace = m8;
        washerFace[7] = u"0,15 - 0,6"_s;
        washerFace[8] = u"ф11,7"_s;
        in = hex(u"5915-70"_s, u"8"_s, u"крупный"_s, u"3"_s);
        QTest::newRow("5915-70 execution 3: the washer face")
            << in << washerFace << u"Гайка 3M8 ГОСТ 5915-70"_s << "5,548" << F::None;
        in = hex(u"15526-70"_s, u"8"_s, u"крупный"_s, u"3"_s);
        // In 15526-70, execution 3 changes label 0 to 0,8 max and the height to 7,9, and shows
        // ф10,4 at label 8.
        QTest::newRow("15526-70 execution 3: bearing face and maximum height")
            << in << labels({ u"0,8 max", u"ф8-ф8,75", u"7,9", u"M8", u"ф16,2 min", u"13", u"-", u"-", u"ф10,4" })
            << u"Гайка 3M8 ГОСТ 15526-70"_s << "6,461" << F::None;
        in = hex(u"15523-70"_s, u"8"_s, u"крупный"_s, u"2"_s);
        QTest::newRow("15523-70 execution 2: the bearing face")
            << in << labels({ u"ф11,7min", u"ф8-ф8,75", u"9,6", u"M8", u"ф16,2 min", u"13", u"ф11,7" })
            << u"Гайка 2M8 ГОСТ 15523-70"_s << "8,285" << F::None;
        const QStringList m14 = labels({ u"ф17,2min", u"ф14-ф15,1", u"7", u"M14", u"ф20,9 min", u"19" });
        in = hex(u"15522-70"_s, u"(14)"_s);
        QTest::newRow("(14) is M14") << in << m14 << u"Гайка M14 ГОСТ 15522-70"_s << "8,621" << F::None;

        // Materials and counts.
        in = hex(u"5915-70"_s, u"8"_s);
        const QString m8designation = u"Гайка M8 ГОСТ 5915-70"_s;
        // Named materials and a typed density both give a mass. The density must use a decimal
        // comma: 8,9 gives 6,29.
        for (const auto& [material, mass] : { std::pair { u"алюминий", "1,975" }, std::pair { u"латунь", "5,992" },
                 std::pair { u"бронза", "5,382" }, std::pair { u"8,9", "6,29" } }) {
            in.material = QString::fromUtf16(material);
            QTest::addRow("material %s", qPrintable(in.material)) << in << m8 << m8designation << mass << F::None;
        }
        // A negative density, a dot for the comma and an empty field each give BadDensity with an
        // empty mass, yet the labels and designation are still filled.
        for (const char16_t* material : { u"-1", u"8.9", u"" }) {
            in.material = QString::fromUtf16(material);
            QTest::addRow("density \"%s\": no mass", qPrintable(in.material))
                << in << m8 << m8designation << "" << F::BadDensity;
        }
        in = hex(u"5915-70"_s, u"8"_s);
        in.count = u"0"_s;
        // A count of 0 is valid and gives a mass of 0, not a failure.
        QTest::newRow("count 0") << in << m8 << m8designation << "0" << F::None;
        // An empty, negative or non-numeric count gives BadCount; as with the density, only the
        // mass stays empty.
        for (const char16_t* count : { u"", u"-5", u"12a" }) {
            in.count = QString::fromUtf16(count);
            QTest::addRow("count \"%s\": no mass", qPrintable(in.count))
                << in << m8 << m8designation << "" << F::BadCount;
        }
        in.count = u"1000000000000000000"_s;
        // A count of 10^18 gives MassNotShown with an empty mass, the labels and designation still
        // filled.
        QTest::newRow("a mass beyond plain decimals") << in << m8 << m8designation << "" << F::MassNotShown;

        // Sizes without a held row.
        in = hex(u"5915-70"_s, u"(3,5)"_s);
        // These sizes are offered but have no data row. Only the labels that follow from the size
        // show: 1, 3 and 5, plus the bearing face where the execution has one. The designation is
        // filled, the mass is empty and the failure is NoData.
        QTest::newRow("5915-70 (3,5) not held") << in << labels({ u"-", u"ф3,5-ф4", u"-", u"M3,5", u"-", u"6" })
                                                << u"Гайка M3,5 ГОСТ 5915-70"_s << "" << F::NoData;
        in = hex(u"5915-70"_s, u"10"_s, u"мелкий"_s, u"3"_s);
        QTest::newRow("5915-70 10 fine, execution 3, not held: no execution labels")
            << in << labels({ u"-", u"ф10-ф10,8", u"-", u"M10x1,25", u"-", u"17" })
            << u"Гайка 3M10x1,25 ГОСТ 5915-70"_s << "" << F::NoData;
        in = hex(u"15523-70"_s, u"4"_s, u"крупный"_s, u"2"_s);
        QTest::newRow("15523-70 4 execution 2 not held: the bearing face of the size")
            << in << labels({ u"-", u"ф4-ф4,6", u"-", u"M4", u"-", u"7", u"ф6,3" }) << u"Гайка 2M4 ГОСТ 15523-70"_s
            << "" << F::NoData;
        in = hex(u"15524-70"_s, u"6"_s, u"крупный"_s, u"2"_s);
        QTest::newRow("15524-70 6 execution 2 not held: the bearing face of the size")
            << in << labels({ u"-", u"ф6-ф6,75", u"-", u"M6", u"-", u"10", u"ф9" }) << u"Гайка 2M6 ГОСТ 15524-70"_s
            << "" << F::NoData;
        in = hex(u"5915-70"_s, u"2"_s, u"крупный"_s, u"3"_s);
        QTest::newRow("5915-70 2 execution 3 not held: the bearing face of the size")
            << in << labels({ u"-", u"ф2-ф2,3", u"-", u"M2", u"-", u"4", u"-", u"-", u"ф3,6" })
            << u"Гайка 3M2 ГОСТ 5915-70"_s << "" << F::NoData;
        in = hex(u"2524-70"_s, u"10"_s);
        QTest::newRow("2524-70 10 not held: the reduced width across flats")
            << in << labels({ u"-", u"ф10-ф10,8", u"-", u"M10", u"-", u"14" }) << u"Гайка M10 ГОСТ 2524-70"_s << ""
            << F::NoData;

        // No row to start from: every result empty.
        in = hex(u"5915"_s, u"8"_s, u"мелкий"_s);
        QTest::newRow("a standard typed over") << in << kNone << ""
                                               << "" << F::NoStandard;
        // A truncated pitch text and an empty one both give NoPitch; a partial мелки is not taken
        // as the fine pitch.
        for (const char16_t* pitch : { u"крупны", u"мелки", u"" }) {
            in = hex(u"5915-70"_s, u"8"_s, QString::fromUtf16(pitch));
            QTest::addRow("pitch \"%s\": no pitch, never the fine one", qPrintable(in.pitch)) << in << kNone << ""
                                                                                              << "" << F::NoPitch;
        }
        // An empty execution and 4, one past the three, both give NoExecution.
        for (const char16_t* execution : { u"", u"4" }) {
            in = hex(u"5915-70"_s, u"8"_s, u"крупный"_s, QString::fromUtf16(execution));
            QTest::addRow("execution \"%s\": no execution", qPrintable(in.execution)) << in << kNone << ""
                                                                                      << "" << F::NoExecution;
        }
        in = hex(u"5915-70"_s, u"1,"_s);
        QTest::newRow("a size shortened by Backspace") << in << kNone << ""
                                                       << "" << F::NoSize;
        in = hex(u"2524-70"_s, u"1,6"_s);
        QTest::newRow("a size of another standard") << in << kNone << ""
                                                    << "" << F::NoSize;
    }
    void compute()
    {
        QFETCH(NutsInput, input);
        QFETCH(QStringList, labels);
        QFETCH(QString, designation);
        QFETCH(QString, mass);
        QFETCH(NutsFailure, failure);
        const NutsOutcome out = computeNuts(input);
        QCOMPARE(visibleLabels(out), labels);
        QCOMPARE(out.designation, designation);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.failure, failure);
        // noData must be set exactly when the failure is NoData, so the flag and the failure kind
        // never disagree.
        QCOMPARE(out.noData, failure == NutsFailure::NoData);
        // The label places follow the group alone, so every row, whatever its failure, must match
        // nutLabelPlaces for its group.
        QCOMPARE(out.places, nutLabelPlaces(input.group));
    }

    // Every size of every standard is offered: a held row gives the whole
    // nut, any other the notice; 167 sizes have no row.
    void everySize()
    {
        int missing = 0;
        for (int s = 0; s < int(hexNutStandards().size()); ++s) {
            const QString standard = QString::fromUtf16(hexNutStandards()[s].text);
            for (const QString& key : hexNutKeys(hexNutStandards()[s].standard)) {
                const NutsOutcome out = computeNuts(hex(standard, key));
                // Whether a size is held is read from the table itself, so the test follows the
                // data instead of its own list of sizes.
                const bool held = hexNutFields(hexNutStandards()[s].standard, key).has_value();
                QVERIFY2(
                    out.failure == (held ? NutsFailure::None : NutsFailure::NoData), qPrintable(standard + u' ' + key));
                QCOMPARE(out.mass.isEmpty(), !held);
                QCOMPARE(out.shown[0], held);
                // Labels 1, 3 and 5 show for every offered size, with or without a row.
                QVERIFY(out.shown[1] && out.shown[3] && out.shown[5]);
                QVERIFY(out.designation.endsWith(standard));
                // Sizes of 15524-70 without a row are not counted, so 167 counts only the missing
                // sizes of the other standards.
                if (!held && standard != u"15524-70")
                    ++missing;
            }
        }
        QCOMPARE(missing, 167);
    }

    // The high nuts of both standards are the same nuts under another name.
    void highNutsAlike()
    {
        const int index = hexNutStandardIndex(u"15523-70"_s);
        // Walks the sizes of 15523-70 and computes each under both standards, with the fine pitch
        // and executions 1 and 2.
        for (const QString& key : hexNutKeys(hexNutStandards()[index].standard)) {
            for (const QString& execution : { u"1"_s, u"2"_s }) {
                const NutsOutcome b = computeNuts(hex(u"15523-70"_s, key, u"мелкий"_s, execution));
                const NutsOutcome a = computeNuts(hex(u"15524-70"_s, key, u"мелкий"_s, execution));
                QCOMPARE(visibleLabels(a), visibleLabels(b));
                QCOMPARE(a.mass, b.mass);
                QCOMPARE(a.failure, b.failure);
                // Everything must match except the standard number in the designation, which is
                // swapped before the comparison.
                QCOMPARE(QString(a.designation).replace(u"15524-70"_s, u"15523-70"_s), b.designation);
            }
        }
    }

    // The mass step shared by the groups: three decimals in groups 0 to 2,
    // rounding by magnitude in groups 3 to 7.
    void massRounding_data()
    {
        QTest::addColumn<NutGroup>("group");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mass");
        // Every row passes the same mass, 0.05, and only the group and count change the text:
        // group 2 with one nut shows 0, group 3 shows 0,00005, and group 7 with 1000 nuts shows
        // 0,05.
        QTest::newRow("group 2, one nut: three decimals") << NutGroup::Collar << "1"
                                                          << "0";
        QTest::newRow("group 3, one nut: below 0,0001 in plain decimals") << NutGroup::Cap << "1"
                                                                          << "0,00005";
        QTest::newRow("group 7, 1000 nuts") << NutGroup::Wing << "1000"
                                            << "0,05";
    }
    void massRounding()
    {
        QFETCH(NutGroup, group);
        QFETCH(QString, count);
        QFETCH(QString, mass);
        NutsInput in;
        in.group = group;
        in.count = count;
        in.material = u"сталь"_s;
        // out starts default-constructed, and the checks expect writeNutMass to fill the mass and
        // leave the failure at None.
        NutsOutcome out;
        writeNutMass(out, in, 0.05);
        QCOMPARE(out.mass, mass);
        QCOMPARE(out.failure, NutsFailure::None);
    }
};

LARBEN_TEST_MAIN(NutHexTest)
#include "test_nut_hex.moc"
