/*
 * Screens typed key codes against a set of allowed characters, and looks up material densities and
 * volume units by exact text. The material table serves two readers: materialNames lists it once,
 * and densityOf searches it before falling back on typed number text.
 */
#include "common/input_helpers.h"

#include "common/number_text.h"

#include <array>
#include <utility>

int screenedKey(int keyCode, const QString& allowed)
{
    if (keyCode == 8)
        return keyCode;
    // Zero, negative codes and codes beyond one UTF-16 unit never pass; with an empty allowed set
    // only backspace passes.
    if (keyCode <= 0 || keyCode > 0xFFFF)
        return 0;
    return allowed.contains(QChar(char16_t(keyCode))) ? keyCode : 0;
}

namespace {

// Material densities, g/cm3 (= kg/dm3), searched in this order by name.
struct DensityMaterial {
    const char16_t* name;
    double density;
};

constexpr std::array<DensityMaterial, 59> kDensityMaterials{{
    {u"Алюминий", 2.7},
    {u"Асбест", 2.5},
    {u"Асботекстолит", 1.8},
    {u"Бетон легкий", 1.25},
    {u"Бетон тяжелый", 2.35},
    {u"Бронза", 7.6},
    {u"Бумага асбестовая", 0.8},
    {u"Бумага чертежная", 1.5},
    {u"Винипласт", 1.43},
    {u"Войлок технический", 0.37},
    {u"Воск", 0.96},
    {u"Гетинакс", 1.4},
    {u"Графит", 2.4},
    {u"Дерево (бук, береза)", 0.65},
    {u"Дерево (дуб)", 0.72},
    {u"Дерево (ель)", 0.46},
    {u"Дерево (липа, сосна)", 0.51},
    {u"Капролон", 1.16},
    {u"Капрон", 1.2},
    {u"Картон прокладочный", 0.75},
    {u"Картон электроизоляционный", 1.1},
    {u"Керосин", 0.84},
    {u"Латунь", 8.5},
    {u"Линолеум", 1.25},
    {u"Масло машинное", 0.9},
    {u"Медь", 8.94},
    {u"Мел", 2.6},
    {u"Мрамор", 2.9},
    {u"Олово", 7.3},
    {u"Парафин", 0.9},
    {u"Паронит", 2},
    {u"Пластик древесный", 1.3},
    {u"Пленка полихлорвиниловая", 1.35},
    {u"Пленка полиэтиленовая", 0.93},
    {u"Полистирол", 1.1},
    {u"Полиуретан", 1.21},
    {u"Полиэтилен", 0.95},
    {u"Пробка", 0.25},
    {u"Резина", 1.7},
    {u"Свинец", 11.37},
    {u"Слюда", 3.1},
    {u"Сталь быстрорежущая Р18", 8.9},
    {u"Сталь быстрорежущая Р6М5", 8.1},
    {u"Сталь быстрорежущая Р9", 8.35},
    {u"Сталь конструкционная", 7.85},
    {u"Стальное литье", 7.8},
    {u"Стекло оконное", 2.6},
    {u"Стекло органическое", 1.2},
    {u"Стеклотекстолит", 1.9},
    {u"Текстолит", 1.4},
    {u"Фанера", 0.8},
    {u"Фторопласт", 2.16},
    {u"Целлулоид", 1.4},
    {u"Цинк", 7.13},
    {u"Чугун антифрикционный", 7.6},
    {u"Чугун высокопрочный", 7.4},
    {u"Чугун ковкий", 7.4},
    {u"Чугун серый", 7.2},
    {u"Эбонит", 1.25},
}};

} // namespace

const QStringList& materialNames()
{
    // The list is built on the first call and kept for the life of the program, so every caller
    // shares the same list.
    static const QStringList names = [] {
        QStringList list;
        for (const DensityMaterial& m : kDensityMaterials)
            list << QString::fromUtf16(m.name);
        return list;
    }();
    return names;
}

std::optional<double> densityOf(const QString& name)
{
    // A table name wins over number text: only when no name matches does the text count as a typed
    // density, so "7,85" under a comma locale gives 7.85.
    for (const DensityMaterial& m : kDensityMaterials) {
        if (name == QString::fromUtf16(m.name))
            return m.density;
    }
    // Empty text gives 0 rather than no value, so an empty field is not reported as an error here.
    if (name.isEmpty())
        return 0.0;
    return parseNumber(name);
}

double volumeUnitFactor(const QString& unit)
{
    // Each factor turns one cubic unit into cubic decimetres: 1 cm3 is 1e-3 dm3, and 1 m3 is 1000
    // dm3.
    static const std::pair<const char16_t*, double> units[] = {
        {u"мм", 1e-6}, {u"см", 1e-3}, {u"дм", 1.0}, {u"м", 1e3}};
    for (const auto& [name, factor] : units) {
        if (unit == QString::fromUtf16(name))
            return factor;
    }
    return 0.0;
}
