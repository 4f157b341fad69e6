/*
 * Keeps the channel table as compile-time rows and answers three queries over it, each a linear
 * scan: the designations of one series, whether a series is drawn sloped, and the section of one
 * designation. Rows are grouped by series, so the order within a series is the order its size list
 * shows. The numeric columns come back as numbers for computing, while t, R1 and r stay the exact
 * text the window displays. Nothing is cached: each call builds its QStrings afresh from the
 * UTF-16 literals.
 */
#include "rolled/sections/channel_table.h"

namespace {

// GOST 8240-89, hot-rolled steel channels, all five series, in list order.
// Columns: series, designation, h mm, b mm, s mm, then t, R1 and r as the
// window shows them (decimal commas whatever the locale), mass per metre kg/m.
struct Row {
    // The only column channelSizes filters on; channelSize ignores it and matches on the
    // designation alone.
    ChannelSeries series;
    // The size list's item text and channelSize's key. No two rows share a designation, so the
    // first exact match is the only one.
    const char16_t* designation;
    // h and b are whole millimetres in every row, so they are ints; s has tenths (4.4, 7.5), so it
    // is a double.
    int h;
    int b;
    double s;
    // t, R1 and r are only shown, never computed. They are kept as display text with decimal
    // commas, so no number formatting or locale is involved. R1 carries its "R" and " max", and r
    // is "-" throughout the Light series.
    const char16_t* t;
    const char16_t* R1;
    const char16_t* r;
    // Kilograms per metre of length, passed on unchanged as ChannelSize::massPerMetre.
    double massPerMetre;
};

// clang-format off
constexpr Row kRows[] = {
    {ChannelSeries::Sloped, u"5У", 50, 32, 4.4, u"7", u"R6 max", u"R2,5 max", 4.84},
    {ChannelSeries::Sloped, u"6,5У", 65, 36, 4.4, u"7,2", u"R6 max", u"R2,5 max", 5.9},
    {ChannelSeries::Sloped, u"8У", 80, 40, 4.5, u"7,4", u"R6,5 max", u"R2,5 max", 7.05},
    {ChannelSeries::Sloped, u"10У", 100, 46, 4.5, u"7,6", u"R7 max", u"R3 max", 8.59},
    {ChannelSeries::Sloped, u"12У", 120, 52, 4.8, u"7,8", u"R7,5 max", u"R3 max", 10.4},
    {ChannelSeries::Sloped, u"14У", 140, 58, 4.9, u"8,1", u"R8 max", u"R3 max", 12.3},
    {ChannelSeries::Sloped, u"16У", 160, 64, 5, u"8,4", u"R8,5 max", u"R3,5 max", 14.2},
    {ChannelSeries::Sloped, u"16аУ", 160, 68, 5, u"9", u"R8,5 max", u"R3,5 max", 15.3},
    {ChannelSeries::Sloped, u"18У", 180, 70, 5.1, u"8,7", u"R9 max", u"R3,5 max", 16.3},
    {ChannelSeries::Sloped, u"18аУ", 180, 74, 5.1, u"9,3", u"R9 max", u"R3,5 max", 17.4},
    {ChannelSeries::Sloped, u"20У", 200, 76, 5.2, u"9", u"R9,5 max", u"R4 max", 18.4},
    {ChannelSeries::Sloped, u"22У", 220, 82, 5.4, u"9,5", u"R10 max", u"R4 max", 21},
    {ChannelSeries::Sloped, u"24У", 240, 90, 5.6, u"10", u"R10,5 max", u"R4 max", 24},
    {ChannelSeries::Sloped, u"27У", 270, 95, 6, u"10,5", u"R11 max", u"R4,5 max", 27.7},
    {ChannelSeries::Sloped, u"30У", 300, 100, 6.5, u"11", u"R12 max", u"R5 max", 31.8},
    {ChannelSeries::Sloped, u"33У", 330, 105, 7, u"11,7", u"R13 max", u"R5 max", 36.5},
    {ChannelSeries::Sloped, u"36У", 360, 110, 7.5, u"12,6", u"R14 max", u"R6 max", 41.9},
    {ChannelSeries::Sloped, u"40У", 400, 115, 8, u"13,5", u"R15 max", u"R6 max", 48.3},
    {ChannelSeries::Parallel, u"5П", 50, 32, 4.4, u"7", u"R6 max", u"R3,5 max", 4.84},
    {ChannelSeries::Parallel, u"6,5П", 65, 36, 4.4, u"7,2", u"R6 max", u"R3,5 max", 5.9},
    {ChannelSeries::Parallel, u"8П", 80, 40, 4.5, u"7,4", u"R6,5 max", u"R3,5 max", 7.05},
    {ChannelSeries::Parallel, u"10П", 100, 46, 4.5, u"7,6", u"R7 max", u"R4 max", 8.59},
    {ChannelSeries::Parallel, u"12П", 120, 52, 4.8, u"7,8", u"R7,5 max", u"R4,5 max", 10.4},
    {ChannelSeries::Parallel, u"14П", 140, 58, 4.9, u"8,1", u"R8 max", u"R4,5 max", 12.3},
    {ChannelSeries::Parallel, u"16П", 160, 64, 5, u"8,4", u"R8,5 max", u"R5 max", 14.2},
    {ChannelSeries::Parallel, u"16аП", 160, 68, 5, u"9", u"R8,5 max", u"R5 max", 15.3},
    {ChannelSeries::Parallel, u"18П", 180, 70, 5.1, u"8,7", u"R9 max", u"R5 max", 16.3},
    {ChannelSeries::Parallel, u"18аП", 180, 74, 5.1, u"9,3", u"R9 max", u"R5 max", 17.4},
    {ChannelSeries::Parallel, u"20П", 200, 76, 5.2, u"9", u"R9,5 max", u"R5,5 max", 18.4},
    {ChannelSeries::Parallel, u"22П", 220, 82, 5.4, u"9,5", u"R10 max", u"R6 max", 21},
    {ChannelSeries::Parallel, u"24П", 240, 90, 5.6, u"10", u"R10,5 max", u"R6 max", 24},
    {ChannelSeries::Parallel, u"27П", 270, 95, 6, u"10,5", u"R11 max", u"R6,5 max", 27.7},
    {ChannelSeries::Parallel, u"30П", 300, 100, 6.5, u"11", u"R12 max", u"R7 max", 31.8},
    {ChannelSeries::Parallel, u"33П", 330, 105, 7, u"11,7", u"R13 max", u"R7,5 max", 36.5},
    {ChannelSeries::Parallel, u"36П", 360, 110, 7.5, u"12,6", u"R14 max", u"R8,5 max", 41.9},
    {ChannelSeries::Parallel, u"40П", 400, 115, 8, u"13,5", u"R15 max", u"R9 max", 48.3},
    {ChannelSeries::Economical, u"5Э", 50, 32, 4.2, u"7", u"R6,5 max", u"R5,5 max", 4.79},
    {ChannelSeries::Economical, u"6,5Э", 65, 36, 4.2, u"7,5", u"R6,5 max", u"R2,5 max", 5.82},
    {ChannelSeries::Economical, u"8Э", 80, 40, 4.2, u"7,4", u"R7,5 max", u"R2,5 max", 6.92},
    {ChannelSeries::Economical, u"10Э", 100, 46, 4.2, u"7,6", u"R9 max", u"R3 max", 8.47},
    {ChannelSeries::Economical, u"12Э", 120, 52, 4.5, u"7,8", u"R9,5 max", u"R3 max", 10.24},
    {ChannelSeries::Economical, u"14Э", 140, 58, 4.6, u"8,1", u"R10 max", u"R3 max", 12.15},
    {ChannelSeries::Economical, u"16Э", 160, 64, 4.7, u"8,4", u"R11 max", u"R3,5 max", 14.01},
    {ChannelSeries::Economical, u"18Э", 180, 70, 4.8, u"8,7", u"R11,5 max", u"R3,5 max", 16.01},
    {ChannelSeries::Economical, u"20Э", 200, 76, 4.9, u"9", u"R12 max", u"R4 max", 18.07},
    {ChannelSeries::Economical, u"22Э", 220, 82, 5.1, u"9,5", u"R13 max", u"R4 max", 20.69},
    {ChannelSeries::Economical, u"24Э", 240, 90, 5.3, u"10", u"R13 max", u"R4 max", 23.69},
    {ChannelSeries::Economical, u"27Э", 270, 95, 5.8, u"10,5", u"R13 max", u"R4,5 max", 27.37},
    {ChannelSeries::Economical, u"30Э", 300, 100, 6.3, u"11", u"R13 max", u"R5 max", 31.35},
    {ChannelSeries::Economical, u"33Э", 330, 105, 6.9, u"11,7", u"R13 max", u"R5 max", 36.14},
    {ChannelSeries::Economical, u"36Э", 360, 110, 7.4, u"12,6", u"R14 max", u"R6 max", 41.53},
    {ChannelSeries::Economical, u"40Э", 400, 115, 7.9, u"13,5", u"R15,5 max", u"R6 max", 47.97},
    {ChannelSeries::Light, u"12Л", 120, 30, 3, u"4,8", u"R7 max", u"-", 5.02},
    {ChannelSeries::Light, u"14Л", 140, 32, 3.2, u"5,6", u"R7 max", u"-", 5.94},
    {ChannelSeries::Light, u"16Л", 160, 35, 3.4, u"5,3", u"R8 max", u"-", 7.1},
    {ChannelSeries::Light, u"18Л", 180, 40, 3.6, u"5,6", u"R8 max", u"-", 8.49},
    {ChannelSeries::Light, u"20Л", 200, 45, 3.8, u"6", u"R9 max", u"-", 10.12},
    {ChannelSeries::Light, u"22Л", 220, 50, 4, u"6,4", u"R10 max", u"-", 11.86},
    {ChannelSeries::Light, u"24Л", 240, 55, 4.2, u"6,8", u"R10 max", u"-", 13.66},
    {ChannelSeries::Light, u"27Л", 270, 60, 4.5, u"7,3", u"R11 max", u"-", 16.3},
    {ChannelSeries::Light, u"30Л", 300, 65, 4.8, u"7,8", u"R11 max", u"-", 19.07},
    {ChannelSeries::Special, u"8С", 80, 45, 5.5, u"9", u"R9 max", u"1,5 max", 9.26},
    {ChannelSeries::Special, u"14С", 140, 58, 6, u"9,5", u"R9,5 max", u"4,75 max", 14.53},
    {ChannelSeries::Special, u"14Са", 140, 60, 8, u"9,5", u"R9,5 max", u"5 max", 16.72},
    {ChannelSeries::Special, u"16С", 160, 63, 6.5, u"10", u"R10 max", u"5 max", 17.53},
    {ChannelSeries::Special, u"16Са", 160, 65, 8.5, u"10", u"R10 max", u"5 max", 19.74},
    {ChannelSeries::Special, u"18С", 180, 68, 7, u"10,5", u"R10,5 max", u"5,3 max", 20.2},
    {ChannelSeries::Special, u"18Са", 180, 70, 9, u"10,5", u"R10,5 max", u"5,3 max", 23},
    {ChannelSeries::Special, u"18Сб", 180, 100, 8, u"10,5", u"R10,5 max", u"5 max", 26.72},
    {ChannelSeries::Special, u"20С", 200, 73, 7, u"11", u"R11 max", u"5,5 max", 22.63},
    {ChannelSeries::Special, u"20Са", 200, 75, 9, u"11", u"R11 max", u"5,5 max", 25.77},
    {ChannelSeries::Special, u"20Сб", 200, 100, 8, u"11", u"R11 max", u"5,5 max", 28.71},
    {ChannelSeries::Special, u"24С", 240, 85, 9.5, u"14", u"R14 max", u"7 max", 34.9},
    {ChannelSeries::Special, u"26С", 260, 65, 10, u"16", u"R15 max", u"3 max", 34.61},
    {ChannelSeries::Special, u"26Са", 260, 90, 10, u"15", u"R15 max", u"7,5 max", 39.72},
    {ChannelSeries::Special, u"30С", 300, 85, 7.5, u"13,5", u"R13,5 max", u"7 max", 34.44},
    {ChannelSeries::Special, u"30Са", 300, 87, 9.5, u"13,5", u"R13,5 max", u"7 max", 39.15},
    {ChannelSeries::Special, u"30Сб", 300, 89, 11.5, u"13,5", u"R13,5 max", u"7 max", 43.86},
};
// clang-format on

} // namespace

// Walks the whole table and keeps the rows of one series, so the list follows table order. For
// example, Light gives nine items, 12Л through 30Л. A new list is built on every call.
QStringList channelSizes(ChannelSeries series)
{
    QStringList sizes;
    for (const Row& row : kRows) {
        if (row.series == series)
            sizes << QString::fromUtf16(row.designation);
    }
    return sizes;
}

// Only Sloped and Special count as sloped. Parallel, Economical and Light give false, and the
// window then shows the parallel sketch instead.
bool hasSlopedFlanges(ChannelSeries series)
{
    return series == ChannelSeries::Sloped || series == ChannelSeries::Special;
}

// Exact, case-sensitive text comparison. For example, "10У" gives h 100, b 46, s 4.5, t "7,6", R1
// "R7 max", r "R3 max" and 8.59 kg/m, while "10у" or "10У " find nothing. The series is not part
// of the key, so a designation typed while another series is chosen still resolves.
std::optional<ChannelSize> channelSize(const QString& designation)
{
    for (const Row& row : kRows) {
        if (designation == QString::fromUtf16(row.designation)) {
            return ChannelSize { row.h, row.b, row.s, QString::fromUtf16(row.t), QString::fromUtf16(row.R1),
                QString::fromUtf16(row.r), row.massPerMetre };
        }
    }
    // Reached for any text that matches no designation in the table, typed or otherwise.
    return std::nullopt;
}
