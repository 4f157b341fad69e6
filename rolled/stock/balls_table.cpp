#include "rolled/stock/balls_table.h"

#include <array>

using namespace Qt::StringLiterals;

// ГОСТ 7524-89, steel grinding balls: conventional size as listed (mm) and
// nominal diameter (mm, decimal comma).
// clang-format off
static constexpr std::array<BallSize, 13> kSizes = {{
    {u"  15", u"15"},
    {u"  20 ", u"20"},
    {u"  25", u"25"},
    {u"  30", u"31,5"},
    {u"  40", u"41,5"},
    {u"  50", u"52"},
    {u"  60", u"62"},
    {u"  70", u"73"},
    {u"  80", u"83"},
    {u"  90", u"94"},
    {u"100", u"104"},
    {u"110", u"114"},
    {u"120", u"125"},
}};
// clang-format on

std::span<const BallSize> ballSizes() { return kSizes; }

// The hardness groups 1 to 4, each by its number.
struct HardnessGroup {
    int number;
    const char16_t* description;
};
constexpr HardnessGroup kHardnessGroups[] = {
    {1, u"нормальной твердости общего назначения"},
    {2, u"повышенной твердости общего назначения"},
    {3, u"высокой твердости для измельчения руд черных металлов"},
    {4, u"особо высокой твердости для измельчения руд цветных металлов, цемента и огнеупоров"},
};

QString ballGroupDescription(int group)
{
    for (const HardnessGroup& g : kHardnessGroups) {
        if (g.number == group)
            return QString::fromUtf16(g.description);
    }
    return QString();
}
