#include "fasteners/nuts/nut_groups.h"

#include "common/keyed_rows.h"
#include "fasteners/nuts/nut_hex_table.h"

#include <iterator>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// The full name of each group's one standard, for groups 2 to 7 (groups 0
// and 1 name the standard chosen from their list); the comment gives the
// caption under the group's picture.
constexpr const char16_t* kGroupTitles[kNutGroups] = {
    nullptr, // 13 ГОСТов: hexagon nuts
    nullptr, // 6 ГОСТов: slotted and castle nuts
    u"Гайки шестигранные с буртиком", // 8918-69
    u"Гайки колпачковые класса точности А", // 11860-85
    u"Гайки круглые с отверстиями на торце ''под ключ'' класса точности А", // 6393-73
    u"Гайки круглые шлицевые класса точности А", // 11871-88
    u"Гайки круглые со шлицом на торце класса точности В", // 10657-80
    u"Гайки-барашки", // 3032-76
};

// Slotted and castle nuts (group 1) in list order: the full name, whether
// the standard has the castle execution "2" shown in its list, and its
// sizes below 8 with the coarse pitch.
struct SlottedStandardRow {
    const char16_t* text;
    const char16_t* title;
    bool executions;
    int smallSizes; // the last this many of "4", "5", "6"
};
constexpr SlottedStandardRow kSlotted[] = {
    { u"2528-73", u"Гайки шестигранные прорезные с уменьшенным размером ''под ключ'' класса точности А", false, 0 },
    { u"5918-73", u"Гайки шестигранные прорезные и корончатые класса точности В", true, 3 },
    { u"5919-73", u"Гайки шестигранные прорезные и корончатые низкие класса точности В", true, 1 },
    { u"5932-73", u"Гайки шестигранные прорезные и корончатые класса точности А", true, 3 },
    { u"5933-73", u"Гайки шестигранные прорезные и корончатые низкие класса точности А", true, 1 },
    { u"5935-73", u"Гайки шестигранные прорезные низкие с уменьшенным размером ''под ключ'' класса точности А", false,
        0 },
};

// Hexagon-nut standards with executions: the sketch of each execution
// (none: no such execution). The other standards show sketch 0 and no list.
struct HexExecutionRow {
    const char16_t* text;
    std::optional<int> sketches[3];
};
constexpr HexExecutionRow kHexExecutions[] = {
    { u"5915-70", { 0, 1, 2 } },
    { u"5916-70", { 0, 1, std::nullopt } },
    { u"15523-70", { 0, 2, std::nullopt } },
    { u"15524-70", { 0, 2, std::nullopt } },
    { u"15525-70", { 0, 1, std::nullopt } },
    { u"15526-70", { 0, 1, 3 } },
};

// Diameter lists.
constexpr const char16_t* kSlottedBase[] = {
    u"8",
    u"10",
    u"12",
    u"(14)",
    u"16",
    u"(18)",
    u"20",
    u"(22)",
    u"24",
    u"(27)",
    u"30",
    u"(33)",
    u"36",
    u"(39)",
    u"42",
    u"48",
};
constexpr const char16_t* kSlottedSmall[] = {
    u"4",
    u"5",
    u"6",
};
constexpr const char16_t* kCollar[] = {
    u"6",
    u"8",
    u"10",
    u"12",
    u"16",
    u"20",
    u"24",
    u"30",
    u"36",
    u"42",
    u"48",
};
// Cap nuts and wing nuts: "3" with the coarse pitch except execution 2,
// "4" to "6" with the coarse pitch, then the common sizes.
constexpr const char16_t* kCapSmall[] = {
    u"4",
    u"5",
    u"6",
};
constexpr const char16_t* kCapCommon[] = {
    u"8",
    u"10",
    u"12",
    u"(14)",
    u"16",
    u"(18)",
    u"20",
    u"(22)",
    u"24",
};
constexpr const char16_t* kFaceSlotSmall[] = {
    u"1",
    u"1,2",
    u"(1,4)",
    u"1,6",
    u"2",
    u"2,5",
    u"3",
    u"(3,5)",
    u"4",
    u"5",
    u"6",
};
constexpr const char16_t* kFaceSlotCommon[] = {
    u"8",
    u"10",
    u"12",
    u"(14)",
    u"16",
    u"(18)",
    u"20",
};
constexpr const char16_t* kRoundHoles[] = {
    u"8",
    u"10",
    u"12",
    u"14",
    u"16",
    u"18",
    u"20",
    u"22",
    u"24",
    u"27",
    u"30",
    u"33",
    u"36",
    u"39",
    u"42",
    u"45",
    u"48",
    u"52",
    u"56",
    u"60",
    u"64",
    u"68",
    u"72",
    u"76",
    u"80",
    u"85",
    u"90",
    u"95",
    u"100",
};
constexpr const char16_t* kRoundSlotted[] = {
    u"6",
    u"8",
    u"10",
    u"12",
    u"14",
    u"16",
    u"18",
    u"20",
    u"22",
    u"24",
    u"27",
    u"30",
    u"33",
    u"36",
    u"39",
    u"42",
    u"45",
    u"48",
    u"(50)",
    u"52",
    u"56",
    u"(58)",
    u"60",
    u"(62)",
    u"64",
    u"68",
    u"(70)",
    u"72",
    u"76",
    u"80",
    u"85",
    u"90",
    u"95",
    u"100",
    u"105",
    u"110",
    u"115",
    u"120",
    u"125",
    u"130",
    u"(135)",
    u"140",
    u"(145)",
    u"150",
    u"160",
    u"170",
    u"180",
    u"190",
    u"200",
};

constexpr const char16_t* kTwoExecutions[] = {
    u"1",
    u"2",
};
constexpr const char16_t* kThreeExecutions[] = {
    u"1",
    u"2",
    u"3",
};

// Places of the dimension labels by group, twips; kKeep where the label
// keeps its place.
constexpr QPoint kKeep(-32768, -32768);
// clang-format off
constexpr QPoint kPlaces[kNutGroups][kNutLabels] = {
    {{1005, 150}, {1170, 1530}, {-105, 2220}, {690, 1845},  {2475, 495},  {2460, 2220}, {600, 1035},  {-135, 420}, {-975, 1035}, kKeep},
    {{1000, 150}, {1040, 1530}, {20, 2220},   {790, 1995},  {2960, 150},  {2470, 2220}, {2470, 435},  {-120, 465}, {1575, 2610}, kKeep},
    {{1040, 1530}, {790, 1995}, {2960, 150},  {1000, 150},  {-320, 435},  {10, 2220},   {2470, 2220}, kKeep,       kKeep,        kKeep},
    {{1040, 1845}, {1270, 1305}, {-190, 1995}, {110, 2325}, {2960, 150},  {2470, 2220}, {-170, 435},  {1000, 150}, kKeep,        {1240, 420}},
    {{-130, 2220}, {1040, 1530}, {1000, 150}, {2960, 1995}, {440, 1920},  {2960, 150},  kKeep,        kKeep,       kKeep,        kKeep},
    {{3260, 1995}, {1000, 150}, {2960, 150},  {1040, 1530}, {820, 1845},  {-140, 2220}, {2470, 435},  kKeep,       {1575, 2610}, kKeep},
    {{70, 105},   {3120, 105},  {-420, 880},  {3120, 670},  {-240, 2360}, {1300, 2460}, {2520, 2460}, kKeep,       kKeep,        kKeep},
    {{600, 220},  {2520, 220},  {480, 700},   {1480, 700},  {3120, 700},  {-120, 2120}, {1800, 2120}, {720, 2520}, {1560, 1160}, {2520, 2520}},
};
// clang-format on

QStringList listOf(std::span<const char16_t* const> items)
{
    QStringList list;
    for (const char16_t* item : items)
        list << QString::fromUtf16(item);
    return list;
}

bool inGroups(int group) { return group >= 0 && group < kNutGroups; }

const SlottedStandardRow* slottedAt(int standard)
{
    return standard >= 0 && standard < int(std::size(kSlotted)) ? &kSlotted[standard] : nullptr;
}

const HexExecutionRow* hexExecutionsOf(int standard)
{
    const std::span<const HexNutStandard> standards = hexNutStandards();
    if (standard < 0 || standard >= int(standards.size()))
        return nullptr;
    return findKeyed(kHexExecutions, &HexExecutionRow::text, QString::fromUtf16(standards[standard].text));
}

QStringList hexDiameters(int standard, NutPitch pitch)
{
    // The fine pitch from size 8 up: the sizes below have none.
    const QStringList keys = hexNutKeys(standard);
    return pitch == NutPitch::Fine ? keys.mid(keys.indexOf(u"8"_s)) : keys;
}

QStringList slottedDiameters(int standard, NutPitch pitch, int execution)
{
    const QStringList base = listOf(kSlottedBase);
    if (execution == 1)
        return base.mid(base.indexOf(u"12"_s)); // castle nuts, any standard and pitch
    const SlottedStandardRow* row = slottedAt(standard);
    if (!row)
        return QStringList();
    if (pitch == NutPitch::Fine)
        return base;
    return listOf(std::span(kSlottedSmall).last(row->smallSizes)) + base;
}

QStringList capDiameters(NutPitch pitch, int execution, bool withSize22)
{
    QStringList list;
    if (pitch == NutPitch::Coarse) {
        if (execution != 1)
            list << u"3"_s;
        list << listOf(kCapSmall);
    }
    list << listOf(kCapCommon);
    if (!withSize22)
        list.removeOne(u"(22)"_s);
    return list;
}

} // namespace

QStringList nutStandards(int group)
{
    QStringList list;
    if (group == 0) {
        for (const HexNutStandard& standard : hexNutStandards())
            list << QString::fromUtf16(standard.text);
    } else if (group == 1) {
        list = keysOf(kSlotted, &SlottedStandardRow::text);
    }
    return list;
}

int nutDefaultStandard(int group)
{
    if (group == 0)
        return hexNutStandardIndex(u"5915-70"_s);
    return group == 1 ? 0 : -1;
}

std::optional<QString> nutTitle(int group, int standard)
{
    if (group == 0) {
        const std::span<const HexNutStandard> standards = hexNutStandards();
        if (standard < 0 || standard >= int(standards.size()))
            return std::nullopt;
        return QString::fromUtf16(standards[standard].title);
    }
    if (group == 1) {
        const SlottedStandardRow* row = slottedAt(standard);
        return row ? std::optional<QString>(QString::fromUtf16(row->title)) : std::nullopt;
    }
    if (!inGroups(group))
        return std::nullopt;
    return QString::fromUtf16(kGroupTitles[group]);
}

NutExecutionList nutExecutions(int group, int standard)
{
    switch (group) {
    case 0:
        if (const HexExecutionRow* row = hexExecutionsOf(standard))
            return { row->sketches[2] ? listOf(kThreeExecutions) : listOf(kTwoExecutions), true };
        return {};
    case 1: {
        const SlottedStandardRow* row = slottedAt(standard);
        return { listOf(kTwoExecutions), row && row->executions };
    }
    case 3:
    case 5:
    case 7:
        return { listOf(kTwoExecutions), true };
    default:
        return {};
    }
}

QStringList nutDiameters(int group, int standard, NutPitch pitch, int execution)
{
    switch (group) {
    case 0:
        return hexDiameters(standard, pitch);
    case 1:
        return slottedDiameters(standard, pitch, execution);
    case 2:
        return listOf(kCollar);
    case 3:
        return capDiameters(pitch, execution, true);
    case 4:
        return listOf(kRoundHoles);
    case 5:
        return listOf(kRoundSlotted);
    case 6:
        return pitch == NutPitch::Coarse ? listOf(kFaceSlotSmall) + listOf(kFaceSlotCommon) : listOf(kFaceSlotCommon);
    case 7:
        return capDiameters(pitch, execution, false);
    default:
        return QStringList();
    }
}

int nutSketch(int group, int standard, int execution)
{
    switch (group) {
    case 0:
        if (const HexExecutionRow* row = hexExecutionsOf(standard)) {
            if (execution >= 0 && execution < 3 && row->sketches[execution])
                return *row->sketches[execution];
        }
        return 0;
    case 1:
        return execution == 1 ? 5 : 4;
    case 2:
        return 6;
    case 3:
        return execution == 1 ? 8 : 7;
    case 4:
        return 9;
    case 5:
        return 10;
    case 6:
        return 11;
    case 7:
        return execution == 1 ? 13 : 12;
    default:
        return 0;
    }
}

NutLabelPlaces nutLabelPlaces(int group)
{
    NutLabelPlaces places;
    if (!inGroups(group))
        return places;
    for (int i = 0; i < kNutLabels; ++i) {
        if (kPlaces[group][i] != kKeep)
            places[i] = kPlaces[group][i];
    }
    return places;
}

const QStringList& nutPitches()
{
    static const QStringList list = { u"крупный"_s, u"мелкий"_s };
    return list;
}

const QStringList& nutMaterials()
{
    static const QStringList list = { u"сталь"_s, u"латунь"_s, u"алюминий"_s };
    return list;
}

NutPitch nutListPitch(int pitchIndex) { return pitchIndex == 1 ? NutPitch::Fine : NutPitch::Coarse; }

std::optional<NutPitch> nutComputePitch(const QString& pitchText)
{
    if (pitchText == nutPitches().first())
        return NutPitch::Coarse;
    if (pitchText == nutPitches().last())
        return NutPitch::Fine;
    return std::nullopt;
}
