/*
 * Ties the washer standards to their captions, sketches and size lists, and drives the window's
 * chained lists. Each choose function takes a WashersChoice by value, stores the new choice and
 * rebuilds the lists that depend on it. Where the sizes change, it ends in refillSizes, which
 * selects the first size through chooseWasherSize. computeWashers checks that every list the
 * standard reads holds one of its entries and hands the input to that standard's procedure. It
 * then drops the designation and mass when the grade is not one of the standard's own.
 */
#include "fasteners/washers/washers.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "fasteners/washers/washer_grades.h"
#include "fasteners/washers/washers_procedures.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

struct StandardRow {
    WasherStandard standard;
    const char16_t* caption;
    const char16_t* description;
    int sketch; // of execution "1"; execution "2" shows the next one
};

// The standards in the order of their pictures.
constexpr StandardRow kStandards[kWasherStandards] = {
    { WasherStandard::Plain, u"11371-78", u"Шайбы. Для крепежных деталей диаметром резьбы от 1 до 48 мм", 0 },
    { WasherStandard::Reduced, u"10450-78",
        u"Шайбы уменьшенные. Для крепежных деталей диаметром резьбы от 1 до 48 мм", 0 },
    { WasherStandard::Enlarged, u" 6958-78",
        u"Шайбы увеличенные. Для крепежных деталей диаметром резьбы от 1 до 48 мм", 0 },
    { WasherStandard::Spring, u"6402-70",
        u"Шайбы пружинные. Для болтов, винтов и шпилек  диаметром резьбы от 2 до 48 мм", 2 },
    { WasherStandard::Pin, u"9649-78",
        u"Шайбы для пальцев от 3 до 100 мм, предназначенных для применения в шарнирных соединениях", 0 },
    { WasherStandard::Tapered, u"10906-78",
        u"Шайбы косые. Для подкладывания под гайки или головки болтов с целью выравнивания уклонов полок швеллеров и "
        u"двутавровых балок.", 4 },
    { WasherStandard::QuickRelease, u"11648-75", u"Шайбы упорные быстросъемные. Для валов диаметром от 2 до 20 мм.",
        5 },
    { WasherStandard::MultiTab, u"11872-89",
        u"Шайбы стопорные многолапчатые. Для стопорения круглых шлицевых гаек по ГОСТ 11871", 6 },
    { WasherStandard::Tab, u"13463-77",
        u"Шайбы стопорные с лапкой. Для стопорения  шестигранных гаек и болтов с шестигранной головкой с диаметром "
        u"резьбы от 3 до 48 мм", 8 },
    { WasherStandard::TabReduced, u"13464-77",
        u"Шайбы стопорные с лапкой уменьшенные. Для стопорения  шестигранных гаек и болтов с шестигранной головкой "
        u"с диаметром резьбы от 6 до 24 мм", 8 },
    { WasherStandard::Nose, u"13465-77",
        u"Шайбы стопорные с носком. Для стопорения  шестигранных гаек и болтов с шестигранной головкой с диаметром "
        u"резьбы от 3 до 48 мм", 10 },
    { WasherStandard::NoseReduced, u"13466-77",
        u"Шайбы стопорные с носком уменьшенные. Для стопорения  шестигранных гаек и болтов с шестигранной головкой "
        u"с диаметром резьбы от 6 до 24 мм", 10 },
};

// Indexes by the enum's value, so kStandards must list the standards in the enum's order.
const StandardRow& rowOf(WasherStandard standard) { return kStandards[std::size_t(standard)]; }

const QString kClassA = u"A"_s; // Latin letters
const QString kClassC = u"C"_s;

// The type list of the spring washers, and its first two entries the
// multi-tab washers' list.
constexpr WasherType kSpringTypes[] = { WasherType::Light, WasherType::Normal, WasherType::Heavy,
    WasherType::ExtraHeavy };
// Indexed by WasherType's value, so the names follow that enum's order.
constexpr const char16_t* kTypeNames[] = { u"Легкие", u"Нормальные", u"Тяжелые", u"Особо тяжелые" };

QStringList typeList(std::span<const WasherType> types)
{
    QStringList names;
    for (const WasherType type : types)
        names << QString::fromUtf16(kTypeNames[std::size_t(type)]);
    return names;
}

QStringList springTypes() { return typeList(kSpringTypes); }
QStringList multiTabTypes() { return typeList(std::span(kSpringTypes).first(2)); }
// The position of a type's entry in a type list; -1 where the list lacks it.
int typePlace(const QStringList& types, WasherType type)
{
    return int(types.indexOf(QString::fromUtf16(kTypeNames[std::size_t(type)])));
}

// The entry of a list the choice shows at its position.
std::optional<WasherExecution> executionAt(const WashersChoice& c)
{
    // QStringList::value gives an empty string for a position out of range, such as -1. That
    // string names no entry, so no choice becomes none.
    return washerExecutionNamed(c.executions.value(c.execution));
}
std::optional<WasherClass> classAt(const WashersChoice& c) { return washerClassNamed(c.classes.value(c.accuracy)); }
std::optional<WasherType> typeAt(const WashersChoice& c) { return washerTypeNamed(c.types.value(c.type)); }

// Row must have a key field; each row's key becomes one size entry, in table order.
template <class Row> QStringList keysOf(std::span<const Row> rows)
{
    QStringList keys;
    for (const Row& row : rows)
        keys << QString::fromUtf16(row.key);
    return keys;
}

// Entries are separated by single spaces; texts such as "1,5" or "(50)" stay as written.
QStringList split(const char16_t* items) { return QString::fromUtf16(items).split(u' '); }

// Refills the size list from its first entry, as a choice of that entry.
WashersChoice refillSizes(WashersChoice c)
{
    // The sizes depend on the current execution, class and type, so every choice that changes one
    // of these ends here.
    c.sizes = washerSizes(c.standard, executionAt(c), classAt(c), typeAt(c));
    // Only multi-tab washers are listed by thread diameter; chooseWasherStandard resets the
    // caption before calling this.
    if (c.standard == WasherStandard::MultiTab)
        c.sizeCaption = u"Диаметр резьбы"_s;
    // Selecting through chooseWasherSize also recomputes whether spring washers show the execution
    // list; an empty list selects -1.
    return chooseWasherSize(c, c.sizes.isEmpty() ? -1 : 0);
}

bool isTabOrNose(WasherStandard standard)
{
    return standard == WasherStandard::Tab || standard == WasherStandard::TabReduced
        || standard == WasherStandard::Nose || standard == WasherStandard::NoseReduced;
}

bool readsExecution(const WashersInput& input)
{
    // A spring washer's execution counts only while its list is shown; while hidden, the sketch
    // stays on the first one.
    if (input.standard == WasherStandard::Spring)
        return input.executionShown;
    // Reduced, enlarged, pin, tapered and quick-release washers never read the execution.
    return input.standard == WasherStandard::Plain || input.standard == WasherStandard::MultiTab
        || isTabOrNose(input.standard);
}

bool hasClassList(WasherStandard standard)
{
    return standard == WasherStandard::Plain || standard == WasherStandard::Reduced
        || standard == WasherStandard::Enlarged;
}

// Whether each list the standard reads holds one of its entries.
bool choiceHolds(const WashersInput& input)
{
    if (readsExecution(input) && !input.execution)
        return false;
    if (hasClassList(input.standard) && !input.accuracy)
        return false;
    if ((input.standard == WasherStandard::Spring || input.standard == WasherStandard::MultiTab) && !input.type)
        return false;
    // The size is checked against the list the same choices would build, so a typed size outside
    // that list fails as well.
    return washerSizes(input.standard, input.execution, input.accuracy, input.type).contains(input.size);
}

int sketchOf(const WashersInput& input)
{
    const int first = rowOf(input.standard).sketch;
    // Example: a spring washer with shown execution "2" gets sketch 2 + 1 = 3, while a tapered
    // washer stays at 4 whatever the execution. An execution of none also counts as not the first.
    return readsExecution(input) && input.execution != WasherExecution::First ? first + 1 : first;
}

} // namespace

std::optional<WasherStandard> washerStandardAt(int picture)
{
    // Pictures number the standards from 0 to 11 in kStandards order.
    if (picture < 0 || picture >= kWasherStandards)
        return std::nullopt;
    return kStandards[picture].standard;
}

std::optional<WasherExecution> washerExecutionNamed(const QString& entry)
{
    if (entry == u"1")
        return WasherExecution::First;
    if (entry == u"2")
        return WasherExecution::Second;
    return std::nullopt;
}

std::optional<WasherClass> washerClassNamed(const QString& entry)
{
    if (entry == kClassA)
        return WasherClass::A;
    if (entry == kClassC)
        return WasherClass::C;
    return std::nullopt;
}

std::optional<WasherType> washerTypeNamed(const QString& entry)
{
    for (const WasherType type : kSpringTypes) {
        if (entry == QStringView(kTypeNames[std::size_t(type)]))
            return type;
    }
    return std::nullopt;
}

QString washerStandardCaption(WasherStandard standard) { return QString::fromUtf16(rowOf(standard).caption); }

QString washerStandardDescription(WasherStandard standard)
{
    return QString::fromUtf16(rowOf(standard).description);
}

QStringList washerSizes(WasherStandard standard, std::optional<WasherExecution> execution,
    std::optional<WasherClass> accuracy, std::optional<WasherType> type)
{
    QStringList sizes;
    switch (standard) {
    case WasherStandard::Plain:
        // Sizes below 5 come only with execution "1", and class A adds 3,5, 33 and 39. Example:
        // execution "2" with class C gives 5 to 30, then 36, 42 and 48.
        if (execution == WasherExecution::First) {
            sizes << split(u"1 1,2 1,4 1,6 2 2,5 3");
            if (accuracy == WasherClass::A)
                sizes << u"3,5"_s;
            sizes << u"4"_s;
        }
        sizes << split(u"5 6 8 10 12 14 16 18 20 22 24 27 30");
        if (accuracy == WasherClass::A)
            sizes << u"33"_s;
        sizes << u"36"_s;
        if (accuracy == WasherClass::A)
            sizes << u"39"_s;
        sizes << u"42"_s << u"48"_s;
        break;
    case WasherStandard::Reduced:
    // 1,4 is only in the reduced list, and 42 and 48 come only with class C.
    case WasherStandard::Enlarged:
        sizes << u"1"_s << u"1,2"_s;
        if (standard == WasherStandard::Reduced)
            sizes << u"1,4"_s;
        sizes << split(u"1,6 2 2,5 3 3,5 4 5 6 8 10 12 14 16 18 20 22 24 27 30 36");
        if (accuracy == WasherClass::C)
            sizes << u"42"_s << u"48"_s;
        break;
    case WasherStandard::Spring: {
        const QStringList all = split(u"2 2,5 3 3,5 4 5 6 7 8 10 12 14 16 18 20 22 24 27 30 33 36 39 42 45 48");
        const QStringList lightOnly = split(u"3,5 7 33 39 45 48");
        const QStringList notExtraHeavy = split(u"2 2,5 3 4 5 6 8 42");
        // Heavy and extra heavy types drop the first set, and extra heavy also drops the second.
        // Example: extra heavy runs from 10 to 36, while heavy keeps 42. No type drops nothing.
        const bool heavy = type == WasherType::Heavy || type == WasherType::ExtraHeavy;
        for (const QString& size : all) {
            if ((lightOnly.contains(size) && heavy) || (notExtraHeavy.contains(size) && type == WasherType::ExtraHeavy))
                continue;
            sizes << size;
        }
        break;
    }
    case WasherStandard::Pin:
        sizes = keysOf(pinWasherRows());
        break;
    case WasherStandard::Tapered:
        sizes = keysOf(taperedWasherRows());
        break;
    case WasherStandard::QuickRelease:
        sizes = keysOf(quickReleaseWasherRows());
        break;
    case WasherStandard::MultiTab:
        // Only the normal type adds 4 and 5; parenthesised sizes stay in the list with their
        // brackets.
        if (type == WasherType::Normal)
            sizes << u"4"_s << u"5"_s;
        sizes << split(u"6 8 10 12 14 16 18 20 22 24 27 30 33 36 39 42 45 48 (50) 52 56 (58) 60 (62) 64 68 (70) 72 76 "
                       u"80 85 90 95 100 105 110 115 120 125 130 135 140 (145) 150 160 170 180 190 200");
        break;
    case WasherStandard::Tab:
    case WasherStandard::TabReduced:
    case WasherStandard::Nose:
    case WasherStandard::NoseReduced: {
        // The full tab and nose standards add 3 to 5 and (27) to 48; the reduced ones keep only 6
        // to 24.
        const bool full = standard == WasherStandard::Tab || standard == WasherStandard::Nose;
        if (full)
            sizes << split(u"3 4 5");
        sizes << split(u"6 8 10 12 (14) 16 (18) 20 (22) 24");
        if (full)
            sizes << split(u"(27) 30 36 42 48");
        break;
    }
    }
    return sizes;
}

WashersChoice washersOpening()
{
    WashersChoice c;
    c.sizeCaption = u"Диаметр стержня"_s;
    c.classes = { kClassA, kClassC };
    c.types = springTypes();
    // The normal type is the second spring entry, so the type starts at position 1.
    c.type = typePlace(c.types, WasherType::Normal);
    c.grades = washerGradeList(WasherStandard::Plain);
    return refillSizes(c);
}

WashersChoice chooseWasherStandard(const WashersChoice& before, WasherStandard standard)
{
    WashersChoice c = before;
    c.standard = standard;
    c.sizeCaption = u"Диаметр стержня"_s;
    // The size caption and width are reset first and changed below only for quick-release washers;
    // refillSizes sets the multi-tab caption.
    c.sizeWidth = 855;
    // Spring and multi-tab washers start from the normal type and execution "1".
    if (standard == WasherStandard::Spring || standard == WasherStandard::MultiTab) {
        c.types = standard == WasherStandard::Spring ? springTypes() : multiTabTypes();
        c.type = typePlace(c.types, WasherType::Normal);
        c.execution = 0;
    }
    // Plain, reduced and enlarged washers offer A and C, tapered washers only C, and the rest only
    // A. Accuracy 0 then picks the first entry, so a tapered washer gets C.
    if (hasClassList(standard))
        c.classes = { kClassA, kClassC };
    else if (standard == WasherStandard::Tapered)
        c.classes = { kClassC };
    else
        c.classes = { kClassA };
    c.accuracy = 0;
    if (standard == WasherStandard::QuickRelease) {
        c.sizeCaption = u"Диаметр вала"_s;
        c.sizeWidth = 1760;
    }
    // The class list shows for plain, reduced, enlarged, pin and tapered washers; the others keep
    // class A hidden.
    c.classShown = hasClassList(standard) || standard == WasherStandard::Pin || standard == WasherStandard::Tapered;
    // For spring washers, refillSizes recomputes the value set here from the first size: size 2 is
    // not above 3, so the execution list starts hidden.
    c.executionShown = standard == WasherStandard::Plain || standard == WasherStandard::Spring
        || standard == WasherStandard::MultiTab || isTabOrNose(standard);
    // Plain washers hide the type list at each computation.
    c.typeShown = standard == WasherStandard::Spring || standard == WasherStandard::MultiTab;
    c.grades = washerGradeList(standard);
    // The grade goes back to the first entry of the new standard's list.
    c.grade = 0;
    return refillSizes(c);
}

WashersChoice chooseWasherExecution(const WashersChoice& before, int execution)
{
    WashersChoice c = before;
    c.execution = execution;
    // Only plain washers' classes and sizes depend on the execution; for the others the new
    // position is just stored.
    if (c.standard != WasherStandard::Plain)
        return c;
    c.classes = { kClassA };
    // Any execution other than "1" offers only class A, and the class restarts at A either way.
    if (executionAt(c) == WasherExecution::First)
        c.classes << kClassC;
    c.accuracy = 0;
    return refillSizes(c);
}

WashersChoice chooseWasherClass(const WashersChoice& before, int accuracy)
{
    WashersChoice c = before;
    // The class changes the plain, reduced and enlarged size lists, so the sizes restart at the
    // first entry.
    c.accuracy = accuracy;
    return refillSizes(c);
}

// The execution list of spring washers: only above size 3 of the light and
// normal types.
bool springExecutionShown(const WashersChoice& c)
{
    // Example: "3,5" with the light type shows the list, while "3" or any heavy type hides it. An
    // unreadable size also hides it.
    const std::optional<double> size = washerSizeNumber(c.sizes.value(c.size));
    const std::optional<WasherType> type = typeAt(c);
    return size && *size > 3 && (type == WasherType::Light || type == WasherType::Normal);
}

WashersChoice chooseWasherType(const WashersChoice& before, int type)
{
    WashersChoice c = before;
    c.type = type;
    // The size refill below selects the first new size and sets this again from it.
    if (c.standard == WasherStandard::Spring)
        c.executionShown = springExecutionShown(c);
    // The execution returns to the first entry whether or not its list is shown.
    c.execution = 0;
    return refillSizes(c);
}

WashersChoice chooseWasherSize(const WashersChoice& before, int size)
{
    WashersChoice c = before;
    c.size = size;
    if (c.standard == WasherStandard::Spring) {
        // From execution "1".
        c.executionShown = springExecutionShown(c);
        if (c.executionShown)
            c.execution = 0;
    }
    // No list is refilled here; the size alone changes nothing but the spring washers' execution.
    return c;
}

WashersOutcome computeWashers(const WashersInput& input)
{
    WashersOutcome out;
    // The sketch is set before the check, so even a rejected choice shows the right picture.
    out.sketch = sketchOf(input);
    if (!choiceHolds(input)) {
        out.failure = WashersFailure::NoChoice;
        return out;
    }
    // Each procedure fills out from the input; Tab, TabReduced, Nose and NoseReduced share one
    // procedure.
    switch (input.standard) {
    case WasherStandard::Plain:
        computePlainWasher(out, input);
        break;
    case WasherStandard::Reduced:
    case WasherStandard::Enlarged:
        computeReducedOrEnlargedWasher(out, input);
        break;
    case WasherStandard::Spring:
        computeSpringWasher(out, input);
        break;
    case WasherStandard::Pin:
        computePinWasher(out, input);
        break;
    case WasherStandard::Tapered:
        computeTaperedWasher(out, input);
        break;
    case WasherStandard::QuickRelease:
        computeQuickReleaseWasher(out, input);
        break;
    case WasherStandard::MultiTab:
        computeMultiTabWasher(out, input);
        break;
    case WasherStandard::Tab:
    case WasherStandard::TabReduced:
    case WasherStandard::Nose:
    case WasherStandard::NoseReduced:
        computeTabOrNoseWasher(out, input);
        break;
    }
    // A grade text that is none of the standard's grades writes no
    // designation or mass for a grade the list does not show.
    if (!washerGradeList(input.standard).contains(input.grade)) {
        // The labels stay, and NoGrade replaces whatever failure the procedure set.
        out.designation.clear();
        out.mass.clear();
        out.failure = WashersFailure::NoGrade;
    }
    return out;
}
