/*
 * Holds the hexagon-nut tables and answers lookups on them by standard and size key. Each entry of
 * kStandards pairs its list entry with a span of HeldRow, one for each size the standard offers,
 * with fields only where the row is held. kSizeColumns adds the columns that follow from the size
 * alone. hexNutFields gives a held row's numbers, while hexNutSizeColumns gives the size-only
 * columns for any size the table lists, held or not, so nut_hex.cpp can still caption such a size.
 * Keys are compared as exact text, so a table key and its kSizeColumns key must be written alike,
 * brackets and decimal commas included.
 */
#include "fasteners/nuts/nut_hex_table.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"

#include <array>

namespace {

// A size of a table and its fields; none where the row is not held.
struct HeldRow {
    // The size text as the diameter list shows it; every lookup compares it exactly with the
    // chosen text.
    const char16_t* key;
    std::optional<HexNutFields> fields = std::nullopt; // none: the size has no row
};
using F = HexNutFields;

// Rows of the hexagon-nut standards, mm, mass in kg per 1000 steel nuts
// (7.85 g/cm3): coarse pitch, fine pitch ({} below size 8), S, e, da min, da max, dw, then
// c max and c min in layout C ({} in the others), the nut height m and the
// mass of 1000. The sizes without a row are those whose e, dw, m and mass
// we have no source for. The rows of 15522-70 for 12 to 30 come from a
// public listing of that standard which agrees with every value of its
// other rows held here.
// clang-format off
constexpr HeldRow k2524[] = {
    {u"8", F{1.25, 1, 12, 13.3, 8, 8.75, 10.6, {}, {}, 6.5, 4.07}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)", F{3, 2, 36, 40, 27, 29.2, 33.6, {}, {}, 22, 102.5}},
    {u"30"},
    {u"36"},
    {u"42", F{4.5, 3, 60, 67, 42, 45.4, 56.3, {}, {}, 34, 754.7}},
    {u"48", F{5, 3, 70, 78.3, 48, 51.8, 65.8, {}, {}, 38, 764.5}},
};
// Same keys as k2524, and the same S, e, da and dw in its held rows at 8, (27) and 48; only the
// height and the mass differ.
constexpr HeldRow k2526[] = {
    {u"8", F{1.25, 1, 12, 13.3, 8, 8.75, 10.6, {}, {}, 4, 2.348}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)", F{3, 2, 36, 40, 27, 29.2, 33.6, {}, {}, 13.5, 61.557}},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 70, 78.3, 48, 51.8, 65.8, {}, {}, 24, 473.815}},
};
// This table and k15523 are the only ones here that fill c max and c min, which computeHexNut
// reads for the washer-face height. Rows below size 8 carry no fine pitch.
constexpr HeldRow k5915[] = {
    {u"1,6", F{0.35, {}, 3.2, 3.3, 1.6, 1.84, 2.9, 0.2, 0.1, 1.3, 0.074}},
    {u"2"},
    {u"2,5"},
    {u"3"},
    {u"(3,5)"},
    {u"4"},
    {u"5"},
    {u"6"},
    {u"8", F{1.25, 1, 13, 16.2, 8, 8.75, 11.7, 0.6, 0.15, 6.8, 5.548}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16", F{2, 1.5, 24, 26.2, 16, 17.3, 22, 0.8, 0.2, 14.8, 37.61}},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 82.6, 48, 51.8, 69.4, 0.8, 0.25, 38, 956.2}},
};
// Every key of these tables also appears in kSizeColumns; a key missing there would leave
// hexNutSizeColumns empty even for a listed size.
constexpr HeldRow k5916[] = {
    {u"(1)", F{0.25, {}, 3.2, 3.3, 1, 1.15, 2.9, {}, {}, 0.8, 0.037}},
    {u"(1,4)"},
    {u"1,6"},
    {u"2"},
    {u"2,5"},
    {u"3"},
    {u"(3,5)"},
    {u"4"},
    {u"5"},
    {u"6"},
    {u"8", F{1.25, 1, 13, 16.2, 8, 8.75, 11.7, {}, {}, 4, 2.667}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 82.6, 48, 51.8, 69.4, {}, {}, 23, 558.12}},
};
constexpr HeldRow k5927[] = {
    {u"(1)", F{0.25, {}, 3.2, 3.4, 1, 1.15, 2.9, {}, {}, 0.8, 0.062}},
    {u"(1,4)"},
    {u"1,6"},
    {u"2"},
    {u"2,5"},
    {u"3"},
    {u"(3,5)"},
    {u"4"},
    {u"5"},
    {u"6"},
    {u"8", F{1.25, 1, 13, 14.4, 8, 8.75, 11.7, {}, {}, 4, 5.548}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 83.9, 48, 51.8, 70.5, {}, {}, 23, 956.2}},
};
// Its three held rows below size 8 each have dw 2.9, the same value kSizeColumns gives for those
// sizes.
constexpr HeldRow k5929[] = {
    {u"(1)", F{0.25, {}, 3.2, 3.4, 1, 1.15, 2.9, {}, {}, 0.8, 0.049}},
    {u"(1,4)", F{0.3, {}, 3.2, 3.4, 1.4, 1.61, 2.9, {}, {}, 1, 0.044}},
    {u"1,6", F{0.35, {}, 3.2, 3.4, 1.6, 1.84, 2.9, {}, {}, 1, 0.043}},
    {u"2"},
    {u"2,5"},
    {u"3"},
    {u"(3,5)"},
    {u"4"},
    {u"5"},
    {u"6"},
    {u"8"},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 83.9, 48, 51.8, 70.5, {}, {}, 24, 583.66}},
};
// Its held rows at 8 and 48 match k5927's S, e and dw; only m and the mass differ.
constexpr HeldRow k5931[] = {
    {u"8", F{1.25, 1, 13, 14.4, 8, 8.75, 11.7, {}, {}, 12, 9.65}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42", F{4.5, 3, 65, 72.6, 42, 45.4, 61, {}, {}, 63, 1179}},
    {u"48", F{5, 3, 75, 83.9, 48, 51.8, 70.5, {}, {}, 71, 1780.7}},
};
constexpr HeldRow k15521[] = {
    {u"8", F{1.25, 1, 12, 13.1, 8, 8.75, 10.6, {}, {}, 6.5, 4.07}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16", F{2, 1.5, 22, 23.9, 16, 17.3, 20.1, {}, {}, 13, 24.02}},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 70, 76.9, 48, 51.8, 65.4, {}, {}, 38, 764.2}},
};
// Every size from 12 to 30 is held here, so only 10, 36 and 42 fall back to the size-only columns.
constexpr HeldRow k15522[] = {
    {u"8", F{1.25, 1, 12, 13.1, 8, 8.75, 10.6, {}, {}, 4, 2.116}},
    {u"10"},
    {u"12", F{1.75, 1.25, 17, 18.7, 12, 13, 15.5, {}, {}, 6, 6.257}},
    {u"(14)", F{2, 1.5, 19, 20.9, 14, 15.1, 17.2, {}, {}, 7, 8.621}},
    {u"16", F{2, 1.5, 22, 23.9, 16, 17.3, 20.1, {}, {}, 8, 13.414}},
    {u"(18)", F{2.5, 1.5, 24, 26.2, 18, 19.4, 22, {}, {}, 9, 17.222}},
    {u"20", F{2.5, 1.5, 27, 29.6, 20, 21.6, 24.8, {}, {}, 10, 25.153}},
    {u"(22)", F{2.5, 1.5, 30, 33, 22, 23.8, 27.7, {}, {}, 11, 34.137}},
    {u"24", F{3, 2, 32, 35, 24, 25.9, 29.5, {}, {}, 12, 39.868}},
    {u"(27)", F{3, 2, 36, 39.6, 27, 29.2, 33.2, {}, {}, 13.5, 56.85}},
    {u"30", F{3.5, 2, 41, 45.2, 30, 32.4, 38, {}, {}, 15, 87.045}},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 70, 76.9, 48, 51.8, 64.7, {}, {}, 24, 448.428}},
};
// Serves both "15523-70" and "15524-70" through kStandards, so an edit here changes the labels and
// masses of both standards.
constexpr HeldRow k15523[] = {
    {u"3", F{0.5, {}, 5.5, 5.9, 3, 3.45, 5, 0.4, 0.15, 3.6, 0.562}},
    {u"4"},
    {u"5"},
    {u"6"},
    {u"8", F{1.25, 1, 13, 16.2, 8, 8.75, 11.7, 0.6, 0.15, 9.6, 8.285}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 82.6, 48, 51.8, 69.4, 0.8, 0.25, 58, 1451}},
};
// Its held rows at 8 and 48 carry the same m and mass as k5931's, with a different e.
constexpr HeldRow k15525[] = {
    {u"8", F{1.25, 1, 13, 14.2, 8, 8.75, 11.7, {}, {}, 12, 9.65}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)"},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 82.6, 48, 51.8, 69.4, {}, {}, 71, 1780.7}},
};
// For execution 3, computeHexNut derives the washer face from this table's S and the bearing-face
// minimum from its m, so these columns feed more labels here than in other tables.
constexpr HeldRow k15526[] = {
    {u"3", F{0.5, {}, 5.5, 5.9, 3, 3.45, 5, {}, {}, 3.4, 0.542}},
    {u"4"},
    {u"5"},
    {u"6"},
    {u"8", F{1.25, 1, 13, 16.2, 8, 8.75, 11.7, {}, {}, 7.9, 6.461}},
    {u"10"},
    {u"12"},
    {u"(14)"},
    {u"16"},
    {u"(18)"},
    {u"20"},
    {u"(22)"},
    {u"24"},
    {u"(27)", F{3, 2, 41, 45.2, 27, 29.2, 38, {}, {}, 24.35, 180.9}},
    {u"30"},
    {u"36"},
    {u"42"},
    {u"48", F{5, 3, 75, 82.6, 48, 51.8, 69.4, {}, {}, 38.9, 988.2}},
};
// clang-format on

// Columns that depend on the size alone: fine pitch (none below size 8), da
// max, and S in the normal and the reduced series (one value below size 8),
// and the bearing face dw below size 8 (none from size 8 up, where it varies
// by standard). da min is the size.
struct SizeRow {
    const char16_t* key;
    std::optional<double> Pf;
    double daMax;
    // [0] is the normal series and [1] the reduced one. hexNutSizeColumns picks by the standard's
    // reducedFlats: size "10" gives 17 for "5915-70" and 14 for "2524-70".
    double S[2];
    // Set only below size 8. From size 8 up it is none, so computeHexNut shows no bearing face for
    // a size without a held row.
    std::optional<double> dw;
};
// clang-format off
constexpr SizeRow kSizeColumns[] = {
    {u"(1)",   {},   1.15, {3.2, 3.2}, 2.9},
    {u"(1,4)", {},   1.61, {3.2, 3.2}, 2.9},
    {u"1,6",   {},   1.84, {3.2, 3.2}, 2.9},
    {u"2",     {},   2.3,  {4,   4}, 3.6},
    {u"2,5",   {},   2.9,  {5,   5}, 4.5},
    {u"3",     {},   3.45, {5.5, 5.5}, 5},
    {u"(3,5)", {},   4,    {6,   6}, 5.4},
    {u"4",     {},   4.6,  {7,   7}, 6.3},
    {u"5",     {},   5.75, {8,   8}, 7.2},
    {u"6",     {},   6.75, {10,  10}, 9},
    {u"8",     1,    8.75, {13,  12}, {}},
    {u"10",    1.25, 10.8, {17,  14}, {}},
    {u"12",    1.25, 13,   {19,  17}, {}},
    {u"(14)",  1.5,  15.1, {22,  19}, {}},
    {u"16",    1.5,  17.3, {24,  22}, {}},
    {u"(18)",  1.5,  19.4, {27,  24}, {}},
    {u"20",    1.5,  21.6, {30,  27}, {}},
    {u"(22)",  1.5,  23.8, {32,  30}, {}},
    {u"24",    2,    25.9, {36,  32}, {}},
    {u"(27)",  2,    29.2, {41,  36}, {}},
    {u"30",    2,    32.4, {46,  41}, {}},
    {u"36",    3,    38.9, {55,  50}, {}},
    {u"42",    3,    45.4, {65,  60}, {}},
    {u"48",    3,    51.8, {75,  70}, {}},
};
// clang-format on

struct StandardRow {
    HexNutStandard standard;
    std::span<const HeldRow> rows;
};

using L = HexNutLayout;
// The standards in list order with their layout and the width across flats
// series. "15523-70" and "15524-70" share one table.
// clang-format off
const StandardRow kStandards[] = {
    {{NutStandard::Hex2524, u"2524-70", u"Гайки шестигранные с уменьшенным размером ''под ключ'' класса точности А", L::A, true}, k2524},
    {{NutStandard::Hex2526, u"2526-70", u"Гайки низкие шестигранные с уменьшенным размером ''под ключ'' класса точности А", L::A, true}, k2526},
    {{NutStandard::Hex5915, u"5915-70", u"Гайки шестигранные класса точности В", L::C, false}, k5915},
    {{NutStandard::Hex5916, u"5916-70", u"Гайки низкие шестигранные класса точности В", L::B, false}, k5916},
    {{NutStandard::Hex5927, u"5927-70", u"Гайки шестигранные класса точности А", L::B, false}, k5927},
    {{NutStandard::Hex5929, u"5929-70", u"Гайки шестигранные низкие класса точности А", L::B, false}, k5929},
    {{NutStandard::Hex5931, u"5931-70", u"Гайки шестигранные особо высокие класса точности А", L::B, false}, k5931},
    {{NutStandard::Hex15521, u"15521-70", u"Гайки шестигранные с уменьшенным размером ''под ключ'' класса точности В", L::B, true}, k15521},
    {{NutStandard::Hex15522, u"15522-70", u"Гайки низкие шестигранные с уменьшенным размером ''под ключ'' класса точности В", L::B, true}, k15522},
    {{NutStandard::Hex15523, u"15523-70", u"Гайки высокие шестигранные класса точности В", L::C, false}, k15523},
    {{NutStandard::Hex15524, u"15524-70", u"Гайки высокие шестигранные класса точности А", L::C, false}, k15523},
    {{NutStandard::Hex15525, u"15525-70", u"Гайки шестигранные особо высокие класса точности В", L::B, false}, k15525},
    {{NutStandard::Hex15526, u"15526-70", u"Гайки шестигранные класса точности С", L::B, false}, k15526},
};
// clang-format on

// The table of a hexagon-nut standard; none for a slotted nut's.
const StandardRow* standardAt(NutStandard standard)
{
    // Linear search in list order. Each enum appears once in kStandards, so the first match is the
    // only one.
    for (const StandardRow& row : kStandards) {
        if (row.standard.standard == standard)
            return &row;
    }
    return nullptr;
}

// Returns the row whose key equals the text; callers treat a null result as a size the table does
// not list. A size that is listed but not held still gives a row, with empty fields.
const HeldRow* heldRow(const StandardRow& standard, const QString& key)
{
    return findKeyed(standard.rows, &HeldRow::key, key);
}

} // namespace

std::span<const HexNutStandard> hexNutStandards()
{
    // Built once on the first call, in kStandards order. Index i of the span is therefore list
    // position i, and the span refers to static storage that outlives every caller.
    static const std::array<HexNutStandard, std::size(kStandards)> list = [] {
        std::array<HexNutStandard, std::size(kStandards)> standards {};
        for (std::size_t i = 0; i < std::size(kStandards); ++i)
            standards[i] = kStandards[i].standard;
        return standards;
    }();
    return list;
}

int hexNutStandardIndex(const QString& text)
{
    for (int i = 0; i < int(std::size(kStandards)); ++i) {
        // Exact, case-sensitive comparison. A text with stray spaces gives -1, which computeHexNut
        // turns into NoStandard.
        if (text == QStringView(kStandards[i].standard.text))
            return i;
    }
    return -1;
}

QStringList hexNutKeys(NutStandard standard)
{
    QStringList keys;
    if (const StandardRow* found = standardAt(standard)) {
        // Keys of unheld rows are included, so the size list offers every size of the standard;
        // two standards sharing a table get the same keys.
        for (const HeldRow& held : found->rows)
            keys << QString::fromUtf16(held.key);
    }
    return keys;
}

std::optional<HexNutFields> hexNutFields(NutStandard standard, const QString& key)
{
    const StandardRow* found = standardAt(standard);
    const HeldRow* held = found ? heldRow(*found, key) : nullptr;
    // There are three ways to get none: a standard with no table here, a key not in the table, or
    // a key whose row holds no fields.
    return held ? held->fields : std::nullopt;
}

std::optional<HexNutSizeColumns> hexNutSizeColumns(NutStandard standard, const QString& key)
{
    const StandardRow* found = standardAt(standard);
    // The size must be one of the standard's own keys, held or not. A key that only kSizeColumns
    // knows, such as "(1)" for "5915-70", gives none.
    if (!found || !heldRow(*found, key))
        return std::nullopt;
    const SizeRow* size = findKeyed(kSizeColumns, &SizeRow::key, key);
    const std::optional<double> d = nutSizeDiameter(key);
    if (!size || !d)
        return std::nullopt;
    // daMin is the nominal diameter itself. For example, "(14)" in "15521-70" gives d 14, Pf 1.5,
    // daMin 14, daMax 15.1, S 19 from the reduced series, and no dw.
    return HexNutSizeColumns { *d, size->Pf, *d, size->daMax, size->S[found->standard.reducedFlats ? 1 : 0], size->dw };
}

std::optional<double> nutSizeDiameter(const QString& key)
{
    QStringView text(key);
    text = text.trimmed();
    // Only an outer pair of brackets around at least one character is dropped: "(14)" becomes
    // "14", while "()" stays as it is.
    if (text.size() > 2 && text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2);
    return parseTableNumber(text.toString());
}
