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

QString ballGroupDescription(int group)
{
    switch (group) {
    case 1:
        return u"нормальной твердости общего назначения"_s;
    case 2:
        return u"повышенной твердости общего назначения"_s;
    case 3:
        return u"высокой твердости для измельчения руд черных металлов"_s;
    case 4:
        return u"особо высокой твердости для измельчения руд цветных металлов, цемента и огнеупоров"_s;
    default:
        return QString();
    }
}
