/*
 * Keeps the operation roughness table in a function-local static vector, built on first use, and
 * answers every query by list positions. operationAt bounds-checks the operation position before
 * any row is read. An operation whose only character row has an empty name has its character list
 * hidden by the window, yet that row still carries the roughness, so character position 0 must
 * stay valid for it.
 */
#include "tolerances/operation_roughness.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A row of an operation holds its name in the character list, the economical roughness text, and
// the achievable text, which is empty where the table gives none.
struct Character {
    const char16_t* name;
    const char16_t* economical;
    const char16_t* achievable;
};

// The heading of the character list of most operations.
constexpr const char16_t* kCharacterHeading = u"Характер обработки";

struct Operation {
    const char16_t* name;
    std::vector<Character> characters; // one unnamed row: no character list
    // What the character list holds: the character of processing, or for
    // scraping the number of spots on an area.
    const char16_t* heading = kCharacterHeading;
};

// Roughness Ra and Rz by operation and character of processing, as written:
// the economical range and, where given, the achievable one.
const std::vector<Operation>& table()
{
    // Every operation has at least one character row, which roughnessCharactersShown relies on
    // when it reads front() without a check. Only one entry gives the third field, replacing the
    // default heading.
    static const std::vector<Operation> operations = {
        { u"Точение", { { u"обдирочное", u"Rz160 - Rz80", u"" }, { u"получистовое", u"Rz40 - Rz20", u"" }, { u"чистовое", u"Rz20 - Ra2,5", u"Ra1,25" } } },
        { u"Растачивание", { { u"обдирочное", u"Rz160 - Rz80", u"" }, { u"получистовое", u"Rz40 - Rz20", u"" }, { u"чистовое", u"Rz20 - Ra2,5", u"Ra1,25" } } },
        { u"Фрезерование", { { u"черновое", u"Rz80 - Rz40", u"" }, { u"чистовое", u"Rz20 - Ra2,5", u"" } } },
        { u"Прорезка и отрезка", { { u"", u"Rz160 - Rz80", u"" } } },
        { u"Строгание", { { u"черновое", u"Rz80 - Rz40", u"" }, { u"чистовое", u"Rz20 - Ra2,5", u"" } } },
        { u"Долбление", { { u"", u"Rz80 - Rz20", u"" } } },
        { u"Протягивание", { { u"", u"Rz20 - Ra2,5", u"" } } },
        { u"Сверление и рассверливание", { { u"", u"Rz80 - Rz20", u"" } } },
        { u"Зенкерование", { { u"черновое", u"Rz80 - Rz40", u"" }, { u"чистовое", u"Rz40 - Ra2,5", u"" } } },
        { u"Развертывание", { { u"получистовое", u"Rz40 - Rz20", u"" }, { u"чистовое", u"Ra2,5 - Ra1,25", u"" }, { u"отделочное", u"Ra1,25 - Ra0,63", u"" } } },
        { u"Нарезание резьбы",
            { { u"плашкой, метчиком", u"Rz20", u"Ra2,5" }, { u"резцом, гребенкой, фрезой", u"Rz20 - Ra1,25", u"" },
                { u"шлифовальным кругом", u"Ra1,25", u"Ra0,63 - Ra0,16" } } },
        { u"Накатка резьбы", { { u"плоскими плашками", u"Ra2,5-Ra1,25", u"" }, { u"роликами", u"Ra2,5 - Ra1,25", u"Ra0,63 - Ra0,32" } } },
        { u"Обработка зубьев колес",
            { { u"фрезерование предварительное", u"Rz40-Rz20", u"" }, { u"фрезерование чистовое", u"Rz20", u"Ra2,5" },
                { u"долбление", u"Rz20", u"Ra2,5" }, { u"строгание", u"Rz20", u"Ra2,5" },
                { u"шлифование", u"Ra1,25 - Ra0,63", u"" }, { u"резцовой головкой", u"Rz20", u"Ra2,5" } } },
        { u"Шлифование круглое", { { u"получистовое", u"Rz20-Ra2,5", u"" }, { u"чистовое", u"Ra2,5 - Ra0,63", u"" } } },
        { u"Шлифование плоское", { { u"", u"Rz20 - Ra0,63", u"" } } },
        { u"Притирка пастой", { { u"чистовая", u"Ra1,25-Ra0,32", u"" }, { u"тонкая", u"Ra0,32 - Rz0,05", u"" } } },
        { u"Полирование", { { u"чистовое", u"Ra1,25-Ra0,16", u"" }, { u"тонкое", u"Ra0,16 - Ra0,04", u"" } } },
        { u"Доводка", { { u"ручная", u"Ra1,25-Rz0,05", u"" }, { u"механическая", u"Ra0,32 - Ra0,16", u"" } } },
        { u"Шабрение",
            { { u"8 - 13", u"Ra1,25", u"" }, { u"10 - 13", u"Ra0,63", u"" }, { u"13 - 16", u"Ra0,32", u"" },
                { u"16 - 20", u"Ra0,16", u"" }, { u"20 - 25", u"Ra0,08", u"" } },
            u"Количество пятен на площади 25x25 мм" },
        { u"Раскатывание и обкатывание роликом", { { u"", u"Ra1,25-Rz0,32", u"" } } },
    };
    return operations;
}

const Operation* operationAt(int position)
{
    // A negative or past-the-end position, such as -1 from a list with no current row, gives
    // nullptr, and every caller treats that as no operation.
    return position >= 0 && position < int(table().size()) ? &table()[position] : nullptr;
}

} // namespace

QStringList roughnessOperations()
{
    QStringList names;
    for (const Operation& op : table())
        names << QString::fromUtf16(op.name);
    return names;
}

QStringList roughnessCharacters(int operation)
{
    QStringList names;
    // An invalid position yields an empty list, so the window's character list is left with no
    // entries.
    if (const Operation* op = operationAt(operation)) {
        for (const Character& c : op->characters)
            names << QString::fromUtf16(c.name);
    }
    return names;
}

bool roughnessCharactersShown(int operation)
{
    const Operation* op = operationAt(operation);
    // Example: an operation whose single row has an empty name gives false, and the window hides
    // the list. An out-of-range position also gives false.
    return op && !QStringView(op->characters.front().name).isEmpty();
}

QString roughnessCharacterHeading(int operation)
{
    const Operation* op = operationAt(operation);
    // An invalid position falls back to the common heading rather than to an empty text.
    return QString::fromUtf16(op ? op->heading : kCharacterHeading);
}

OperationRoughnessOutcome computeOperationRoughness(const OperationRoughnessInput& input)
{
    const Operation* op = operationAt(input.operation);
    // Example: an operation with three rows accepts characters 0 to 2. Character -1, as from an
    // emptied combo box, or character 3 gives an empty outcome.
    if (!op || input.character < 0 || input.character >= int(op->characters.size()))
        return {};
    const Character& c = op->characters[input.character];
    return { QString::fromUtf16(c.economical), QString::fromUtf16(c.achievable) };
}
