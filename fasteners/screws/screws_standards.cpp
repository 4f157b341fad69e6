/*
 * Keeps one constexpr row per screw standard, in list order: its list text, thumbnail cell,
 * description, tooltip, diameter list, label layout and procedure. From these rows it builds,
 * once, the list of ScrewStandardInfo that the rest of the window reads. Lookups go by the
 * standard's enum value as an index, so a static_assert checks that every row stands at its own
 * place. Label places come from the layout of the standard's drawing kind. Drawing names of the
 * form И<kind>(<standard>) are turned into SVG resource paths, and length lists filter a fixed
 * series by a row's bounds.
 */
#include "fasteners/screws/screws_standards.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "fasteners/metiz.h"
#include "fasteners/screws/screw_labels.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <iterator>
#include <span>

using namespace Qt::StringLiterals;

namespace {

using P = ScrewProcedure;

// Diameter lists, as the list shows them: "(3,5)" is the second-choice size
// of the slotted set screws.
constexpr const char16_t* kSlottedDiameters[]
    = {u"1", u"1,2", u"1,6", u"2", u"2,5", u"3", u"(3,5)", u"4", u"5", u"6", u"8", u"10", u"12"};
constexpr const char16_t* kDogPointDiameters[]
    = {u"1,6", u"2", u"2,5", u"3", u"(3,5)", u"4", u"5", u"6", u"8", u"10", u"12"};
// Shared lists: the square-head list serves 1482-84, 1485-84 and 10338-80, and kHeadDiameters
// serves 17473-80, 17474-80 and 17475-80.
constexpr const char16_t* kSquareHeadDiameters[] = {u"6", u"8", u"10", u"12", u"16", u"20"};
constexpr const char16_t* kCollarDiameters[] = {u"5", u"6", u"8", u"10", u"12", u"16", u"20"};
constexpr const char16_t* kCheeseHeadDiameters[] = {u"1", u"1,2", u"1,4", u"1,6", u"2", u"2,5", u"3", u"3,5", u"4",
    u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"24"};
constexpr const char16_t* kSocketDiameters[]
    = {u"1,6", u"2", u"2,5", u"3", u"4", u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"24"};
constexpr const char16_t* kEyeDiameters[] = {u"12", u"16", u"20", u"24", u"30", u"36", u"42", u"48"};
constexpr const char16_t* kCaptiveRoundDiameters[] = {u"2,5", u"3", u"4", u"5", u"6", u"8", u"10", u"12"};
constexpr const char16_t* kCaptiveDiameters[] = {u"6", u"8", u"10", u"12", u"16"};
constexpr const char16_t* kRoundedCheeseDiameters[]
    = {u"2", u"2,5", u"3", u"3,5", u"4", u"5", u"6", u"8", u"10"};
constexpr const char16_t* kSocketCapDiameters[]
    = {u"3", u"4", u"5", u"6", u"8", u"10", u"12", u"16", u"20", u"24", u"27", u"30", u"33", u"36"};
constexpr const char16_t* kAdjustingDiameters[] = {u"10", u"12", u"14", u"16", u"20", u"22", u"27", u"33"};
constexpr const char16_t* kHeadDiameters[] = {u"1", u"1,2", u"1,6", u"2", u"2,5", u"3", u"4", u"5", u"6", u"8",
    u"10", u"12", u"14", u"16", u"18", u"20"};

// Where a drawing kind's labels stand, by label: with a slot and with the
// cross recess (the same for the set screws), and the label placed hidden,
// which the computation shows (kNoLabel: none).
struct ScrewLabelLayout {
    LabelPlaces<kScrewLabels> slotted;
    LabelPlaces<kScrewLabels> recess;
    // Compared with each label index in screwLabelPlaces; the place of the label equal to it goes
    // out with its shown flag false, and the computation may later show it through the outcome's
    // labelShown.
    int placedHidden = kNoLabel;
};
// Fills the slotted and recess places from one name set, so a set screw's labels stand in the same
// places whichever execution is passed, and nothing is placed hidden.
template <typename Names> constexpr ScrewLabelLayout layoutOf(const Names& names)
{
    return { names.template placesByLabel<kScrewLabels>(), names.template placesByLabel<kScrewLabels>() };
}
constexpr ScrewLabelLayout kSlottedLayout = layoutOf(kSlottedSetScrewLabels);
constexpr ScrewLabelLayout kSlottedDogPointLayout = layoutOf(kSlottedDogPointLabels);
constexpr ScrewLabelLayout kSocketConePointLayout = layoutOf(kSocketConePointLabels);
constexpr ScrewLabelLayout kSocketFlatPointLayout = layoutOf(kSocketFlatPointLabels);
constexpr ScrewLabelLayout kSocketDogPointLayout = layoutOf(kSocketDogPointLabels);
// The semi-round head takes its recess places from its own recess names, and none of its labels is
// placed hidden.
constexpr ScrewLabelLayout kSemiRoundLayout
    = { kSemiRoundHeadLabels.placesByLabel<kScrewLabels>(), kSemiRoundRecessLabels.placesByLabel<kScrewLabels>() };
// The thread length of the semi-countersunk head is placed hidden.
constexpr ScrewLabelLayout kSemiCountersunkLayout = { kSemiCountersunkHeadLabels.placesByLabel<kScrewLabels>(),
    kSemiCountersunkRecessLabels.placesByLabel<kScrewLabels>(),
    kSemiCountersunkHeadLabels(HeadScrewLabel::ThreadLength) };

struct StandardRow {
    ScrewStandard standard;
    // The four-digit numbers carry a leading space so that the list lines up; standardOf also
    // gives a trimmed copy.
    const char16_t* listText;
    // The thumbnail grid cell, counted from 1; thumbnailPlace subtracts 1 before scaling.
    int row;
    int column;
    const char16_t* description;
    const char16_t* tooltip; // null: the description in capitals
    // The texts the diameter list shows; screws.cpp reads them with parseTableNumber after
    // stripping any parentheses.
    std::span<const char16_t* const> diameters;
    const ScrewLabelLayout* labels; // null: no labels
    ScrewProcedure procedure;
};

// The 21 screw standards in list order. The doubled apostrophes of 10342-80,
// 10343-80 and 13897-68 are part of their descriptions; their tooltips use
// quotation marks instead.
// clang-format off
constexpr StandardRow kStandards[] = {
    {ScrewStandard::Gost1476, u" 1476-93", 1, 1, u"Винты установочные с коническим концом и прямым шлицем классов точности А и В. Технические условия",
        nullptr, kSlottedDiameters, &kSlottedLayout, P::SlottedSetScrew},
    {ScrewStandard::Gost1477, u" 1477-93", 1, 2, u"Винты установочные с плоским концом и прямым шлицем классов точности А и В. Технические условия",
        nullptr, kSlottedDiameters, &kSlottedLayout, P::SlottedSetScrew},
    {ScrewStandard::Gost1478, u" 1478-93", 1, 3, u"Винты установочные с цилиндрическим концом и прямым шлицем классов точности А и В. Технические условия",
        nullptr, kDogPointDiameters, &kSlottedDogPointLayout, P::SlottedDogPoint},
    {ScrewStandard::Gost1482, u" 1482-84", 6, 1, u"Винты установочные с квадратной головкой и цилиндрическим концом классов точности А и В. Конструкция и размеры",
        nullptr, kSquareHeadDiameters, nullptr, P::None},
    {ScrewStandard::Gost1485, u" 1485-84", 6, 2, u"Винты установочные с квадратной головкой и засверленным концом классов точности А и В. Конструкция и размеры",
        nullptr, kSquareHeadDiameters, nullptr, P::None},
    {ScrewStandard::Gost1488, u" 1488-84", 6, 3, u"Винты установочные с квадратной головкой и буртиком классов точности А и В. Конструкция и размеры",
        nullptr, kCollarDiameters, nullptr, P::None},
    {ScrewStandard::Gost1491, u" 1491-80", 4, 1, u"Винты с цилиндрической головкой классов точности А и В. Конструкция и размеры",
        nullptr, kCheeseHeadDiameters, nullptr, P::None},
    {ScrewStandard::Gost8878, u" 8878-93", 2, 1, u"Винты установочные с коническим концом и шестигранным углублением под ключ классов точности А и В. Технические условия",
        nullptr, kSocketDiameters, &kSocketConePointLayout, P::SocketConePoint},
    {ScrewStandard::Gost8922, u" 8922-69", 7, 3, u"Винты грузовые (цапфы). Конструкция",
        nullptr, kEyeDiameters, nullptr, P::None},
    {ScrewStandard::Gost10338, u"10338-80", 5, 1, u"Винты с шестигранной головкой невыпадающие класса точности В. Конструкция и размеры",
        nullptr, kSquareHeadDiameters, nullptr, P::None},
    {ScrewStandard::Gost10341, u"10341-80", 4, 3, u"Винты с полукруглой головкой невыпадающие класса точности В. Конструкция и размеры",
        nullptr, kCaptiveRoundDiameters, nullptr, P::None},
    {ScrewStandard::Gost10342, u"10342-80", 5, 2, u"Винты с цилиндрической головкой и шестигранным углублением ''под ключ'' невыпадающие класса точности В. Конструкция и размеры",
        u"ВИНТЫ С ЦИЛИНДРИЧЕСКОЙ ГОЛОВКОЙ И ШЕСТИГРАННЫМ УГЛУБЛЕНИЕМ \"ПОД КЛЮЧ\" НЕВЫПАДАЮЩИЕ КЛАССА ТОЧНОСТИ В. КОНСТРУКЦИЯ И РАЗМЕРЫ",
        kCaptiveDiameters, nullptr, P::None},
    {ScrewStandard::Gost10343, u"10343-80", 5, 3, u"Винты с лыской ''под ключ'' невыпадающие класса точности В. Конструкция и размеры",
        u"ВИНТЫ С ЛЫСКОЙ \"ПОД КЛЮЧ\" НЕВЫПАДАЮЩИЕ КЛАССА ТОЧНОСТИ В. КОНСТРУКЦИЯ И РАЗМЕРЫ",
        kCaptiveDiameters, nullptr, P::None},
    {ScrewStandard::Gost11074, u"11074-93", 2, 2, u"Винты установочные с плоским концом и шестигранным углублением под ключ классов точности А и В. Технические условия",
        nullptr, kSocketDiameters, &kSocketFlatPointLayout, P::SocketFlatPoint},
    {ScrewStandard::Gost11075, u"11075-93", 2, 3, u"Винты установочные с цилиндрическим концом и шестигранным углублением под ключ классов точности А и В. Технические условия",
        nullptr, kSocketDiameters, &kSocketDogPointLayout, P::SocketDogPoint},
    {ScrewStandard::Gost11644, u"11644-75", 4, 2, u"Винты с цилиндрической скругленной головкой классов точности А и В. Конструкция и размеры",
        nullptr, kRoundedCheeseDiameters, nullptr, P::None},
    {ScrewStandard::Gost11738, u"11738-84", 7, 1, u"Винты с цилиндрической головкой и шестигранным углублением под ключ класса точности А. Конструкция и размеры",
        nullptr, kSocketCapDiameters, nullptr, P::None},
    {ScrewStandard::Gost13897, u"13897-68", 7, 2, u"Винты регулирующие с квадратным отверстием '' под ключ''. Конструкция",
        u"ВИНТЫ РЕГУЛИРУЮЩИЕ С КВАДРАТНЫМ ОТВЕРСТИЕМ \" ПОД КЛЮЧ \". КОНСТРУКЦИЯ",
        kAdjustingDiameters, nullptr, P::None},
    {ScrewStandard::Gost17473, u"17473-80", 3, 1, u"Винты с полукруглой головкой классов точности А и В. Конструкция и размеры",
        nullptr, kHeadDiameters, &kSemiRoundLayout, P::SemiRoundHead},
    {ScrewStandard::Gost17474, u"17474-80", 3, 2, u"Винты с полупотайной головкой классов точности А и В. Конструкция и размеры",
        nullptr, kHeadDiameters, &kSemiCountersunkLayout, P::SemiCountersunkHead},
    {ScrewStandard::Gost17475, u"17475-80", 3, 3, u"Винты с потайной головкой классов точности А и В. Конструкция и размеры",
        nullptr, kHeadDiameters, nullptr, P::None},
};
// clang-format on
static_assert(std::size(kStandards) == kScrewStandards);
// Each standard's row stands at its place.
static_assert([] {
    // screwStandard, screwStandardAt and screwLabelPlaces index by the enum value directly, so a
    // row out of order would hand one standard another's data; this check makes such an order fail
    // to compile.
    for (std::size_t place = 0; place < std::size(kStandards); ++place) {
        if (kStandards[place].standard != ScrewStandard(place))
            return false;
    }
    return true;
}());

// The thumbnail grid: columns and rows from 120, one thumbnail
// every 840 across and 600 down.
QPoint thumbnailPlace(int row, int column)
{
    // For example, row 3, column 2 gives (120 + 840, 120 + 1200) = (960, 1320).
    return {120 + 840 * (column - 1), 120 + 600 * (row - 1)};
}

// Copies a row into the window's form. A null tooltip becomes the description in capitals, so only
// the three descriptions whose quotes differ carry their own tooltip.
ScrewStandardInfo standardOf(const StandardRow& row)
{
    const QString description = QString::fromUtf16(row.description);
    QStringList diameters;
    for (const char16_t* d : row.diameters)
        diameters << QString::fromUtf16(d);
    return {
        QString::fromUtf16(row.listText),
        QString::fromUtf16(row.listText).trimmed(),
        row.row,
        row.column,
        thumbnailPlace(row.row, row.column),
        description,
        row.tooltip ? QString::fromUtf16(row.tooltip) : description.toUpper(),
        diameters,
        row.procedure,
    };
}

// The materials in the order of the material list.
constexpr const char16_t* kMaterials[] = {u"сталь", u"латунь", u"алюминий", u"бронза"};

// Lengths the length list can offer, mm: no 4,5, no 15, nothing above 120.
constexpr double kLengthSeries[] = {2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 25, 28, 30,
    32, 35, 38, 40, 42, 45, 48, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 110, 120};

// Fine pitches by the diameter's text, mm.
struct FinePitch {
    const char16_t* diameter;
    double pitch;
};
// Bracketed keys are listed beside the plain ones, so that a diameter text in either form finds
// its pitch.
constexpr FinePitch kFinePitches[] = {
    {u"8", 1}, {u"10", 1.25}, {u"12", 1.25}, {u"14", 1.5}, {u"(14)", 1.5}, {u"16", 1.5}, {u"18", 1.5},
    {u"(18)", 1.5}, {u"20", 1.5}, {u"22", 1.5}, {u"(22)", 1.5}, {u"24", 2},
};

} // namespace

// Only the semi-round and semi-countersunk procedures count here; screwOptionLists,
// screwLabelPlaces and screwDrawing all offer the cross recess only where this holds.
bool screwHasTwoExecutions(ScrewStandard standard)
{
    const ScrewProcedure procedure = screwStandard(standard).procedure;
    return procedure == ScrewProcedure::SemiRoundHead || procedure == ScrewProcedure::SemiCountersunkHead;
}

// Built on the first call as a function-local static and kept for the program's life; its order is
// that of kStandards, so index i holds ScrewStandard(i).
const QList<ScrewStandardInfo>& screwStandards()
{
    static const QList<ScrewStandardInfo> standards = [] {
        QList<ScrewStandardInfo> list;
        for (const StandardRow& row : kStandards)
            list << standardOf(row);
        return list;
    }();
    return standards;
}

const ScrewStandardInfo& screwStandard(ScrewStandard standard)
{
    // QList::at with the enum as the index; the place check on kStandards keeps the entry matched
    // to the standard.
    return screwStandards().at(qsizetype(standard));
}

std::optional<ScrewStandard> screwStandardAt(int place)
{
    // Any place outside 0 to kScrewStandards − 1 gives none; inside it, the stored standard equals
    // ScrewStandard(place), as the static_assert checks.
    if (place < 0 || place >= kScrewStandards)
        return std::nullopt;
    return kStandards[place].standard;
}

std::optional<ScrewExecution> screwExecutionAt(int place)
{
    // List order: place 0 is the slot, place 1 the cross recess.
    constexpr ScrewExecution kExecutions[] = {ScrewExecution::Slotted, ScrewExecution::CrossRecess};
    return entryAt(kExecutions, place);
}

const QStringList& screwPitches()
{
    // The pitch list's texts, in the same order as screwPitchAt's array: coarse first, then fine.
    static const QStringList pitches = {u"крупный"_s, u"мелкий"_s};
    return pitches;
}

const QStringList& screwThreadLengths()
{
    // The thread length list's texts, in the order of screwThreadLengthAt's array: normal, then
    // extended.
    static const QStringList lengths = {u"нормальная"_s, u"удлиненная"_s};
    return lengths;
}

std::optional<ScrewPitch> screwPitchAt(int place)
{
    constexpr ScrewPitch kPitches[] = {ScrewPitch::Coarse, ScrewPitch::Fine};
    return entryAt(kPitches, place);
}

std::optional<ScrewThreadLength> screwThreadLengthAt(int place)
{
    constexpr ScrewThreadLength kLengths[] = {ScrewThreadLength::Normal, ScrewThreadLength::Extended};
    return entryAt(kLengths, place);
}

const QStringList& screwMaterials()
{
    // Built once from kMaterials, keeping the material list's order.
    static const QStringList materials = [] {
        QStringList list;
        for (const char16_t* material : kMaterials)
            list << QString::fromUtf16(material);
        return list;
    }();
    return materials;
}

QList<ScrewLabelPlace> screwLabelPlaces(ScrewStandard standard, ScrewExecution execution)
{
    QList<ScrewLabelPlace> places;
    // Indexed by the enum value, which the static_assert keeps equal to the row's place; a
    // standard without a layout gets no places.
    const ScrewLabelLayout* layout = kStandards[std::size_t(standard)].labels;
    if (!layout)
        return places;
    // A cross recess chosen for a standard with only one execution still takes the slotted places.
    const bool recess = execution == ScrewExecution::CrossRecess && screwHasTwoExecutions(standard);
    const LabelPlaces<kScrewLabels>& byLabel = recess ? layout->recess : layout->slotted;
    for (int label = 0; label < kScrewLabels; ++label) {
        // Labels without a place in this layout are left out, so the returned list may be shorter
        // than kScrewLabels. For the semi-countersunk head, the thread length goes out hidden;
        // headScrew shows it only when the thread stops short of the plain length.
        if (const std::optional<QPoint>& place = byLabel[std::size_t(label)])
            places.append({label, *place, label != layout->placedHidden});
    }
    return places;
}

QString screwDrawing(ScrewStandard standard, ScrewExecution execution)
{
    const int place = int(standard);
    // The kind digit 0 is the slotted drawing, and 2 the cross recess. headScrew itself writes
    // kinds 3 and 4 for a full thread. For example, 17474-80 at place 19 with the recess gives
    // "И2(19)".
    if (execution == ScrewExecution::Slotted)
        return u"И0(%1)"_s.arg(place);
    if (screwHasTwoExecutions(standard))
        return u"И2(%1)"_s.arg(place);
    // A cross recess on a standard with one execution has no drawing: the name is empty.
    return QString();
}

QString screwDrawingResource(const QString& drawing)
{
    // Accepts kinds 0 to 4 and any decimal place; a kind of 1 matches the pattern but has no entry
    // below, so it gives an empty path, like a name that does not match.
    static const QRegularExpression name(u"^И([0-4])\\((\\d+)\\)$"_s);
    const QRegularExpressionMatch match = name.match(drawing);
    if (!match.hasMatch())
        return QString();
    static const QHash<QString, QString> kinds = {
        { u"0"_s, QString() },
        { u"2"_s, u"_recess"_s },
        { u"3"_s, u"_full_thread"_s },
        { u"4"_s, u"_recess_full_thread"_s },
    };
    if (!kinds.contains(match.captured(1)))
        return QString();
    // For example, "И4(18)" gives ":/fasteners/screw_standard18_recess_full_thread.svg", and
    // "И0(3)" gives ":/fasteners/screw_standard3.svg".
    return u":/fasteners/screw_standard%1%2.svg"_s.arg(match.captured(2), kinds.value(match.captured(1)));
}

QStringList screwLengthList(std::optional<LengthRange> bounds)
{
    QStringList lengths;
    // No bounds (no row for the diameter) gives an empty list, which lengthOf in screws.cpp then
    // rejects.
    if (!bounds)
        return lengths;
    for (double length : kLengthSeries) {
        // Both ends are widened by kResidue, so bounds stored with rounding still take their end
        // lengths. For example, bounds {3, 16} give 3, 3,5, 4, … 14, 16, since 15 is not in the
        // series. The texts come from formatNumber, and lengthOf in screws.cpp matches the chosen
        // length against exactly these texts.
        if (bounds->min <= length + Fasteners::kResidue && length <= bounds->max + Fasteners::kResidue)
            lengths << formatNumber(length);
    }
    return lengths;
}

std::optional<double> screwFinePitch(const QString& diameter)
{
    // A diameter text without an entry gives none; headScrew then clears the thread label and
    // fails with NoPitch.
    if (const FinePitch* row = findKeyed(kFinePitches, &FinePitch::diameter, diameter))
        return row->pitch;
    return std::nullopt;
}
