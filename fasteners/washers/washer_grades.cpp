/*
 * Holds the washers' material grades and answers lookups by exact name. washerGradeList picks a
 * standard's list, while washerDensity and washerMaterialCode search the whole table, so grades
 * outside a standard's list still resolve.
 */
#include "fasteners/washers/washer_grades.h"

#include "common/input_helpers.h"

using namespace Qt::StringLiterals;

namespace {

struct WasherGrade {
    const char16_t* name;
    double density;
    const char16_t* code; // empty: the grade has no code
};

// Grades of the washers' materials: density in g/cm3 and the material code
// of the designation; the first 22 are the material list of most standards.
// "12X18H10T" is written with Latin X, H and T.
const WasherGrade kGrades[] = {
    { u"08", 7.85, u"01.08" },
    { u"08кп", 7.85, u"01.08кп" },
    { u"10", 7.85, u"01.10" },
    { u"10кп", 7.85, u"01.10кп" },
    { u"Ст3", 7.85, u"02.Ст3" },
    { u"Ст3кп", 7.85, u"02.Ст3кп" },
    { u"15", 7.85, u"03" },
    { u"20", 7.85, u"04" },
    { u"35", 7.85, u"05" },
    { u"45", 7.85, u"06" },
    { u"40Х", 7.85, u"11.40Х" },
    { u"30ХГСА", 7.85, u"11.30ХГСА" },
    { u"12X18H10T", 7.9, u"21" },
    { u"20Х13", 7.85, u"22" },
    { u"Л63", 8.4, u"32.Л63" },
    { u"ЛС59-1", 8.45, u"32.ЛС59-1" },
    { u"Л63 антимагнитная", 8.4, u"33" },
    { u"БрАМц9-2", 7.6, u"34" },
    { u"М3", 8.94, u"38" },
    { u"АМг5", 2.65, u"31" },
    { u"Д1", 2.79, u"35" },
    { u"АД1", 2.71, u"37" },
    { u"65Г", 7.85, u"" },
    { u"70", 7.85, u"" },
    { u"3Х13", 7.85, u"" },
    { u"БрКМц3-1", 8.4, u"" },
};
// Must match the number of leading rows offered as the common list; the four rows after them
// appear only in the spring and quick-release lists.
constexpr int kCommonGrades = 22;

const WasherGrade* findGrade(const QString& name)
{
    // A linear search for an exact, case-sensitive match; the first row with that name wins.
    for (const WasherGrade& grade : kGrades) {
        if (name == QStringView(grade.name))
            return &grade;
    }
    return nullptr;
}

} // namespace

QStringList washerGradeList(WasherStandard standard)
{
    if (standard == WasherStandard::Spring)
        return { u"65Г"_s, u"70"_s, u"3Х13"_s, u"БрКМц3-1"_s };
    if (standard == WasherStandard::QuickRelease)
        return { u"65Г"_s, u"БрКМц3-1"_s };
    QStringList names;
    for (int i = 0; i < kCommonGrades; ++i)
        names << QString::fromUtf16(kGrades[i].name);
    return names;
}

double washerDensity(const QString& grade)
{
    const WasherGrade* found = findGrade(grade);
    // An unknown name falls back to kSteelDensity rather than failing.
    return found ? found->density : kSteelDensity;
}

QString washerMaterialCode(const QString& grade)
{
    const WasherGrade* found = findGrade(grade);
    // An unknown name gives a null QString.
    return found ? QString::fromUtf16(found->code) : QString();
}
