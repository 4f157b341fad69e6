/*
 * Keeps the fifteen symbols as a fixed table of group and name pointers, with the three group
 * texts shared through named arrays. toleranceSymbol turns a 1-based number into two QStrings
 * built from that table on each call. The file also supplies the prompt text.
 */
#include "tolerances/tolerance_symbols.h"

using namespace Qt::StringLiterals;

namespace {

struct SymbolRow {
    const char16_t* group;
    const char16_t* name;
};

const char16_t kForm[] = u"Допуск формы";
const char16_t kPosition[] = u"Допуск расположения";
const char16_t kTotal[] = u"Суммарный допуск формы и расположения";

// Names of several lines break with LF CR.
const SymbolRow kSymbols[kToleranceSymbols] = {
    {kForm, u"1. Допуск прямолинейности\n\r2. Допуск профиля продольного сечения"},
    {kForm, u" Допуск плоскостности"},
    {kForm, u" Допуск круглости"},
    {kForm, u" Допуск цилиндричности"},
    {kPosition, u" Допуск параллельности"},
    {kPosition, u" Допуск перпендикулярности"},
    {kPosition, u" Допуск наклона"},
    {kPosition, u" Допуск соосности"},
    {kPosition, u" Допуск симметричности"},
    {kPosition, u" Позиционный допуск"},
    {kPosition, u" Допуск пересечения осей"},
    {kTotal, u"1. Допуск радиального биения\n\r2. Допуск торцевого биения\n\r3. Допуск биения в заданном направлении"},
    {kTotal, u"1. Допуск полного радиального биения\n\r2. Допуск полного торцевого биения"},
    {kTotal, u"Допуск формы заданного профиля"},
    {kTotal, u"Допуск формы заданной поверхности"},
};

} // namespace

ToleranceSymbol toleranceSymbol(int number)
{
    // Numbers outside 1 to 15, such as 0 or 16, return a symbol whose group and name are both null
    // strings, instead of reading past the table.
    if (number < 1 || number > kToleranceSymbols)
        return {};
    // Number 1 maps to row 0, so number 12 reads the row holding the three runout names.
    const SymbolRow& row = kSymbols[number - 1];
    return { QString::fromUtf16(row.group), QString::fromUtf16(row.name) };
}

QString toleranceSymbolPrompt() { return u"Подведите курсор мышки к нужному знаку"_s; }
