#include "fasteners/washers/washers.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "fasteners/washers/washer_grades.h"
#include "fasteners/washers/washers_procedures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct WasherStandard {
    const char16_t* caption;
    const char16_t* description;
};

const WasherStandard kStandards[kWasherStandards] = {
    { u"11371-78", u"Шайбы. Для крепежных деталей диаметром резьбы от 1 до 48 мм" },
    { u"10450-78", u"Шайбы уменьшенные. Для крепежных деталей диаметром резьбы от 1 до 48 мм" },
    { u" 6958-78", u"Шайбы увеличенные. Для крепежных деталей диаметром резьбы от 1 до 48 мм" },
    { u"6402-70", u"Шайбы пружинные. Для болтов, винтов и шпилек  диаметром резьбы от 2 до 48 мм" },
    { u"9649-78", u"Шайбы для пальцев от 3 до 100 мм, предназначенных для применения в шарнирных соединениях" },
    { u"10906-78",
        u"Шайбы косые. Для подкладывания под гайки или головки болтов с целью выравнивания уклонов полок швеллеров и "
        u"двутавровых балок." },
    { u"11648-75", u"Шайбы упорные быстросъемные. Для валов диаметром от 2 до 20 мм." },
    { u"11872-89", u"Шайбы стопорные многолапчатые. Для стопорения круглых шлицевых гаек по ГОСТ 11871" },
    { u"13463-77",
        u"Шайбы стопорные с лапкой. Для стопорения  шестигранных гаек и болтов с шестигранной головкой с диаметром "
        u"резьбы от 3 до 48 мм" },
    { u"13464-77",
        u"Шайбы стопорные с лапкой уменьшенные. Для стопорения  шестигранных гаек и болтов с шестигранной головкой "
        u"с диаметром резьбы от 6 до 24 мм" },
    { u"13465-77",
        u"Шайбы стопорные с носком. Для стопорения  шестигранных гаек и болтов с шестигранной головкой с диаметром "
        u"резьбы от 3 до 48 мм" },
    { u"13466-77",
        u"Шайбы стопорные с носком уменьшенные. Для стопорения  шестигранных гаек и болтов с шестигранной головкой "
        u"с диаметром резьбы от 6 до 24 мм" },
};

const QString kClassA = u"A"_s; // Latin letters
const QString kClassC = u"C"_s;

QStringList springTypes()
{
    return { u"Легкие"_s, u"Нормальные"_s, u"Тяжелые"_s,
        u"Особо тяжелые"_s };
}

template <class Row> QStringList keysOf(std::span<const Row> rows)
{
    QStringList keys;
    for (const Row& row : rows)
        keys << QString::fromUtf16(row.key);
    return keys;
}

QStringList split(const char16_t* items) { return QString::fromUtf16(items).split(u' '); }

// Refills the size list from its first entry, as a choice of that entry.
WashersChoice refillSizes(WashersChoice c)
{
    c.sizes = washerSizes(c.standard, c.execution, c.accuracy, c.classes.value(c.accuracy), c.type);
    if (c.standard == 7)
        c.sizeCaption = u"Диаметр резьбы"_s;
    return chooseWasherSize(c, c.sizes.isEmpty() ? -1 : 0);
}

bool readsExecution(const WashersInput& input)
{
    switch (input.standard) {
    case 0:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    case 3:
        return input.executionShown;
    default:
        return false;
    }
}

// Whether each list the standard reads holds one of its entries.
bool choiceHolds(const WashersInput& input)
{
    if (readsExecution(input) && input.executionText != u"1" && input.executionText != u"2")
        return false;
    if (input.standard <= 2 && input.accuracyText != kClassA && input.accuracyText != kClassC)
        return false;
    if ((input.standard == 3 && !springTypes().contains(input.typeText))
        || (input.standard == 7 && input.typeText != u"Легкие" && input.typeText != u"Нормальные"))
        return false;
    return washerSizes(input.standard, input.execution, input.accuracy, input.accuracyText, input.type)
        .contains(input.size);
}

int sketchOf(const WashersInput& input)
{
    const bool second = readsExecution(input) && input.execution != 0;
    switch (input.standard) {
    case 0:
        return second ? 1 : 0;
    case 3:
        return second ? 3 : 2;
    case 5:
        return 4;
    case 6:
        return 5;
    case 7:
        return second ? 7 : 6;
    case 8:
    case 9:
        return second ? 9 : 8;
    case 10:
    case 11:
        return second ? 11 : 10;
    default:
        return 0;
    }
}

} // namespace

QString washerStandardCaption(int standard)
{
    return standard >= 0 && standard < kWasherStandards ? QString::fromUtf16(kStandards[standard].caption) : QString();
}

QString washerStandardDescription(int standard)
{
    return standard >= 0 && standard < kWasherStandards ? QString::fromUtf16(kStandards[standard].description)
                                                        : QString();
}

QStringList washerSizes(int standard, int execution, int accuracy, const QString& accuracyText, int type)
{
    QStringList sizes;
    switch (standard) {
    case 0:
        if (execution == 0) {
            sizes << split(u"1 1,2 1,4 1,6 2 2,5 3");
            if (accuracy == 0)
                sizes << u"3,5"_s;
            sizes << u"4"_s;
        }
        sizes << split(u"5 6 8 10 12 14 16 18 20 22 24 27 30");
        if (accuracy == 0)
            sizes << u"33"_s;
        sizes << u"36"_s;
        if (accuracy == 0)
            sizes << u"39"_s;
        sizes << u"42"_s << u"48"_s;
        break;
    case 1:
    case 2:
        sizes << u"1"_s << u"1,2"_s;
        if (standard == 1)
            sizes << u"1,4"_s;
        sizes << split(u"1,6 2 2,5 3 3,5 4 5 6 8 10 12 14 16 18 20 22 24 27 30 36");
        if (accuracyText == kClassC)
            sizes << u"42"_s << u"48"_s;
        break;
    case 3: {
        const QStringList all = split(u"2 2,5 3 3,5 4 5 6 7 8 10 12 14 16 18 20 22 24 27 30 33 36 39 42 45 48");
        const QStringList lightOnly = split(u"3,5 7 33 39 45 48");
        const QStringList notExtraHeavy = split(u"2 2,5 3 4 5 6 8 42");
        for (const QString& size : all) {
            if ((lightOnly.contains(size) && type >= 2) || (notExtraHeavy.contains(size) && type >= 3))
                continue;
            sizes << size;
        }
        break;
    }
    case 4:
        sizes = keysOf(pinWasherRows());
        break;
    case 5:
        sizes = keysOf(taperedWasherRows());
        break;
    case 6:
        sizes = keysOf(quickReleaseWasherRows());
        break;
    case 7:
        if (type == 1)
            sizes << u"4"_s << u"5"_s;
        sizes << split(u"6 8 10 12 14 16 18 20 22 24 27 30 33 36 39 42 45 48 (50) 52 56 (58) 60 (62) 64 68 (70) 72 76 "
                       u"80 85 90 95 100 105 110 115 120 125 130 135 140 (145) 150 160 170 180 190 200");
        break;
    case 8:
    case 9:
    case 10:
    case 11: {
        const bool full = standard == 8 || standard == 10;
        if (full)
            sizes << split(u"3 4 5");
        sizes << split(u"6 8 10 12 (14) 16 (18) 20 (22) 24");
        if (full)
            sizes << split(u"(27) 30 36 42 48");
        break;
    }
    default:
        break;
    }
    return sizes;
}

WashersChoice washersOpening()
{
    WashersChoice c;
    c.sizeCaption = u"Диаметр стержня"_s;
    c.classes = { kClassA, kClassC };
    c.types = springTypes();
    c.type = 1;
    c.grades = washerGradeList(0);
    return refillSizes(c);
}

WashersChoice chooseWasherStandard(const WashersChoice& before, int standard)
{
    WashersChoice c = before;
    c.standard = standard;
    c.classShown = true;
    c.sizeCaption = u"Диаметр стержня"_s;
    c.sizeWidth = 855;
    switch (standard) {
    case 0:
    case 1:
    case 2:
        c.classes = { kClassA, kClassC };
        break;
    case 3:
        c.types = springTypes();
        c.type = 1;
        c.execution = 0;
        c.classes = { kClassA };
        break;
    case 5:
        c.classes = { kClassC };
        break;
    case 6:
        c.classes = { kClassA };
        c.classShown = false;
        c.sizeCaption = u"Диаметр вала"_s;
        c.sizeWidth = 1760;
        break;
    case 7:
        c.types = { u"Легкие"_s, u"Нормальные"_s };
        c.type = 1;
        c.execution = 0;
        c.classes = { kClassA };
        break;
    default:
        c.classes = { kClassA };
        break;
    }
    c.accuracy = 0;
    switch (standard) {
    case 0:
        c.executionShown = true;
        c.typeShown = false; // plain washers hide the type list at each computation
        break;
    case 3:
    case 7:
        c.executionShown = true;
        c.typeShown = true;
        c.classShown = false;
        break;
    case 8:
    case 9:
    case 10:
    case 11:
        c.executionShown = true;
        c.classShown = false;
        c.typeShown = false;
        break;
    default:
        c.executionShown = false;
        c.typeShown = false;
        break;
    }
    c.grades = washerGradeList(standard);
    c.grade = 0;
    return refillSizes(c);
}

WashersChoice chooseWasherExecution(const WashersChoice& before, int execution)
{
    WashersChoice c = before;
    c.execution = execution;
    if (c.standard != 0)
        return c;
    c.classes = { kClassA };
    if (execution == 0)
        c.classes << kClassC;
    c.accuracy = 0;
    return refillSizes(c);
}

WashersChoice chooseWasherClass(const WashersChoice& before, int accuracy)
{
    WashersChoice c = before;
    c.accuracy = accuracy;
    return refillSizes(c);
}

WashersChoice chooseWasherType(const WashersChoice& before, int type)
{
    WashersChoice c = before;
    c.type = type;
    if (c.standard == 3) {
        const std::optional<double> size = washerSizeNumber(c.sizes.value(c.size));
        c.executionShown = size && *size > 3 && type < 2;
    }
    c.execution = 0;
    return refillSizes(c);
}

WashersChoice chooseWasherSize(const WashersChoice& before, int size)
{
    WashersChoice c = before;
    c.size = size;
    if (c.standard == 3) {
        // The execution list of spring washers: only above size 3 of the
        // light and normal types, from execution "1".
        const std::optional<double> number = washerSizeNumber(c.sizes.value(size));
        c.executionShown = number && *number > 3 && c.type < 2;
        if (c.executionShown)
            c.execution = 0;
    }
    return c;
}

WashersOutcome computeWashers(const WashersInput& input)
{
    WashersOutcome out;
    out.sketch = sketchOf(input);
    if (!choiceHolds(input)) {
        out.failure = WashersFailure::NoChoice;
        return out;
    }
    switch (input.standard) {
    case 0:
        computePlainWasher(out, input);
        break;
    case 1:
    case 2:
        computeReducedOrEnlargedWasher(out, input);
        break;
    case 3:
        computeSpringWasher(out, input);
        break;
    case 4:
        computePinWasher(out, input);
        break;
    case 5:
        computeTaperedWasher(out, input);
        break;
    case 6:
        computeQuickReleaseWasher(out, input);
        break;
    case 7:
        computeMultiTabWasher(out, input);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
        computeTabOrNoseWasher(out, input);
        break;
    default:
        out.failure = WashersFailure::NotComputed;
        return out;
    }
    // A grade text that is none of the standard's grades writes no
    // designation or mass for a grade the list does not show.
    if (!washerGradeList(input.standard).contains(input.grade)) {
        out.designation.clear();
        out.mass.clear();
        out.failure = WashersFailure::NoGrade;
    }
    return out;
}
