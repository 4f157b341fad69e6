#include "rolled/sections/ibeam_table.h"

#include "common/fixed_row.h"

namespace {

// GOST 8239-89, hot-rolled steel I-beams. Rows of 19 characters in mm with
// decimal commas: h 1-3, b 4-6, s 7-9, t 10-13, R 14-16, r 17-19.
// Beam 24 has R 10,5, one character too wide for its columns, so it is held
// as typed sizes below instead of a row.
struct HeldRow {
    const char16_t* number;
    const char16_t* row;
};

// clang-format off
constexpr HeldRow kIbeamRows[] = {
    {u"10", u"10055 4,57,2 7  2,5"},
    {u"12", u"12064 4,87,3 7,53  "},
    {u"14", u"14073 4,97,5 8  3  "},
    {u"16", u"16081 5  7,8 8,53,5"},
    {u"18", u"18090 5,18,1 9  3,5"},
    {u"20", u"2001005,28,4 9,54  "},
    {u"22", u"2201105,48,7 10 4  "},
    {u"24", nullptr},
    {u"27", u"2701256  9,8 11 4,5"},
    {u"30", u"3001356,510,212 5  "},
    {u"33", u"3301407  11,213 5  "},
    {u"36", u"3601457,512,314 6  "},
    {u"40", u"4001558,313  15 6  "},
    {u"45", u"4501609  14,216 7  "},
    {u"50", u"50017010 15,217 7  "},
    {u"55", u"55018011 16,518 7  "},
    {u"60", u"60019012 17,820 8  "},
};
// clang-format on

constexpr IBeamSize kBeam24 = { 240, 115, 5.6, 9.5, 10.5, 4 };

const HeldRow* find(const QString& number)
{
    for (const HeldRow& held : kIbeamRows) {
        if (number == QString::fromUtf16(held.number))
            return &held;
    }
    return nullptr;
}

} // namespace

const QStringList& ibeamNumbers()
{
    static const QStringList numbers = [] {
        QStringList list;
        for (const HeldRow& held : kIbeamRows)
            list << QString::fromUtf16(held.number);
        return list;
    }();
    return numbers;
}

QString ibeamRow(const QString& number)
{
    const HeldRow* held = find(number);
    return held && held->row ? QString::fromUtf16(held->row) : QString();
}

std::optional<IBeamSize> ibeamSize(const QString& number)
{
    const HeldRow* held = find(number);
    if (!held)
        return std::nullopt;
    if (!held->row)
        return kBeam24;
    const QString row = QString::fromUtf16(held->row);
    const auto h = readColumns(row, 1, 3);
    const auto b = readColumns(row, 4, 6);
    const auto s = readColumns(row, 7, 9);
    const auto t = readColumns(row, 10, 13);
    const auto R = readColumns(row, 14, 16);
    const auto r = readColumns(row, 17, 19);
    if (!h || !b || !s || !t || !R || !r)
        return std::nullopt;
    return IBeamSize { *h, *b, *s, *t, *R, *r };
}
