#include "rolled/sections/ibeam_table.h"

#include "common/keyed_rows.h"

namespace {

// GOST 8239-89, hot-rolled steel I-beams, mm: the beam's number, height h,
// flange width b, web thickness s, mean flange thickness t, inner fillet R,
// rounding of the flange tip r.
struct IBeamRow {
    const char16_t* number;
    IBeamSize size;
};

// clang-format off
constexpr IBeamRow kIbeamRows[] = {
    { u"10", 100, 55,  4.5, 7.2,  7,    2.5 },
    { u"12", 120, 64,  4.8, 7.3,  7.5,  3 },
    { u"14", 140, 73,  4.9, 7.5,  8,    3 },
    { u"16", 160, 81,  5,   7.8,  8.5,  3.5 },
    { u"18", 180, 90,  5.1, 8.1,  9,    3.5 },
    { u"20", 200, 100, 5.2, 8.4,  9.5,  4 },
    { u"22", 220, 110, 5.4, 8.7,  10,   4 },
    { u"24", 240, 115, 5.6, 9.5,  10.5, 4 },
    { u"27", 270, 125, 6,   9.8,  11,   4.5 },
    { u"30", 300, 135, 6.5, 10.2, 12,   5 },
    { u"33", 330, 140, 7,   11.2, 13,   5 },
    { u"36", 360, 145, 7.5, 12.3, 14,   6 },
    { u"40", 400, 155, 8.3, 13,   15,   6 },
    { u"45", 450, 160, 9,   14.2, 16,   7 },
    { u"50", 500, 170, 10,  15.2, 17,   7 },
    { u"55", 550, 180, 11,  16.5, 18,   7 },
    { u"60", 600, 190, 12,  17.8, 20,   8 },
};
// clang-format on

} // namespace

const QStringList& ibeamNumbers()
{
    static const QStringList numbers = keysOf(kIbeamRows, &IBeamRow::number);
    return numbers;
}

std::optional<IBeamSize> ibeamSize(const QString& number)
{
    const IBeamRow* row = findKeyed(kIbeamRows, &IBeamRow::number, number);
    return row ? std::optional(row->size) : std::nullopt;
}
