/*
 * Turns the mesh tables into what the window shows: the list of standards, each standard's layout,
 * the designations and sketch of a choice, and the mass of an area. A standard's position in the
 * list is the index used throughout, and kStandards, kFirstSketch and the order in meshStandardAt
 * all follow it. For 5336-80 and 51285-99 a third list, of shapes or of coatings, decides which
 * MeshSet is read. computeMeshes first checks the first text against its list, then looks up the
 * mass per square metre by key texts, then multiplies it by the parsed area.
 */
#include "rolled/stock/meshes.h"

#include "common/keyed_rows.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "rolled/stock/meshes_table.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// One row per standard, in list order. The two captions name the first and second inputs.
struct StandardRow {
    const char16_t* item;
    const char16_t* title;
    const char16_t* purpose;
    const char16_t* firstCaption;
    const char16_t* secondCaption;
    MeshSet lists; // the lists of the first shape or of every coating
};

// Captions shared by several rows.
const char16_t kType[] = u"Тип";
const char16_t kDesignation[] = u"Условное обозначение";
const char16_t kMeshNumber[] = u"№ сетки";
const char16_t kWire[] = u"Диаметр проволоки";

// The array is sized kMeshStandards, so a missing row fails to compile. The item texts are the
// list entries as shown, leading blanks included.
constexpr StandardRow kStandards[kMeshStandards] = {
    { u"  3187-76", u"Сетки проволочные тканные фильтровые", u"Для фильтрации, обезвоживания и сушки", kType,
        kDesignation, MeshSet::S3187 },
    { u"  3306-88", u"Сетки с квадратными ячейками из стальной рифленой проволоки",
        u"Для просеивания каменных углей, горючих сланцев, кокса, руд черных и цветных металлов, агломерата, "
        u"окатышей, нерудных строительных и других кусковых и сыпучих материалов, а также для фильтрации",
        kType, kDesignation, MeshSet::S3306 },
    { u"  3339-74", u"Сетки проволочные тканая ''семянка''",
        u"Для распределения сыпучих тел по величине и форме зерна в сельском хозяйстве, текстильной и других "
        u"отраслях промышленности",
        kType, kDesignation, MeshSet::S3339 },
    { u"  3826-82", u"Сетки проволочные тканые с квадратными ячейками",
        u"Для рассева сыпучих материалов, арматуры, ограждения, притеплоизоляции промышленного оборудования, "
        u"воздухоочистки",
        kMeshNumber, kWire, MeshSet::S3826 },
    { u"  5336-80", u"Сетки стальные плетеные одинарные",
        u"Для ограждений, теплоизоляционных работ, крепления горных выработок на шахтах и рудниках, просеивания "
        u"материалов",
        kMeshNumber, kWire, MeshSet::Rhombic5336 },
    { u"13603-89", u"Сетки проволочные тканые с квадратными ячейками",
        u"Для контроля и разделения материалов по размеру частиц, фильтрации жидкостей, газов и других целей",
        u"Номер сетки", kWire, MeshSet::S13603 },
    { u"51285-99", u"Сетки проволочные крученные с шестиугольными ячейками",
        u"Для ограждений, клеточного звероводства и других целей", u"Размер ячейки", kWire, MeshSet::Zinc51285 },
};

// Same order as the kOrder of meshShapeAt: rhombic at 0, square at 1.
const char16_t* const kShapes[] = { u"ромбическая", u"квадратная" };
// The coatings of 51285-99 in the list's order: the list's entry, the
// coating in words and whether a polymer covers the zinc, which chooses the
// table of masses.
struct Coating {
    const char16_t* entry;
    const char16_t* words;
    bool polymer;
};
// The index is the position in the third list. Only ЦП and ЦАММП select the polymer table.
const Coating kCoatings[] = {
    { u"Ц", u"цинком", false },
    { u"ЦАММ", u"сплавом цинка с алюминием и мишметаллом", false },
    { u"ЦП", u"цинком и полимером", true },
    { u"ЦАММП", u"сплавом цинка с алюминием и мишметаллом и полимером", true },
};

// The coating at a position of the list; none for any other.
const Coating* coatingAt(int coating)
{
    // Any position outside 0 to 3, such as -1 for no selection, gives null.
    return coating >= 0 && coating < int(std::size(kCoatings)) ? &kCoatings[coating] : nullptr;
}

bool polymerCoated(int coating)
{
    const Coating* chosen = coatingAt(coating);
    // A position with no coating counts as plain zinc, so keySet falls back to Zinc51285.
    return chosen && chosen->polymer;
}

// Sketches: three of 3187-76 and of 3306-88 by type, then one per standard
// (two for 5336-80, by shape).
constexpr int kFirstSketch[kMeshStandards] = { 0, 3, 6, 7, 8, 10, 11 };

// Converts a range of UTF-16 literals to strings, keeping their order.
QStringList texts(const char16_t* const* begin, const char16_t* const* end)
{
    QStringList list;
    for (auto it = begin; it != end; ++it)
        list << QString::fromUtf16(*it);
    return list;
}

QStringList entriesOf(MeshSet set)
{
    QStringList entries;
    for (const MeshList& list : meshLists(set))
        entries << QString::fromUtf16(list.entry);
    return entries;
}

// Only the rhombic position gives Rhombic5336. Square, -1 and any other position all give
// Square5336, since an empty optional never equals Rhombic.
MeshSet shapeSet(int shape)
{
    return meshShapeAt(shape) == MeshShape::Rhombic ? MeshSet::Rhombic5336 : MeshSet::Square5336;
}

// The key set the table procedure of a standard looks in.
MeshSet keySet(int standard, int third)
{
    // Standard 4 with third 0 gives Rhombic5336, and with third 1 gives Square5336. Standard 6
    // with third 2 (ЦП) gives Polymer51285.
    if (meshStandardAt(standard) == MeshStandard::Woven5336)
        return shapeSet(third);
    if (meshStandardAt(standard) == MeshStandard::Twisted51285)
        return polymerCoated(third) ? MeshSet::Polymer51285 : MeshSet::Zinc51285;
    // Every other standard ignores the third position and uses its own row's set.
    return kStandards[standard].lists;
}

// The mass of one square metre of the key the texts make; none when they
// make no key. The designation standards key on the second text alone.
std::optional<double> lookUp(MeshSet set, const QString& first, const QString& second)
{
    // The first key that passes both tests wins.
    for (const MeshKey& key : meshKeys(set)) {
        // A key whose number is empty matches any first text.
        if (first != QStringView(key.number) && *key.number)
            continue;
        // A null wire matches any second text.
        if (key.wire && second != QStringView(key.wire))
            continue;
        // The mass text can still fail to parse, and then the result is none.
        return parseTableNumber(QString::fromUtf16(key.kgPerM2));
    }
    return std::nullopt;
}

} // namespace

std::optional<MeshStandard> meshStandardAt(int place)
{
    constexpr MeshStandard kOrder[] = { MeshStandard::Filter3187, MeshStandard::Ribbed3306, MeshStandard::Seed3339,
        MeshStandard::Square3826, MeshStandard::Woven5336, MeshStandard::Square13603, MeshStandard::Twisted51285 };
    // Adding a standard without listing it here fails to compile.
    static_assert(std::size(kOrder) == kMeshStandards);
    return entryAt(kOrder, place);
}

std::optional<MeshShape> meshShapeAt(int place)
{
    constexpr MeshShape kOrder[] = { MeshShape::Rhombic, MeshShape::Square };
    return entryAt(kOrder, place);
}

const QStringList& meshStandards()
{
    // Filled once by an immediately invoked lambda on the first call.
    static const QStringList items = [] {
        QStringList list;
        for (const StandardRow& standard : kStandards)
            list << QString::fromUtf16(standard.item);
        return list;
    }();
    return items;
}

MeshLayout meshLayout(int standard)
{
    MeshLayout layout;
    // An out-of-range position returns the default layout, with empty texts and lists.
    if (standard < 0 || standard >= kMeshStandards)
        return layout;
    const StandardRow& s = kStandards[standard];
    layout.title = QString::fromUtf16(s.title);
    layout.purpose = QString::fromUtf16(s.purpose);
    layout.firstCaption = QString::fromUtf16(s.firstCaption);
    layout.secondCaption = QString::fromUtf16(s.secondCaption);
    // For 5336-80 this is the row's set, Rhombic5336. The square numbers come from
    // meshShapeNumbers.
    layout.firstList = entriesOf(s.lists);
    if (meshStandardAt(standard) == MeshStandard::Woven5336)
        layout.thirdList = texts(std::begin(kShapes), std::end(kShapes));
    if (meshStandardAt(standard) == MeshStandard::Twisted51285) {
        for (const Coating& coating : kCoatings)
            layout.thirdList << QString::fromUtf16(coating.entry);
        // Only 51285-99 asks for the coating to be shown.
        layout.coatingShown = true;
    }
    return layout;
}

QStringList meshShapeNumbers(int shape) { return entriesOf(shapeSet(shape)); }

// An empty string when the position names no coating.
QString meshCoating(int coating)
{
    const Coating* chosen = coatingAt(coating);
    return chosen ? QString::fromUtf16(chosen->words) : QString();
}

MeshDesignations meshDesignations(int standard, int entry, const QString& entryText, int third)
{
    MeshDesignations out;
    if (standard < 0 || standard >= kMeshStandards)
        return out;
    const std::optional<MeshStandard> chosen = meshStandardAt(standard);
    // 3826-82 and 5336-80 find their list by the entry's text. The other standards find it by the
    // entry's position.
    const bool shaped = chosen == MeshStandard::Woven5336;
    const bool byText = chosen == MeshStandard::Square3826 || shaped;
    // 51285-99 takes its designations from its row's set, Zinc51285, whatever the coating.
    const MeshSet set = shaped ? shapeSet(third) : kStandards[standard].lists;
    const std::span<const MeshList> lists = meshLists(set);
    out.sketch = kFirstSketch[standard];
    // For 5336-80 the first sketch is 8 for rhombic and 9 for square.
    if (shaped && meshShapeAt(third) != MeshShape::Rhombic)
        out.sketch += 1;
    if (byText) {
        for (const MeshList& list : lists) {
            // There is no break, so the last list with an equal entry wins. No match leaves items
            // empty.
            if (entryText == QStringView(list.entry))
                out.items = QString::fromUtf16(list.items).split(u'|');
        }
        return out;
    }
    // By position: the first, the second, or any other for the last list.
    if (entry < 0 || lists.empty())
        return out;
    // With three lists, entry 5 gives row 2 and entry 0 gives row 0.
    const std::size_t row = std::min(std::size_t(entry), lists.size() - 1);
    out.items = QString::fromUtf16(lists[row].items).split(u'|');
    // 3187-76 and 3306-88 have a sketch per type.
    if (chosen == MeshStandard::Filter3187 || chosen == MeshStandard::Ribbed3306)
        out.sketch += int(row);
    return out;
}

MeshesOutcome computeMeshes(const MeshesInput& input)
{
    MeshesOutcome out;
    if (input.standard < 0 || input.standard >= kMeshStandards)
        return out;
    // The first text is an entry of its list: one cut with Backspace chooses
    // no designations, so no mass.
    const QStringList firsts = meshStandardAt(input.standard) == MeshStandard::Woven5336
        ? meshShapeNumbers(input.third)
        : meshLayout(input.standard).firstList;
    // An empty list skips this check.
    if (!firsts.isEmpty() && !firsts.contains(input.first))
        return out;
    // A failed lookup returns with the outcome's default failure and kgPerM2 unset.
    const std::optional<double> kg = lookUp(keySet(input.standard, input.third), input.first, input.second);
    if (!kg)
        return out;
    out.kgPerM2 = *kg;
    // BadArea is set only once a mass per square metre exists. From here on, every early return
    // reports the area.
    out.failure = MeshesFailure::BadArea;
    // A negative or unreadable area leaves failure at BadArea.
    const std::optional<double> area = parseNonNegative(input.area);
    if (!area)
        return out;
    // For example, an area of 2.5 and 1.2 kg/m² give 3 before formatting. When significantText
    // gives none, failure stays BadArea.
    const std::optional<QString> mass = significantText(*area * *kg);
    if (!mass)
        return out;
    out.mass = *mass;
    out.failure = MeshesFailure::None;
    return out;
}
