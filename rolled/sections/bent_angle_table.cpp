#include "rolled/sections/bent_angle_table.h"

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
        QStringLiteral(" 36 - 3   - 4 "), QStringLiteral(" 40 - 2,5 - 3 "), QStringLiteral(" 40 - 3   - 4 "),
        QStringLiteral(" 50 - 3   - 4 "), QStringLiteral(" 50 - 4   - 6 "), QStringLiteral(" 60 - 3   - 4 "),
        QStringLiteral(" 60 - 4   - 6 "), QStringLiteral(" 70 - 4   - 6 "), QStringLiteral(" 80 - 3   - 4 "),
        QStringLiteral(" 80 - 4   - 6 "), QStringLiteral(" 80 - 5   - 7 "), QStringLiteral(" 80 - 6   - 9 "),
        QStringLiteral(" 80 - 7   - 9 "), QStringLiteral("100 - 4   - 6 "), QStringLiteral("100 - 5   - 7 "),
        QStringLiteral("100 - 6   - 9 "), QStringLiteral("100 - 7   - 9 "), QStringLiteral("120 - 5   - 7 "),
        QStringLiteral("120 - 6   - 9 "),
    };
    return rows;
}

const QStringList& equalOver460()
{
    static const QStringList rows = {
        QStringLiteral(" 55 - 3   - 7 "), QStringLiteral(" 60 - 3   - 7 "), QStringLiteral(" 70 - 4   - 10"),
        QStringLiteral(" 80 - 4   - 10"), QStringLiteral(" 80 - 5   - 10"), QStringLiteral("100 - 4   - 10"),
        QStringLiteral("100 - 5   - 10"), QStringLiteral("100 - 6   - 14"), QStringLiteral("120 - 5   - 10"),
        QStringLiteral("160 - 4   - 10"),
    };
    return rows;
}

const QStringList& unequalUpTo460()
{
    static const QStringList rows = {
        QStringLiteral(" 32 -  25 - 2    - 3"), QStringLiteral(" 32 -  25 - 2,5  - 3"),
        QStringLiteral(" 50 -  35 - 3,2  - 5"), QStringLiteral(" 60 -  40 - 3    - 4"),
        QStringLiteral(" 70 -  50 - 4    - 6"), QStringLiteral(" 80 -  63 - 4    - 6"),
        QStringLiteral(" 85 -  35 - 4    - 6"), QStringLiteral(" 90 -  70 - 4    - 6"),
        QStringLiteral("100 -  65 - 4    - 6"), QStringLiteral("105 - 100 - 3    - 4"),
        QStringLiteral("115 -  65 - 5    - 7"), QStringLiteral("120 - 100 - 8   - 12"),
        QStringLiteral("180 - 140 - 6    - 9"),
    };
    return rows;
}

const QStringList& unequalOver460()
{
    static const QStringList rows = {
        QStringLiteral(" 40 -  25 - 2,5  - 6"), QStringLiteral(" 70 -  50 - 4    -10"),
        QStringLiteral(" 85 -  67 - 4    -10"), QStringLiteral(" 90 -  70 - 4    -10"),
        QStringLiteral("110 -  90 - 5    -10"), QStringLiteral("115 -  65 - 5    -10"),
        QStringLiteral("147 - 125 - 8    -20"), QStringLiteral("152 - 100 - 5,5  -12"),
        QStringLiteral("155 - 100 - 6    -14"),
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
