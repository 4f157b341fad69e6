#include "fasteners/pins/cotter_pins.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// GOST 397-79 cotter pins, one row per nominal diameter, in the order the
// lookup tries them: the key, whether it matches as text (a key with a
// comma) or as a number (a whole key), then mm: wire diameter d, leg offset
// a, eye length b and eye width c as the sketch shows them (their blanks
// kept), the shortest and the longest length.
const CotterPinSize kSizeRows[] = {
    {u"0,6", true, u"0,5 ", u"1,6", u"2   ", u"1   ", 4, 12},
    {u"0,8", true, u"0,7 ", u"1,6", u"2,4 ", u"1,4 ", 5, 16},
    {u"1", false, u"0,9 ", u"1,6", u"3   ", u"1,8 ", 6, 20},
    {u"1,2", true, u"1   ", u"2,5", u"3   ", u"2   ", 8, 25},
    {u"1,6", true, u"1,4 ", u"2,5", u"3,2 ", u"2,8 ", 8, 32},
    {u"2", false, u"1,8 ", u"2,5", u"4   ", u"3,6 ", 10, 40},
    {u"2,5", true, u"2,3 ", u"2,5", u"5   ", u"4,6 ", 12, 50},
    {u"3,2", true, u"2,9 ", u"3,2", u"6,4 ", u"5,8 ", 14, 63},
    {u"4", false, u"3,7 ", u"4  ", u"8   ", u"7,4 ", 16, 80},
    {u"5", false, u"4,6 ", u"4  ", u"10  ", u"9,2 ", 20, 100},
    {u"6,3", true, u"5,9 ", u"4  ", u"12,6", u"11,8", 20, 125},
    {u"8", false, u"7,5 ", u"4  ", u"16  ", u"15  ", 40, 160},
    {u"10", false, u"9,5 ", u"6,3", u"20  ", u"19  ", 45, 200},
    {u"13", false, u"12,4", u"6,3", u"26  ", u"24,8", 71, 250},
    {u"16", false, u"15,4", u"6,3", u"32  ", u"30,8", 112, 280},
    {u"20", false, u"19,3", u"6,3", u"40  ", u"38,6", 160, 280},
};

// Length series of the cotter pins, mm.
constexpr int kLengthSeries[] = {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45,
    50, 56, 63, 71, 80, 90, 100, 112, 125, 140, 160, 180, 200, 224, 250, 280};

// Materials: code, text, factor on the density of steel, coatings offered.
struct Material {
    const char16_t* code;
    const char16_t* text;
    double factor;
    const char16_t* coatings;
};
const Material kMaterials[] = {
    {u"0", u"Низкоуглеродистые стали с содержанием углерода не более 0,20 % по ГОСТ 1050-88 и ГОСТ 380-94", 1,
        u"01 02 05 06 10 11"},
    {u"2", u"Коррозионно-стойкая сталь 12Х18Н10Т по ГОСТ 5632-72", 1.006, u"11"},
    {u"3", u"Латунь Л63 по ГОСТ 15527-2004", 1.08, u"13"},
    {u"4", u"АМЦ по ГОСТ 4784-97", 0.356, u"10"},
};

struct Coating {
    const char16_t* code;
    const char16_t* text;
};
const Coating kCoatings[] = {
    {u"01", u"Цинковое, хроматированное"},
    {u"02", u"Кадмиевое, хромотированное"},
    {u"05", u"Окисное, пропитанное маслом"},
    {u"06", u"Фосфатное, пропитанное маслом"},
    {u"10", u"Окисное, наполненное хроматами"},
    {u"11", u"Окисное из кислых растворов"},
    {u"13", u"Никелевое"},
};

} // namespace

const QStringList& cotterDiameters()
{
    static const QStringList keys = keysOf(kSizeRows, &CotterPinSize::key);
    return keys;
}

const QStringList& cotterMaterials()
{
    static const QStringList codes = keysOf(kMaterials, &Material::code);
    return codes;
}

const QStringList& cotterThicknesses()
{
    static const QStringList thicknesses = {u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s};
    return thicknesses;
}

const CotterPinSize* cotterSize(const QString& diameter)
{
    // The whole keys compare numbers: a text that is no number finds nothing,
    // whatever key it might read as.
    const std::optional<double> number = parseTableNumber(diameter);
    if (!number)
        return nullptr;
    for (const CotterPinSize& row : kSizeRows) {
        const bool found = row.byText ? diameter == QStringView(row.key)
                                      : *number == parseTableNumber(QString::fromUtf16(row.key));
        if (found)
            return &row;
    }
    return nullptr;
}

QStringList cotterLengths(const QString& diameter)
{
    const CotterPinSize* row = cotterSize(diameter);
    if (!row)
        return {};
    QStringList lengths;
    for (int length : kLengthSeries) {
        if (row->shortest <= length && length <= row->longest)
            lengths << QString::number(length);
    }
    return lengths;
}

QString cotterMaterialText(const QString& material)
{
    return textOfKey(kMaterials, &Material::code, material, &Material::text);
}

std::optional<double> cotterMassFactor(const QString& material)
{
    const Material* found = findKeyed(kMaterials, &Material::code, material);
    return found ? std::optional<double>(found->factor) : std::nullopt;
}

QStringList cotterCoatings(const QString& material)
{
    return textOfKey(kMaterials, &Material::code, material, &Material::coatings).split(u' ', Qt::SkipEmptyParts);
}

QString cotterCoatingText(const QString& coating)
{
    return textOfKey(kCoatings, &Coating::code, coating, &Coating::text);
}
