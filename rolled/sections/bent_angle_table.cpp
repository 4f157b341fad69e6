#include "rolled/sections/bent_angle_table.h"

using namespace Qt::StringLiterals;

// ГОСТ 19771-93 (equal legs) and ГОСТ 19772-93 (unequal legs), bent steel
// angles; all dimensions in mm.
// Equal legs, 14 characters: b in columns 1-3 (right-aligned), s in 7-9
// (left-aligned), the largest inner bend radius R in the last two.
// Unequal legs, 20 characters: b1 in columns 1-3 and b in 7-9 (right-aligned),
// s in 13-15 (left-aligned), R in the last two; the dash before R moves.
// clang-format off
namespace {

const QStringList& equalUpTo460()
{
    static const QStringList rows = {
        u" 36 - 3   - 4 "_s, u" 40 - 2,5 - 3 "_s, u" 40 - 3   - 4 "_s,
        u" 50 - 3   - 4 "_s, u" 50 - 4   - 6 "_s, u" 60 - 3   - 4 "_s,
        u" 60 - 4   - 6 "_s, u" 70 - 4   - 6 "_s, u" 80 - 3   - 4 "_s,
        u" 80 - 4   - 6 "_s, u" 80 - 5   - 7 "_s, u" 80 - 6   - 9 "_s,
        u" 80 - 7   - 9 "_s, u"100 - 4   - 6 "_s, u"100 - 5   - 7 "_s,
        u"100 - 6   - 9 "_s, u"100 - 7   - 9 "_s, u"120 - 5   - 7 "_s,
        u"120 - 6   - 9 "_s,
    };
    return rows;
}

const QStringList& equalOver460()
{
    static const QStringList rows = {
        u" 55 - 3   - 7 "_s, u" 60 - 3   - 7 "_s, u" 70 - 4   - 10"_s,
        u" 80 - 4   - 10"_s, u" 80 - 5   - 10"_s, u"100 - 4   - 10"_s,
        u"100 - 5   - 10"_s, u"100 - 6   - 14"_s, u"120 - 5   - 10"_s,
        u"160 - 4   - 10"_s,
    };
    return rows;
}

const QStringList& unequalUpTo460()
{
    static const QStringList rows = {
        u" 32 -  25 - 2    - 3"_s, u" 32 -  25 - 2,5  - 3"_s,
        u" 50 -  35 - 3,2  - 5"_s, u" 60 -  40 - 3    - 4"_s,
        u" 70 -  50 - 4    - 6"_s, u" 80 -  63 - 4    - 6"_s,
        u" 85 -  35 - 4    - 6"_s, u" 90 -  70 - 4    - 6"_s,
        u"100 -  65 - 4    - 6"_s, u"105 - 100 - 3    - 4"_s,
        u"115 -  65 - 5    - 7"_s, u"120 - 100 - 8   - 12"_s,
        u"180 - 140 - 6    - 9"_s,
    };
    return rows;
}

const QStringList& unequalOver460()
{
    static const QStringList rows = {
        u" 40 -  25 - 2,5  - 6"_s, u" 70 -  50 - 4    -10"_s,
        u" 85 -  67 - 4    -10"_s, u" 90 -  70 - 4    -10"_s,
        u"110 -  90 - 5    -10"_s, u"115 -  65 - 5    -10"_s,
        u"147 - 125 - 8    -20"_s, u"152 - 100 - 5,5  -12"_s,
        u"155 - 100 - 6    -14"_s,
    };
    return rows;
}

} // namespace
// clang-format on

const QStringList& bentAngleRows(AngleLegs legs, AngleSteel steel)
{
    if (legs == AngleLegs::Equal)
        return steel == AngleSteel::UpTo460 ? equalUpTo460() : equalOver460();
    return steel == AngleSteel::UpTo460 ? unequalUpTo460() : unequalOver460();
}
