/*
 * Holds the angle tolerance grid and looks a cell up by two list texts. The interval text picks
 * the row by its place in angleToleranceIntervals. The degree text, read as a number, picks the
 * column. Both lists are built in this file, so their order matches the grid's.
 */
#include "tolerances/angle_tolerances.h"

#include "common/number_text.h"
#include "tolerances/size_intervals.h"

#include <array>
#include <cmath>

namespace {

// Both the grid's row count and the length taken from the interval list: each list place maps to
// one grid row.
constexpr int kIntervals = 13;

// Rows: the intervals in list order; columns: the degrees 1 to 17. Seconds
// '', minutes ', degrees °; "-": no tolerance given.
using Row = std::array<const char16_t*, kAngleToleranceDegrees>;
// Cells stay text: "-" is returned like any other cell, not as no value.
const Row kGrid[kIntervals] = {
    {u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"16'", u"26'", u"40'", u"1°", u"1°40'", u"2°", u"4°"}, // до 10
    {u"8''", u"12''", u"20''", u"32''", u"50''", u"1'20''", u"2'", u"3'", u"5'", u"8'", u"12'", u"20'", u"32'", u"50'", u"1°20'", u"1°", u"2°"}, // свыше 10 до 16
    {u"6''", u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"16'", u"26'", u"40'", u"1°", u"1°", u"2°"}, // свыше 16 до 25
    {u"5''", u"8''", u"12''", u"20''", u"32''", u"50''", u"1'20''", u"2'", u"3'", u"5'", u"8'", u"12'", u"20'", u"32'", u"50'", u"1°", u"2°"}, // свыше 25 до 40
    {u"4''", u"6''", u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"16'", u"26'", u"40'", u"40'", u"1°20'"}, // свыше 40 до 63
    {u"3''", u"5''", u"8''", u"12''", u"20''", u"32''", u"50''", u"1'20''", u"2'", u"3'", u"5'", u"8'", u"12'", u"20'", u"32'", u"40'", u"1°20'"}, // свыше 63 до 100
    {u"2,5''", u"4''", u"6''", u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"16'", u"26'", u"40'", u"1°20'"}, // свыше 100 до 160
    {u"2''", u"3''", u"5''", u"8''", u"12''", u"20''", u"32''", u"50''", u"1'20''", u"2'", u"3'", u"5'", u"8'", u"12'", u"20'", u"20'", u"40'"}, // свыше 160 до 250
    {u"1,5''", u"2,5''", u"4''", u"6''", u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"16'", u"20'", u"40'"}, // свыше 250 до 400
    {u"1''", u"2''", u"3''", u"5''", u"8''", u"12''", u"20''", u"32''", u"50''", u"1'20''", u"2'", u"3'", u"5'", u"8'", u"12'", u"20'", u"40'"}, // свыше 400 до 630
    {u"-", u"-", u"-", u"4''", u"6''", u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"10'", u"20'"}, // свыше 630 до 1000
    {u"-", u"-", u"-", u"3''", u"5''", u"8''", u"12''", u"20''", u"32''", u"50''", u"1'20''", u"2'", u"3'", u"5'", u"8'", u"10'", u"20'"}, // свыше 1000 до 1600
    {u"-", u"-", u"-", u"2,5''", u"4''", u"6''", u"10''", u"16''", u"26''", u"40''", u"1'", u"1'40''", u"2'30''", u"4'", u"6'", u"10'", u"20'"}, // свыше 1600 до 2500
};

} // namespace

QStringList angleToleranceIntervals() { return longSizeIntervals().mid(0, kIntervals); }

// The text of degree d names column d - 1 of every row.
QStringList angleToleranceDegrees()
{
    QStringList degrees;
    for (int d = 1; d <= kAngleToleranceDegrees; ++d)
        degrees << QString::number(d);
    return degrees;
}

AngleToleranceOutcome computeAngleTolerance(const AngleToleranceInput& input)
{
    // indexOf gives -1 for a text not in the list, which the check below turns into no value.
    const int row = angleToleranceIntervals().indexOf(input.interval);
    const std::optional<double> degree = parseNumber(input.degree);
    // The degree must read as a whole number from 1 to 17. A fractional value fails the floor
    // test, and "0" or "18" fails the range. Example: the first interval and "5" read kGrid[0][4],
    // "1'".
    if (row < 0 || !degree || *degree != std::floor(*degree) || *degree < 1 || *degree > kAngleToleranceDegrees)
        return {};
    return { QString::fromUtf16(kGrid[row][int(*degree) - 1]) };
}
