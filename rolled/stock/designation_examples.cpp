/*
 * Keeps the ГОСТ 535-88 designation data in constant arrays and exposes each one as a span for the
 * window to fill its lists from. Two linear searches find an entry by its exact name.
 * designationTextFor works on any NamedText span, so the same function serves both products and
 * groups. designationExampleIndex returns a position that indexes both designationExamples() and
 * the window's picture labels, one per example. Every returned pointer refers to a static literal,
 * so it stays valid for the program's whole run.
 */
#include "rolled/stock/designation_examples.h"

#include <array>

// ГОСТ 535-88, hot-rolled bar and shaped steel of ordinary-quality carbon
// steel: product types with their size standards (one standard carries a
// trailing blank as written), grades, groups by purpose, worked examples.
// clang-format off
namespace {

// The count in the type must equal the number of initializers. Each name is a list entry, and its
// text is the standard the window shows for it.
constexpr std::array<NamedText, 14> kProducts = {{
    {u"прокат круглый", u"ГОСТ 2590-88"},
    {u"прокат квадратный", u"ГОСТ 2591-71"},
    {u"прокат полосовой", u"ГОСТ 103-76"},
    {u"прокат шестигранный", u"ГОСТ 2879-69"},
    {u"прокат угловой равнополочный", u"ГОСТ 8509-86"},
    {u"прокат угловой неравнополочный", u"ГОСТ 8510-86"},
    {u"балки двутавровые", u"ГОСТ 8239-89"},
    {u"швеллер", u"ГОСТ 8240-72"},
    {u"балка и швеллер специального назначения", u"ГОСТ 19425-74 "},
    {u"рельсы наземных и подвесных путей", u"ГОСТ 19240-73"},
    {u"профили горячекатанные СВП горных выработок", u"ГОСТ 18662-83"},
    {u"профили ножей землеройных машин", u"ГОСТ 17152-71"},
    {u"швеллеры с отогнутой полкой для вагонеток", u"ГОСТ 21026-75"},
    {u"двутавры с параллельными гранями полок", u"ГОСТ 26020-83"},
}};

// Grades come without paired texts, so no lookup exists for them; they only fill a list.
constexpr std::array<const char16_t*, 11> kGrades = {
    u"Ст0", u"Ст3кп", u"Ст3пс", u"Ст3сп", u"Ст4кп", u"Ст4пс", u"Ст4сп", u"Ст5пс", u"Ст5сп", u"Ст6пс", u"Ст6сп",
};

// Names are the Roman numerals exactly as the list shows them, and each text is the meaning shown
// on an exact match.
constexpr std::array<NamedText, 3> kGroups = {{
    {u"I", u"для применения без обработки поверхности"},
    {u"II", u"для холодной механической обработки резанием"},
    {u"III", u"для горячей обработки давлением"},
}};

// The pictures draw the grades as the examples were printed: three of them
// differ from the grade their text names.
constexpr std::array<DesignationExample, 5> kExamples = {{
    {u"Круг по ГОСТ 2590-88",
     u"Прокат горячекатаный круглый диаметром 30 мм обычной точности прокатки (В), II класса кривизны, "
     u"по ГОСТ 2590 марки Ст5пс, категории I, группы II.",
     u":/rolled/primer_round.svg"},
    {u"Уголок по ГОСТ 8509-86",
     u"Уголок горячекатаный равнополочный размером 50х50х3 мм высокой точности прокатки (А) по ГОСТ 8509, "
     u"марки Ст3сп, категории 2.",
     u":/rolled/primer_angle.svg"},
    {u"Двутавр по ГОСТ 8239-89",
     u"Двутавр горячекатаный номер 30 по ГОСТ 8239, повышенной точности (Б), стали марки Ст3пс, категории 4.",
     u":/rolled/primer_ibeam.svg"},
    {u"Рельс по ГОСТ 19240-73", u"Рельс тавровый по ГОСТ 19240 стали марки Ст5сп, категории 1.",
     u":/rolled/primer_rail.svg"},
    {u"Двутавр по ГОСТ 26020-83",
     u"Двутавр с параллельными гранями полок, номер 40Б по ГОСТ 26020, стали марки Ст3сп, категории 5.",
     u":/rolled/primer_parallel_ibeam.svg"},
}};

} // namespace
// clang-format on

std::span<const NamedText> productTypes() { return kProducts; }

// A span over const pointers, so callers can read the grades but cannot reseat them.
std::span<const char16_t* const> steelGrades() { return kGrades; }

std::span<const NamedText> purposeGroups() { return kGroups; }

std::span<const DesignationExample> designationExamples() { return kExamples; }

// Scans in order and returns the first entry whose name matches. Callers must test for null before
// converting the result.
const char16_t* designationTextFor(std::span<const NamedText> entries, const QString& name)
{
    for (const NamedText& entry : entries) {
        // The whole string must be equal: an extra blank or a different case finds nothing.
        if (name == QString::fromUtf16(entry.name))
            return entry.text;
    }
    // No name in either table is empty, so an empty list text also ends here.
    return nullptr;
}

// Returns int rather than size_t so that -1 can mark "no example".
int designationExampleIndex(const QString& name)
{
    for (size_t i = 0; i < kExamples.size(); ++i) {
        if (name == QString::fromUtf16(kExamples[i].name))
            return int(i);
    }
    // -1 tells the window to leave every picture hidden.
    return -1;
}
