/*
 * Answers what the nuts window lists for each group: its standards, executions, diameters, sketch
 * number and full title, plus the pitch and material lists and lookups from list positions back to
 * enum values. Hexagon standards come from the hexagon table. Slotted standards and the execution
 * sketches of each hexagon standard come from local tables, and diameter lists come from
 * space-separated strings split on each call. None of the functions keeps state, so callers such
 * as the choice logic may call them in any order.
 */
#include "fasteners/nuts/nut_groups.h"

#include "common/keyed_rows.h"
#include "fasteners/nuts/nut_hex_table.h"

#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// The full name of each group's one standard (the hexagon and slotted nuts
// name the standard chosen from their list), by group in picture order.
struct GroupRow {
    NutGroup group;
    const char16_t* title;
    int sketch; // of execution "1"; execution "2" shows the next one where it has its own
};
// groupRow indexes this table by the group's value and nutGroupAt indexes it by picture position,
// so the rows must stay in enum order, one row per group. The null titles of Hex and Slotted are
// never read, because nutTitle answers those two groups from their standard tables.
constexpr GroupRow kGroups[kNutGroups] = {
    { NutGroup::Hex, nullptr, 0 },
    { NutGroup::Slotted, nullptr, 4 },
    { NutGroup::Collar, u"Гайки шестигранные с буртиком", 6 },
    { NutGroup::Cap, u"Гайки колпачковые класса точности А", 7 },
    { NutGroup::RoundHoles, u"Гайки круглые с отверстиями на торце ''под ключ'' класса точности А", 9 },
    { NutGroup::RoundSlotted, u"Гайки круглые шлицевые класса точности А", 10 },
    { NutGroup::RoundFaceSlot, u"Гайки круглые со шлицом на торце класса точности В", 11 },
    { NutGroup::Wing, u"Гайки-барашки", 12 },
};

const GroupRow& groupRow(NutGroup group) { return kGroups[std::size_t(group)]; }

// Slotted and castle nuts in list order: the full name, whether
// the standard has the castle execution "2" shown in its list, and its
// sizes below 8 with the coarse pitch.
struct SlottedStandardRow {
    NutStandard standard;
    const char16_t* text;
    const char16_t* title;
    bool executions;
    int smallSizes; // the last this many of "4", "5", "6"
};
constexpr SlottedStandardRow kSlotted[] = {
    { NutStandard::Slotted2528, u"2528-73",
        u"Гайки шестигранные прорезные с уменьшенным размером ''под ключ'' класса точности А", false, 0 },
    { NutStandard::Slotted5918, u"5918-73", u"Гайки шестигранные прорезные и корончатые класса точности В", true, 3 },
    { NutStandard::Slotted5919, u"5919-73", u"Гайки шестигранные прорезные и корончатые низкие класса точности В", true,
        1 },
    { NutStandard::Slotted5932, u"5932-73", u"Гайки шестигранные прорезные и корончатые класса точности А", true, 3 },
    { NutStandard::Slotted5933, u"5933-73", u"Гайки шестигранные прорезные и корончатые низкие класса точности А", true,
        1 },
    { NutStandard::Slotted5935, u"5935-73",
        u"Гайки шестигранные прорезные низкие с уменьшенным размером ''под ключ'' класса точности А", false, 0 },
};

// Hexagon-nut standards with executions: the sketch of each execution
// (none: no such execution). The other standards show sketch 0 and no list.
struct HexExecutionRow {
    NutStandard standard;
    // Indexed by the execution's value. An empty third entry makes nutExecutions offer "1 2"
    // instead of "1 2 3", and nutSketch falls back to sketch 0 for any empty entry.
    std::optional<int> sketches[3];
};
constexpr HexExecutionRow kHexExecutions[] = {
    { NutStandard::Hex5915, { 0, 1, 2 } },
    { NutStandard::Hex5916, { 0, 1, std::nullopt } },
    { NutStandard::Hex15523, { 0, 2, std::nullopt } },
    { NutStandard::Hex15524, { 0, 2, std::nullopt } },
    { NutStandard::Hex15525, { 0, 1, std::nullopt } },
    { NutStandard::Hex15526, { 0, 1, 3 } },
};

// Diameter lists, space-separated.
constexpr const char16_t* kSlottedBase = u"8 10 12 (14) 16 (18) 20 (22) 24 (27) 30 (33) 36 (39) 42 48";
constexpr const char16_t* kSlottedSmall = u"4 5 6";
constexpr const char16_t* kCollar = u"6 8 10 12 16 20 24 30 36 42 48";
// Cap nuts and wing nuts: "3" with the coarse pitch except execution 2,
// "4" to "6" with the coarse pitch, then the common sizes.
constexpr const char16_t* kCapSmall = u"4 5 6";
constexpr const char16_t* kCapCommon = u"8 10 12 (14) 16 (18) 20 (22) 24";
constexpr const char16_t* kFaceSlotSmall = u"1 1,2 (1,4) 1,6 2 2,5 3 (3,5) 4 5 6";
constexpr const char16_t* kFaceSlotCommon = u"8 10 12 (14) 16 (18) 20";
constexpr const char16_t* kRoundHoles
    = u"8 10 12 14 16 18 20 22 24 27 30 33 36 39 42 45 48 52 56 60 64 68 72 76 80 85 90 95 100";
constexpr const char16_t* kRoundSlotted
    = u"6 8 10 12 14 16 18 20 22 24 27 30 33 36 39 42 45 48 (50) 52 56 (58) 60 (62) 64 68 (70) 72 76 80 85 90 95 "
      u"100 105 110 115 120 125 130 (135) 140 (145) 150 160 170 180 190 200";
constexpr const char16_t* kTwoExecutions = u"1 2";
constexpr const char16_t* kThreeExecutions = u"1 2 3";

// Builds a new list on each call; items must be separated by exactly one space.
QStringList listOf(const char16_t* items) { return QString::fromUtf16(items).split(u' '); }

// The row of a standard among rows keyed by it; none for no standard and
// for a standard of none of the rows.
template <class Row> const Row* rowOf(std::span<const Row> rows, std::optional<NutStandard> standard)
{
    for (const Row& row : rows) {
        // A row never equals an empty standard, so no standard finds no row.
        if (row.standard == standard)
            return &row;
    }
    return nullptr;
}

const SlottedStandardRow* slottedOf(std::optional<NutStandard> standard)
{
    return rowOf(std::span<const SlottedStandardRow>(kSlotted), standard);
}

const HexExecutionRow* hexExecutionsOf(std::optional<NutStandard> standard)
{
    return rowOf(std::span<const HexExecutionRow>(kHexExecutions), standard);
}

QStringList hexDiameters(std::optional<NutStandard> standard, NutPitch pitch)
{
    // The fine pitch from size 8 up: the sizes below have none.
    const QStringList keys = standard ? hexNutKeys(*standard) : QStringList();
    // Without a standard the key list is empty, and so is the result for either pitch.
    return pitch == NutPitch::Fine ? keys.mid(keys.indexOf(u"8"_s)) : keys;
}

QStringList slottedDiameters(std::optional<NutStandard> standard, NutPitch pitch, std::optional<NutExecution> execution)
{
    // Execution "2" is checked before the standard, so the castle sizes start at "12" even when
    // the standard is unknown. Any other execution with an unknown standard gives an empty list.
    const QStringList base = listOf(kSlottedBase);
    if (execution == NutExecution::Second)
        return base.mid(base.indexOf(u"12"_s)); // castle nuts, any standard and pitch
    const SlottedStandardRow* row = slottedOf(standard);
    if (!row)
        return QStringList();
    // The sizes "4" to "6" are offered only with the coarse pitch, so the fine pitch lists the
    // base sizes alone.
    if (pitch == NutPitch::Fine)
        return base;
    const QStringList small = listOf(kSlottedSmall);
    // Example: 5919-73 has smallSizes 1, so small.mid(3 - 1) keeps only "6" and the list reads 6 8
    // 10 … 48. A value of 3 keeps 4 5 6, and 0 keeps none.
    return small.mid(small.size() - row->smallSizes) + base;
}

// Coarse pitch with execution "1" gives 3 4 5 6 8 … 24, coarse pitch with execution "2" gives 4 5
// 6 8 … 24, and the fine pitch gives 8 … 24. Wing nuts pass false to drop "(22)", for which
// kWingRows has no row.
QStringList capDiameters(NutPitch pitch, std::optional<NutExecution> execution, bool withSize22)
{
    QStringList list;
    if (pitch == NutPitch::Coarse) {
        if (execution != NutExecution::Second)
            list << u"3"_s;
        list << listOf(kCapSmall);
    }
    list << listOf(kCapCommon);
    if (!withSize22)
        list.removeOne(u"(22)"_s);
    return list;
}

} // namespace

std::optional<NutGroup> nutGroupAt(int picture)
{
    // Positions outside the table give no group.
    if (picture < 0 || picture >= kNutGroups)
        return std::nullopt;
    return kGroups[picture].group;
}

std::optional<NutExecution> nutExecutionNamed(const QString& entry)
{
    // The execution is the entry's position in "1 2 3", so "2" becomes NutExecution with value 1.
    // Any other text gives none.
    const qsizetype position = listOf(kThreeExecutions).indexOf(entry);
    return position < 0 ? std::nullopt : std::optional(NutExecution(position));
}

std::optional<NutStandard> nutStandardAt(NutGroup group, int place)
{
    // A negative place, such as the -1 the choice holds for no selection, gives none before the
    // unsigned casts below.
    if (place < 0)
        return std::nullopt;
    if (group == NutGroup::Hex) {
        const std::span<const HexNutStandard> standards = hexNutStandards();
        return std::size_t(place) < standards.size() ? std::optional(standards[std::size_t(place)].standard)
                                                     : std::nullopt;
    }
    // Groups other than Hex and Slotted have no standard list, so every place gives none for them.
    if (group == NutGroup::Slotted && std::size_t(place) < std::size(kSlotted))
        return kSlotted[std::size_t(place)].standard;
    return std::nullopt;
}

QStringList nutStandards(NutGroup group)
{
    // Only Hex and Slotted fill this list; every other group gets an empty one.
    QStringList list;
    if (group == NutGroup::Hex) {
        for (const HexNutStandard& standard : hexNutStandards())
            list << QString::fromUtf16(standard.text);
    } else if (group == NutGroup::Slotted) {
        list = keysOf(kSlotted, &SlottedStandardRow::text);
    }
    return list;
}

int nutDefaultStandard(NutGroup group)
{
    // Hex opens on 5915-70, found by its text in the hexagon table. Slotted opens on its first
    // row, 2528-73. Other groups have no standard and get -1.
    if (group == NutGroup::Hex)
        return hexNutStandardIndex(u"5915-70"_s);
    return group == NutGroup::Slotted ? 0 : -1;
}

std::optional<QString> nutTitle(NutGroup group, std::optional<NutStandard> standard)
{
    if (group == NutGroup::Hex) {
        const HexNutStandard* row = rowOf(hexNutStandards(), standard);
        return row ? std::optional<QString>(QString::fromUtf16(row->title)) : std::nullopt;
    }
    if (group == NutGroup::Slotted) {
        const SlottedStandardRow* row = slottedOf(standard);
        return row ? std::optional<QString>(QString::fromUtf16(row->title)) : std::nullopt;
    }
    // Groups with one standard ignore the standard passed and take their title from kGroups.
    return QString::fromUtf16(groupRow(group).title);
}

NutExecutionList nutExecutions(NutGroup group, std::optional<NutStandard> standard)
{
    switch (group) {
    case NutGroup::Hex:
        // Three entries where a third sketch exists (5915 and 15526), otherwise two. A standard
        // without a row gets a default-built list.
        if (const HexExecutionRow* row = hexExecutionsOf(standard))
            return { row->sketches[2] ? listOf(kThreeExecutions) : listOf(kTwoExecutions), true };
        return {};
    case NutGroup::Slotted: {
        const SlottedStandardRow* row = slottedOf(standard);
        // The list is always "1 2", but the flag is true only for standards whose row allows
        // execution "2". 2528-73 and 5935-73 therefore hide it.
        return { listOf(kTwoExecutions), row && row->executions };
    }
    case NutGroup::Cap:
    case NutGroup::RoundSlotted:
    case NutGroup::Wing:
        return { listOf(kTwoExecutions), true };
    // These groups have a single execution and fall through to the default-built list.
    case NutGroup::Collar:
    case NutGroup::RoundHoles:
    case NutGroup::RoundFaceSlot:
        break;
    }
    return {};
}

QStringList nutDiameters(
    NutGroup group, std::optional<NutStandard> standard, NutPitch pitch, std::optional<NutExecution> execution)
{
    switch (group) {
    case NutGroup::Hex:
        return hexDiameters(standard, pitch);
    case NutGroup::Slotted:
        return slottedDiameters(standard, pitch, execution);
    case NutGroup::Collar:
        return listOf(kCollar);
    case NutGroup::Cap:
        return capDiameters(pitch, execution, true);
    case NutGroup::RoundHoles:
        return listOf(kRoundHoles);
    case NutGroup::RoundSlotted:
        return listOf(kRoundSlotted);
    case NutGroup::RoundFaceSlot:
        // With the coarse pitch the list runs 1 1,2 (1,4) … 6 and then 8 … 20. With the fine pitch
        // it starts at 8.
        return pitch == NutPitch::Coarse ? listOf(kFaceSlotSmall) + listOf(kFaceSlotCommon) : listOf(kFaceSlotCommon);
    case NutGroup::Wing:
        break;
    }
    // Wing nuts break out of the switch to reach this line, which gives the cap list without
    // "(22)". This return also serves any value outside the listed enumerators.
    return capDiameters(pitch, execution, false);
}

int nutSketch(NutGroup group, std::optional<NutStandard> standard, std::optional<NutExecution> execution)
{
    if (group == NutGroup::Hex) {
        const HexExecutionRow* row = hexExecutionsOf(standard);
        // The execution's value indexes the three sketch entries, matching the three entries of "1
        // 2 3". No execution, or an empty entry, gives sketch 0.
        if (row && execution && row->sketches[std::size_t(*execution)])
            return *row->sketches[std::size_t(*execution)];
        return 0;
    }
    // Slotted, cap and wing nuts show a sketch of their own for execution "2".
    const bool ownSecond = group == NutGroup::Slotted || group == NutGroup::Cap || group == NutGroup::Wing;
    // Example: a cap nut with execution "2" gives 7 + 1 = 8. A round slotted nut with execution
    // "2" stays at 10, since it has no sketch of its own.
    return groupRow(group).sketch + (ownSecond && execution == NutExecution::Second ? 1 : 0);
}

const QStringList& nutPitches()
{
    // Built once on the first call. nutComputePitch compares against the first and last entries,
    // so the order, coarse then fine, must match kPitches.
    static const QStringList list = { u"крупный"_s, u"мелкий"_s };
    return list;
}

const QStringList& nutMaterials()
{
    static const QStringList list = { u"сталь"_s, u"латунь"_s, u"алюминий"_s };
    return list;
}

// The pitches in the order of the pitch list.
constexpr NutPitch kPitches[] = { NutPitch::Coarse, NutPitch::Fine };

// kPitches follows nutPitches() in order, so a position in the pitch list and its pitch correspond
// one to one.
std::optional<NutPitch> nutPitchAt(int place) { return entryAt(kPitches, place); }

int nutPitchPlace(NutPitch pitch) { return placeOf(kPitches, pitch); }

// Compares the exact text shown in the list; any other text gives no pitch.
std::optional<NutPitch> nutComputePitch(const QString& pitchText)
{
    if (pitchText == nutPitches().first())
        return NutPitch::Coarse;
    if (pitchText == nutPitches().last())
        return NutPitch::Fine;
    return std::nullopt;
}
