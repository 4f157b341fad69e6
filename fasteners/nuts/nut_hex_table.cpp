#include "fasteners/nuts/nut_hex_table.h"

#include "common/fixed_row.h"
#include "common/number_text.h"
#include "common/keyed_rows.h"

#include <array>

namespace {

// A size of a table and its row; nullptr where the row is not held.
struct HeldRow {
    const char16_t* key;
    const char16_t* row;
};

// Rows of the hexagon-nut standards, mm, mass in kg per 1000 steel nuts
// (7.85 g/cm3), decimal commas, each field padded with blanks to its width:
// coarse pitch 1-4, fine pitch 5-8, then
//   layout A: S 9-10, e 11-14, da min 15-16, da max 17-20, dw 21-24;
//   layout B: S 9-11, e 12-15, da min 16-18, da max 19-22, dw 23-26;
//   layout C: as B, then c max 27-29, c min 30-33;
// then the nut height m and the mass of 1000 at the columns of the standard
// (kStandards below). The sizes without a row are those whose e, dw, m and
// mass we have no source for. The rows of 15522-70 for 12 to 30 come from a
// public listing of that standard which agrees with every value of its
// other rows held here.
// clang-format off
constexpr HeldRow k2524[] = {
    {u"8", u"1,251   1213,38 8,7510,66,54,07 "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", u"3   2   3640  2729,233,622 102,5"},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", u"4,5 3   6067  4245,456,334 754,7"},
    {u"48", u"5   3   7078,34851,865,838 764,5"},
};
constexpr HeldRow k2526[] = {
    {u"8", u"1,251   1213,38 8,7510,64   2,348  "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", u"3   2   3640  2729,233,613,561,557 "},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3   7078,34851,865,824  473,815"},
};
constexpr HeldRow k5915[] = {
    {u"1,6", u"0,350   3,23,3 1,61,842,9 0,20,1 1,3 0,074 "},
    {u"2", nullptr},
    {u"2,5", nullptr},
    {u"3", nullptr},
    {u"(3,5)", nullptr},
    {u"4", nullptr},
    {u"5", nullptr},
    {u"6", nullptr},
    {u"8", u"1,251    1316,28  8,7511,70,60,156,8 5,548 "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", u"2   1,5  2426,216 17,322  0,80,2 14,837,61 "},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7582,648 51,869,40,80,2538  956,2 "},
};
constexpr HeldRow k5916[] = {
    {u"(1)", u"0,250   3,23,3 1  1,152,9 0,8 0,037 "},
    {u"(1,4)", nullptr},
    {u"1,6", nullptr},
    {u"2", nullptr},
    {u"2,5", nullptr},
    {u"3", nullptr},
    {u"(3,5)", nullptr},
    {u"4", nullptr},
    {u"5", nullptr},
    {u"6", nullptr},
    {u"8", u"1,251    1316,28  8,7511,74   2,667 "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7582,648 51,869,423  558,12"},
};
constexpr HeldRow k5927[] = {
    {u"(1)", u"0,250   3,23,4 1  1,152,9 0,8 0,062 "},
    {u"(1,4)", nullptr},
    {u"1,6", nullptr},
    {u"2", nullptr},
    {u"2,5", nullptr},
    {u"3", nullptr},
    {u"(3,5)", nullptr},
    {u"4", nullptr},
    {u"5", nullptr},
    {u"6", nullptr},
    {u"8", u"1,251    1314,48  8,7511,74   5,548 "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7583,948 51,870,523  956,2 "},
};
constexpr HeldRow k5929[] = {
    {u"(1)", u"0,250   3,23,4 1  1,152,9 0,8 0,049 "},
    {u"(1,4)", u"0,3 0   3,23,4 1,41,612,9 1   0,044 "},
    {u"1,6", u"0,350   3,23,4 1,61,842,9 1   0,043 "},
    {u"2", nullptr},
    {u"2,5", nullptr},
    {u"3", nullptr},
    {u"(3,5)", nullptr},
    {u"4", nullptr},
    {u"5", nullptr},
    {u"6", nullptr},
    {u"8", nullptr},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7583,948 51,870,524  583,66"},
};
constexpr HeldRow k5931[] = {
    {u"8", u"1,251    1314,48  8,7511,7129,65  "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", u"4,5 3    6572,642 45,461  631179  "},
    {u"48", u"5   3    7583,948 51,870,5711780,7"},
};
constexpr HeldRow k15521[] = {
    {u"8", u"1,251    1213,18  8,7510,66,54,07  "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", u"2   1,5  2223,916 17,320,113 24,02 "},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7076,948 51,865,438 764,2 "},
};
constexpr HeldRow k15522[] = {
    {u"8", u"1,251    1213,18  8,7510,64   2,116  "},
    {u"10", nullptr},
    {u"12", u"1,751,25 1718,712 13  15,56   6,257  "},
    {u"(14)", u"2   1,5  1920,914 15,117,27   8,621  "},
    {u"16", u"2   1,5  2223,916 17,320,18   13,414 "},
    {u"(18)", u"2,5 1,5  2426,218 19,422  9   17,222 "},
    {u"20", u"2,5 1,5  2729,620 21,624,810  25,153 "},
    {u"(22)", u"2,5 1,5  3033  22 23,827,711  34,137 "},
    {u"24", u"3   2    3235  24 25,929,512  39,868 "},
    {u"(27)", u"3   2    3639,627 29,233,213,556,85  "},
    {u"30", u"3,5 2    4145,230 32,438  15  87,045 "},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7076,948 51,864,724  448,428"},
};
constexpr HeldRow k15523[] = {
    {u"3", u"0,5 0   5,55,9 3  3,455   0,40,153,60,562"},
    {u"4", nullptr},
    {u"5", nullptr},
    {u"6", nullptr},
    {u"8", u"1,251    1316,28  8,7511,70,60,159,68,285"},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7582,648 51,869,40,80,2558 1451 "},
};
constexpr HeldRow k15525[] = {
    {u"8", u"1,251    1314,28  8,7511,7129,65  "},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", nullptr},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7582,648 51,869,4711780,7"},
};
constexpr HeldRow k15526[] = {
    {u"3", u"0,5 0   5,55,9 3  3,455   3,4  0,542"},
    {u"4", nullptr},
    {u"5", nullptr},
    {u"6", nullptr},
    {u"8", u"1,251    1316,28  8,7511,77,9  6,461"},
    {u"10", nullptr},
    {u"12", nullptr},
    {u"(14)", nullptr},
    {u"16", nullptr},
    {u"(18)", nullptr},
    {u"20", nullptr},
    {u"(22)", nullptr},
    {u"24", nullptr},
    {u"(27)", u"3   2    4145,227 29,238  24,35180,9"},
    {u"30", nullptr},
    {u"36", nullptr},
    {u"42", nullptr},
    {u"48", u"5   3    7582,648 51,869,438,9 988,2"},
};
// clang-format on

// Columns that depend on the size alone: fine pitch, da max, and S in the
// normal and the reduced series (one value below size 8), and the bearing face
// dw below size 8 (0 from size 8 up, where it varies by standard). da min is
// the size.
struct SizeRow {
    const char16_t* key;
    double Pf;
    double daMax;
    double S[2];
    double dw;
};
// clang-format off
constexpr SizeRow kSizeColumns[] = {
    {u"(1)",   0,    1.15, {3.2, 3.2}, 2.9},
    {u"(1,4)", 0,    1.61, {3.2, 3.2}, 2.9},
    {u"1,6",   0,    1.84, {3.2, 3.2}, 2.9},
    {u"2",     0,    2.3,  {4,   4}, 3.6},
    {u"2,5",   0,    2.9,  {5,   5}, 4.5},
    {u"3",     0,    3.45, {5.5, 5.5}, 5},
    {u"(3,5)", 0,    4,    {6,   6}, 5.4},
    {u"4",     0,    4.6,  {7,   7}, 6.3},
    {u"5",     0,    5.75, {8,   8}, 7.2},
    {u"6",     0,    6.75, {10,  10}, 9},
    {u"8",     1,    8.75, {13,  12}, 0},
    {u"10",    1.25, 10.8, {17,  14}, 0},
    {u"12",    1.25, 13,   {19,  17}, 0},
    {u"(14)",  1.5,  15.1, {22,  19}, 0},
    {u"16",    1.5,  17.3, {24,  22}, 0},
    {u"(18)",  1.5,  19.4, {27,  24}, 0},
    {u"20",    1.5,  21.6, {30,  27}, 0},
    {u"(22)",  1.5,  23.8, {32,  30}, 0},
    {u"24",    2,    25.9, {36,  32}, 0},
    {u"(27)",  2,    29.2, {41,  36}, 0},
    {u"30",    2,    32.4, {46,  41}, 0},
    {u"36",    3,    38.9, {55,  50}, 0},
    {u"42",    3,    45.4, {65,  60}, 0},
    {u"48",    3,    51.8, {75,  70}, 0},
};
// clang-format on

struct StandardRow {
    HexNutStandard standard;
    std::span<const HeldRow> rows;
};

using L = HexNutLayout;
// The standards in list order with their layout, row length, the columns of
// m (the mass of 1000 follows to the row's end) and the width across flats
// series. "15523-70" and "15524-70" share one table.
// clang-format off
const StandardRow kStandards[] = {
    {{u"2524-70", u"Гайки шестигранные с уменьшенным размером ''под ключ'' класса точности А", L::A, 32, 25, 27, true}, k2524},
    {{u"2526-70", u"Гайки низкие шестигранные с уменьшенным размером ''под ключ'' класса точности А", L::A, 35, 25, 28, true}, k2526},
    {{u"5915-70", u"Гайки шестигранные класса точности В", L::C, 43, 34, 37, false}, k5915},
    {{u"5916-70", u"Гайки низкие шестигранные класса точности В", L::B, 36, 27, 30, false}, k5916},
    {{u"5927-70", u"Гайки шестигранные класса точности А", L::B, 36, 27, 30, false}, k5927},
    {{u"5929-70", u"Гайки шестигранные низкие класса точности А", L::B, 36, 27, 30, false}, k5929},
    {{u"5931-70", u"Гайки шестигранные особо высокие класса точности А", L::B, 34, 27, 28, false}, k5931},
    {{u"15521-70", u"Гайки шестигранные с уменьшенным размером ''под ключ'' класса точности В", L::B, 35, 27, 29, true}, k15521},
    {{u"15522-70", u"Гайки низкие шестигранные с уменьшенным размером ''под ключ'' класса точности В", L::B, 37, 27, 30, true}, k15522},
    {{u"15523-70", u"Гайки высокие шестигранные класса точности В", L::C, 41, 34, 36, false}, k15523},
    {{u"15524-70", u"Гайки высокие шестигранные класса точности А", L::C, 41, 34, 36, false}, k15523},
    {{u"15525-70", u"Гайки шестигранные особо высокие класса точности В", L::B, 34, 27, 28, false}, k15525},
    {{u"15526-70", u"Гайки шестигранные класса точности С", L::B, 36, 27, 31, false}, k15526},
};
// clang-format on

const StandardRow* standardAt(int index)
{
    if (index < 0 || index >= int(std::size(kStandards)))
        return nullptr;
    return &kStandards[index];
}

const HeldRow* heldRow(const StandardRow& standard, const QString& key)
{
    for (const HeldRow& held : standard.rows) {
        if (key == QStringView(held.key))
            return &held;
    }
    return nullptr;
}

// First column of each field before m: coarse pitch, Pf, S, e, da min,
// da max, dw, c max, c min. A field ends where the next one present starts,
// the last one where the standard's m starts.
using Columns = std::array<int, 9>;
constexpr int kNoField = 0;
Columns columnsOf(HexNutLayout layout)
{
    switch (layout) {
    case L::A:
        return { 1, 5, 9, 11, 15, 17, 21, kNoField, kNoField };
    case L::B:
        return { 1, 5, 9, 12, 16, 19, 23, kNoField, kNoField };
    case L::C:
        break;
    }
    return { 1, 5, 9, 12, 16, 19, 23, 27, 30 };
}

} // namespace

std::span<const HexNutStandard> hexNutStandards()
{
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
        if (text == QStringView(kStandards[i].standard.text))
            return i;
    }
    return -1;
}

QStringList hexNutKeys(int standard)
{
    QStringList keys;
    if (const StandardRow* found = standardAt(standard)) {
        for (const HeldRow& held : found->rows)
            keys << QString::fromUtf16(held.key);
    }
    return keys;
}

QString hexNutRow(int standard, const QString& key)
{
    const StandardRow* found = standardAt(standard);
    const HeldRow* held = found ? heldRow(*found, key) : nullptr;
    return held && held->row ? QString::fromUtf16(held->row) : QString();
}

std::optional<HexNutFields> cutHexNutRow(const HexNutStandard& standard, const QString& row)
{
    const Columns columns = columnsOf(standard.layout);
    std::array<std::optional<double>, 9> values;
    int next = standard.mFirst;
    for (int i = 8; i >= 0; --i) {
        if (columns[i] == kNoField)
            continue;
        values[i] = readColumns(row, columns[i], next - 1);
        if (!values[i])
            return std::nullopt;
        next = columns[i];
    }
    const std::optional<double> m = readColumns(row, standard.mFirst, standard.mLast);
    const std::optional<double> mass = readColumns(row, standard.mLast + 1, standard.rowLength);
    if (!m || !mass)
        return std::nullopt;
    return HexNutFields { *values[0], *values[1], *values[2], *values[3], *values[4], *values[5], *values[6], values[7],
        values[8], *m, *mass };
}

std::optional<HexNutSizeColumns> hexNutSizeColumns(int standard, const QString& key)
{
    const StandardRow* found = standardAt(standard);
    if (!found || !heldRow(*found, key))
        return std::nullopt;
    const SizeRow* size = findKeyed(kSizeColumns, &SizeRow::key, key);
    const std::optional<double> d = nutSizeDiameter(key);
    if (!size || !d)
        return std::nullopt;
    const std::optional<double> dw = size->dw > 0 ? std::optional(size->dw) : std::nullopt;
    return HexNutSizeColumns { *d, size->Pf, *d, size->daMax, size->S[found->standard.reducedFlats ? 1 : 0], dw };
}

std::optional<double> nutSizeDiameter(const QString& key)
{
    QStringView text(key);
    text = text.trimmed();
    if (text.size() > 2 && text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2);
    return parseTableNumber(text.toString());
}
