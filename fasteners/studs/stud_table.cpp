#include "fasteners/studs/stud_table.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/keyed_rows.h"
#include "fasteners/metiz.h"

#include <cmath>
#include <iterator>

namespace {

using Cell = std::optional<double>;
constexpr Cell kDash = std::nullopt;

// Screw-in end b1 is tabulated in five columns by the length of the end:
// 1d, 1,25d, 1,6d, 2d and 2,5d. Through studs have none.
constexpr int kNoScrewIn = -1;

struct StandardRow {
    const char16_t* standard;
    const char16_t* kind;
    int b1Column;
};
// Stud standards, GOST 22032-76 to 22043-76, with the kind of stud each
// stands for (Latin d and B; Cyrillic final А of the odd screw-in standards,
// Latin A of 22043-76).
const StandardRow kStandards[] = {
    {u"22032-76", u"Шпильки с ввинчиваемым концом длиной 1d. Класс точности B", 0},
    {u"22033-76", u"Шпильки с ввинчиваемым концом длиной 1d. Класс точности А", 0},
    {u"22034-76", u"Шпильки с ввинчиваемым концом длиной 1,25d. Класс точности B", 1},
    {u"22035-76", u"Шпильки с ввинчиваемым концом длиной 1,25d. Класс точности А", 1},
    {u"22036-76", u"Шпильки с ввинчиваемым концом длиной 1,6d. Класс точности B", 2},
    {u"22037-76", u"Шпильки с ввинчиваемым концом длиной 1,6d. Класс точности А", 2},
    {u"22038-76", u"Шпильки с ввинчиваемым концом длиной 2d. Класс точности B", 3},
    {u"22039-76", u"Шпильки с ввинчиваемым концом длиной 2d. Класс точности А", 3},
    {u"22040-76", u"Шпильки с ввинчиваемым концом длиной 2,5d. Класс точности B", 4},
    {u"22041-76", u"Шпильки с ввинчиваемым концом длиной 2,5d. Класс точности А", 4},
    {u"22042-76", u"Шпильки для деталей с гладкими отверстиями. Класс точности B", kNoScrewIn},
    {u"22043-76", u"Шпильки для деталей с гладкими отверстиями. Класс точности A", kNoScrewIn},
};

// Screw-in end length b1, mm, by nominal diameter d; columns 1d, 1,25d,
// 1,6d, 2d, 2,5d as above.
struct ScrewInRow {
    double d;
    double b1[5];
};
// clang-format off
constexpr ScrewInRow kScrewIn[] = {
    //  d     1d   1,25d 1,6d  2d    2,5d
    {2,   {3,   3,    3.2,  4,    5}},
    {2.5, {3,   4,    4,    5,    6}},
    {3,   {3,   4,    5,    6,    7.5}},
    {4,   {4,   5,    6.5,  8,    10}},
    {5,   {5,   6.5,  8,    10,   12}},
    {6,   {6,   7.5,  10,   12,   16}},
    {8,   {8,   10,   14,   16,   20}},
    {10,  {10,  12,   16,   20,   25}},
    {12,  {12,  15,   20,   24,   30}},
    {14,  {14,  18,   22,   28,   35}},
    {16,  {16,  20,   25,   32,   40}},
    {18,  {18,  22,   28,   36,   45}},
    {20,  {20,  25,   32,   40,   50}},
    {22,  {22,  28,   35,   44,   55}},
    {24,  {24,  30,   38,   48,   60}},
    {27,  {27,  35,   42,   54,   68}},
    {30,  {30,  38,   48,   60,   75}},
    {36,  {36,  45,   56,   72,   88}},
    {42,  {42,  52,   68,   84,   105}},
    {48,  {48,  60,   76,   95,   120}},
};
// clang-format on

// Which pitch list offers a size; three fine sizes are held but offered by
// none.
enum class Offer { Coarse, Fine, Held };

// Record fields after the pitch A, as whole millimetres, and the width each
// takes in the fixed-width text (right-aligned, blank-padded), closed by its
// letter; the last field (the tail) has none.
constexpr int kThroughWidths[] = {3, 3, 3, 3, 3, 3, 2, 3}; // B C D E F G H tail
constexpr char16_t kThroughLetters[] = u"BCDEFGH";
constexpr int kScrewInWidths[] = {2, 3, 3, 3, 3, 3, 3, 3, 3}; // B C D E F G H J tail
constexpr char16_t kScrewInLetters[] = u"BCDEFGHJ";

struct SizeRow {
    const char16_t* size;
    Offer offer;
    double d;
    double pitch; // A
    Cell shank; // execution 2
    int through[std::size(kThroughWidths)];
    int screwIn[std::size(kScrewInWidths)];
};
// Stud sizes of GOST 22032-76 to 22043-76: size as listed, nominal diameter
// d, pitch P (field A), reduced shank of execution 2, then the record fields
// of layout A..H (studs for smooth holes: B C D E F G H tail) and of layout
// A..J (screw-in studs: B C D E F G H J tail), mm. The shank of the three
// fine sizes no list offers is not tabulated.
// clang-format off
constexpr SizeRow kSizes[] = {
    {u"M2", Offer::Coarse, 2, 0.4, 1.7, { 10,  40,  22, 120, 200,  10,  18,  31}, { 10,  80,  10,  80,  80,  80,  10,  10,  10}},
    {u"M2,5", Offer::Coarse, 2.5, 0.45, 2.2, { 10,  50,  25, 120, 200,  11,  18,  31}, { 10, 160,  12, 120, 160, 160,  11,  17,  17}},
    {u"M3", Offer::Coarse, 3, 0.5, 2.6, { 10, 300,  28, 120, 200,  12,  18,  31}, { 10, 160,  14, 120, 160, 160,  12,  18,  18}},
    {u"M4", Offer::Coarse, 4, 0.7, 3.5, { 12, 300,  32, 120, 200,  14,  20,  33}, { 14, 160,  16, 120, 120, 120,  14,  14,  14}},
    {u"M5", Offer::Coarse, 5, 0.8, 4.4, { 14, 300,  38, 120, 200,  16,  22,  35}, { 16, 160,  18, 120, 120, 120,  16,  16,  16}},
    {u"M6", Offer::Coarse, 6, 1, 5.3, { 14, 300,  42, 120, 200,  18,  24,  37}, { 16, 160,  22, 120, 120, 120,  18,  18,  18}},
    {u"M8", Offer::Coarse, 8, 1.25, 7.1, { 20, 300,  50, 120, 200,  22,  28,  41}, { 16, 200,  25, 120, 200, 200,  22,  28,  28}},
    {u"M10", Offer::Coarse, 10, 1.5, 8.9, { 30, 300,  60, 120, 200,  26,  32,  45}, { 16, 200,  32, 120, 200, 200,  26,  32,  32}},
    {u"M12", Offer::Coarse, 12, 1.75, 10.8, { 40, 360,  70, 120, 200,  30,  36,  49}, { 25, 220,  35, 120, 200, 220,  30,  36,  49}},
    {u"M14", Offer::Coarse, 14, 2, 12.6, { 55, 360,  85, 120, 200,  34,  40,  53}, { 25, 220,  42, 120, 200, 220,  34,  40,  53}},
    {u"M16", Offer::Coarse, 16, 2, 14.6, { 55, 500,  90, 120, 200,  38,  44,  57}, { 35, 220,  45, 120, 200, 220,  38,  44,  57}},
    {u"M18", Offer::Coarse, 18, 2.5, 16.3, { 70, 500,  95, 120, 200,  42,  48,  61}, { 35, 220,  50, 120, 200, 220,  42,  48,  61}},
    {u"M20", Offer::Coarse, 20, 2.5, 18.3, { 80, 500, 105, 120, 200,  46,  52,  65}, { 40, 240,  55, 120, 200, 220,  46,  52,  65}},
    {u"M22", Offer::Coarse, 22, 2.5, 20.3, {120, 500, 105, 120, 200,  50,  56,  69}, { 45, 240,  60, 120, 200, 220,  50,  56,  69}},
    {u"M24", Offer::Coarse, 24, 3, 22, {130, 500, 105, 120, 200,  50,  60,  73}, { 45, 240,  65, 120, 200, 220,  54,  60,  73}},
    {u"M27", Offer::Coarse, 27, 3, 25, {150, 500, 105, 120, 200,  50,  60,  79}, { 55, 260,  70, 120, 200, 220,  60,  66,  79}},
    {u"M30", Offer::Coarse, 30, 3.5, 27.6, {170, 500, 105, 120, 200,  50,  60,  85}, { 60, 260,  80, 120, 200, 220,  66,  72,  85}},
    {u"M36", Offer::Coarse, 36, 4, 33.3, {190, 500, 105, 120, 200,  50,  60,  97}, { 70, 300,  90, 120, 200, 220,  78,  84,  97}},
    {u"M42", Offer::Coarse, 42, 4.5, 38.9, {240, 500, 105, 120, 200,  50,  60, 109}, { 80, 300, 105, 120, 200, 220,  90,  96, 109}},
    {u"M48", Offer::Coarse, 48, 5, 44.6, {260, 500, 105, 120, 200,  50,  60, 121}, { 80, 300, 120, 200, 200, 220, 108, 108, 121}},
    {u"M8x1", Offer::Fine, 8, 1, 7.3, { 20, 300,  50, 120, 200,  22,  28,  41}, { 16, 200,  25, 120, 200, 200,  22,  28,  28}},
    {u"M10x1,25", Offer::Fine, 10, 1.25, 9.1, { 30, 300,  60, 120, 200,  26,  32,  45}, { 16, 200,  32, 120, 200, 200,  26,  32,  32}},
    {u"M12x1,25", Offer::Fine, 12, 1.25, 11.1, { 40, 360,  70, 120, 200,  30,  36,  49}, { 25, 220,  35, 120, 200, 220,  30,  36,  49}},
    {u"M14x1,5", Offer::Held, 14, 1.5, kDash, { 55, 360,  85, 120, 200,  34,  40,  53}, { 25, 220,  42, 120, 200, 220,  34,  40,  53}},
    {u"M16x1,5", Offer::Fine, 16, 1.5, 14.9, { 55, 500,  90, 120, 200,  38,  44,  57}, { 35, 220,  45, 120, 200, 220,  38,  44,  57}},
    {u"M18x1,5", Offer::Held, 18, 1.5, kDash, { 70, 500,  95, 120, 200,  42,  48,  61}, { 35, 220,  50, 120, 200, 220,  42,  48,  61}},
    {u"M20x1,5", Offer::Fine, 20, 1.5, 18.9, { 80, 500, 105, 120, 200,  46,  52,  65}, { 40, 240,  55, 120, 200, 220,  46,  52,  65}},
    {u"M22x1,5", Offer::Fine, 22, 1.5, 20.9, {120, 500, 105, 120, 200,  50,  56,  69}, { 45, 240,  60, 120, 200, 220,  50,  56,  69}},
    {u"M24x2", Offer::Fine, 24, 2, 22.6, {130, 500, 105, 120, 200,  50,  60,  73}, { 45, 240,  65, 120, 200, 220,  54,  60,  73}},
    {u"M27x2", Offer::Held, 27, 2, kDash, {150, 500, 105, 120, 200,  50,  60,  79}, { 55, 260,  70, 120, 200, 220,  60,  66,  79}},
    {u"M30x2", Offer::Fine, 30, 2, 28.6, {170, 500, 105, 120, 200,  50,  60,  85}, { 60, 260,  80, 120, 200, 220,  66,  72,  85}},
    {u"M36x3", Offer::Fine, 36, 3, 33.9, {190, 500, 105, 120, 200,  50,  60,  97}, { 70, 300,  90, 120, 200, 220,  78,  84,  97}},
    {u"M42x3", Offer::Fine, 42, 3, 39.9, {240, 500, 105, 120, 200,  50,  60, 109}, { 80, 300, 105, 120, 200, 220,  90,  96, 109}},
    {u"M48x3", Offer::Fine, 48, 3, 45.9, {260, 500, 105, 200, 200,  50,  60, 121}, { 80, 300, 120, 200, 200, 220, 108, 108, 121}},
};
// clang-format on

const SizeRow* findSize(const QString& size)
{
    return findKeyed(kSizes, &SizeRow::size, size);
}

// Field A: the pitch with a decimal comma in four columns.
template <std::size_t N>
QString recordText(double pitch, const int (&fields)[N], const int (&widths)[N], const char16_t* letters)
{
    QString text = formatNumber(pitch, u',').rightJustified(4, u' ') + u'A';
    for (std::size_t i = 0; i < N; ++i) {
        text += QString::number(fields[i]).rightJustified(widths[i], u' ');
        if (i + 1 < N)
            text += letters[i];
    }
    return text;
}

} // namespace

const QStringList& studStandards()
{
    static const QStringList list = keysOf(kStandards, &StandardRow::standard);
    return list;
}

QStringList studStandards(StudJoint joint)
{
    QStringList list;
    for (const QString& standard : studStandards()) {
        if (studJoint(standard) == joint)
            list << standard;
    }
    return list;
}

QString studStandardKind(const QString& standard)
{
    return textOfKey(kStandards, &StandardRow::standard, standard, &StandardRow::kind);
}

std::optional<StudJoint> studJoint(const QString& standard)
{
    const StandardRow* row = findKeyed(kStandards, &StandardRow::standard, standard);
    if (!row)
        return std::nullopt;
    return row->b1Column == kNoScrewIn ? StudJoint::Through : StudJoint::ScrewIn;
}

QStringList studSizes(StudPitch pitch)
{
    const Offer wanted = pitch == StudPitch::Coarse ? Offer::Coarse : Offer::Fine;
    QStringList list;
    for (const SizeRow& row : kSizes) {
        if (row.offer == wanted)
            list << QString::fromUtf16(row.size);
    }
    return list;
}

std::optional<double> studDiameter(const QString& size)
{
    const SizeRow* row = findSize(size);
    return row ? std::optional<double>(row->d) : std::nullopt;
}

std::optional<StudRecord> studRecord(const QString& standard, const QString& size)
{
    const std::optional<StudJoint> joint = studJoint(standard);
    const SizeRow* row = findSize(size);
    if (!joint || !row)
        return std::nullopt;
    if (*joint == StudJoint::Through) {
        const int(&f)[8] = row->through;
        return StudRecord {*joint, row->d, row->pitch, f[0], f[1], f[2], f[3], f[4], {f[5], f[6], f[7]},
            recordText(row->pitch, f, kThroughWidths, kThroughLetters)};
    }
    // Field G of layout A..J is a length no step uses.
    const int(&f)[9] = row->screwIn;
    return StudRecord {*joint, row->d, row->pitch, f[0], f[1], f[2], f[3], f[4], {f[6], f[7], f[8]},
        recordText(row->pitch, f, kScrewInWidths, kScrewInLetters)};
}

StudRecordChoice chooseStudRecord(const QString& standard, const QString& size)
{
    const std::optional<StudRecord> record = studRecord(standard, size);
    if (!record)
        return {};
    StudRecordChoice choice {record->text, QString::number(record->shortest), QString::number(record->longest), {}};
    for (int length : Fasteners::studLengthSeries()) {
        if (record->shortest <= length && length <= record->longest)
            choice.lengths << QString::number(length);
    }
    return choice;
}

int studThreadLength(const StudRecord& record, int l)
{
    if (l <= record.limit) {
        if (record.joint == StudJoint::Through)
            return 0;
        return int(roundTo(l - record.d / 2 - 2 * record.pitch, 0));
    }
    if (l <= record.firstLimit)
        return record.threads[0];
    if (l <= record.secondLimit)
        return record.threads[1];
    return record.threads[2];
}

std::optional<double> studScrewInLength(const QString& standard, double d)
{
    const StandardRow* standardRow = findKeyed(kStandards, &StandardRow::standard, standard);
    if (!standardRow || standardRow->b1Column == kNoScrewIn)
        return std::nullopt;
    for (const ScrewInRow& row : kScrewIn) {
        if (std::fabs(row.d - d) <= Fasteners::kResidue)
            return row.b1[standardRow->b1Column];
    }
    return std::nullopt;
}

std::optional<double> studShank(const QString& size)
{
    const SizeRow* row = findSize(size);
    return row && row->offer != Offer::Held ? row->shank : std::nullopt;
}
