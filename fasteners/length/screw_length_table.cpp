/*
 * Holds the screw calculator's eight standards and the shortest and longest screw for each thread.
 * Each ScrewRow names the column of kScrewThreads that serves it, and three standards share the
 * last column. screwLengthStandards turns the rows into the list the window shows.
 * screwLengthThreads offers the threads whose row has a range in the screw's column, and
 * screwLengthRange looks one range up. The screw number indexes kScrews and is checked by isScrew
 * first.
 */
#include "fasteners/length/screw_length_table.h"

#include "common/keyed_rows.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Column of the length table that serves each screw.
enum Column { C1485, C1488, C11644, C11738, C17473, C1491 };

// One screw standard: its caption and tooltip in the window, its standard in the designation, its
// length column and its washer kind.
struct ScrewRow {
    const char16_t* caption;
    const char16_t* tooltip;
    const char16_t* designation;
    Column column;
    ScrewWasher washer;
};
// Row order is the screw number 0 to 7 that the window's captions and picture files use. It
// differs from the column order: 1491 is the third row but reads the last column.
const ScrewRow kScrews[] = {
    {u"1485", u"Винты установочные с квадратной головкой и засверленным концом классов точности А и В.", u"1485-75",
        C1485, ScrewWasher::Chosen},
    {u"1488", u"Винты установочные с квадратной головкой и буртиком классов точности А и В.", u"1488-75", C1488,
        ScrewWasher::None},
    {u"1491", u"Винты с цилиндрической головкой классов точности А и В.", u"1491-80", C1491, ScrewWasher::None},
    {u"11644", u"Винты с цилиндрической скругленной головкой классов точности А и В.", u"11644-75", C11644,
        ScrewWasher::None},
    {u"11738", u"Винты с цилиндрической головкой и шестигранным углублением \"под ключ\" класса точности А.",
        u"11738-84", C11738, ScrewWasher::Fixed},
    {u"17473", u"Винты с полукруглой головкой классов точности А и В.", u"17473-80", C17473, ScrewWasher::None},
    {u"17474", u"Винты с полупотайной головкой классов точности А и В.", u"17474-80", C1491, ScrewWasher::None},
    {u"17475", u"Винты с потайной головкой классов точности А и В.", u"17475-80", C1491, ScrewWasher::None},
};

// Shortest and longest screw, mm, by thread and standard; the last column
// serves 1491-80, 17474-80 and 17475-80. A thread offers only the
// standards that have lengths for it.
using Range = std::optional<LengthRange>;
// Marks a standard with no screws for that thread; such a thread is not offered for it.
constexpr Range kNone = std::nullopt;
// A present range, for example, R(14, 45) for 1488-75 in the M5 row.
constexpr Range R(double min, double max)
{
    return LengthRange {min, max};
}
// Keyed by the thread text with the Latin M and a decimal comma, compared exactly.
struct ScrewThreadRow {
    const char16_t* thread;
    std::array<Range, 6> range;
};
// clang-format off
const ScrewThreadRow kScrewThreads[] = {
    //             1485-75     1488-75     11644-75    11738-84     17473-80      1491, 17474, 17475-80
    {u"M1",   {kNone,      kNone,      kNone,      kNone,       R(2, 5),      R(2, 10)}},
    {u"M1,2", {kNone,      kNone,      kNone,      kNone,       R(2, 7),      R(2, 12)}},
    {u"M1,4", {kNone,      kNone,      kNone,      kNone,       R(2, 11),     R(2, 12)}},
    {u"M1,6", {kNone,      kNone,      kNone,      kNone,       R(2, 14),     R(2, 16)}},
    {u"M2",   {kNone,      kNone,      R(3, 18),   kNone,       R(2.5, 18),   R(2.5, 20)}},
    {u"M2,5", {kNone,      kNone,      R(3, 25),   kNone,       R(3, 25),     R(3, 25)}},
    {u"M3",   {kNone,      kNone,      R(3, 70),   R(5, 30),    R(3, 30),     R(3, 30)}},
    {u"M3,5", {kNone,      kNone,      R(4, 70),   kNone,       R(4, 35),     R(4, 35)}},
    {u"M4",   {kNone,      kNone,      R(4, 70),   R(6, 40),    R(4, 40),     R(4, 40)}},
    {u"M5",   {kNone,      R(14, 45),  R(6, 70),   R(8, 50),    R(6, 50),     R(6, 50)}},
    {u"M6",   {R(12, 35),  R(14, 50),  R(8, 70),   R(10, 60),   R(7, 60),     R(7, 60)}},
    {u"M8",   {R(14, 40),  R(16, 50),  R(10, 70),  R(12, 80),   R(12, 70),    R(12, 80)}},
    {u"M10",  {R(16, 50),  R(20, 60),  R(12, 70),  R(14, 100),  R(18, 70),    R(18, 100)}},
    {u"M12",  {R(20, 60),  R(30, 70),  kNone,      R(16, 120),  R(18, 85),    R(18, 100)}},
    {u"M14",  {kNone,      kNone,      kNone,      R(20, 130),  R(22, 90),    R(22, 100)}},
    {u"M16",  {R(25, 80),  R(40, 70),  kNone,      R(20, 150),  R(28, 95),    R(28, 100)}},
    {u"M18",  {kNone,      kNone,      kNone,      R(25, 150),  R(35, 110),   R(35, 110)}},
    {u"M20",  {R(35, 100), R(50, 70),  kNone,      R(25, 200),  R(40, 120),   R(40, 120)}},
    {u"M22",  {kNone,      kNone,      kNone,      R(30, 190),  kNone,        kNone}},
    {u"M24",  {kNone,      kNone,      kNone,      R(30, 240),  kNone,        kNone}},
    {u"M27",  {kNone,      kNone,      kNone,      R(35, 190),  kNone,        kNone}},
    {u"M30",  {kNone,      kNone,      kNone,      R(40, 240),  kNone,        kNone}},
    {u"M33",  {kNone,      kNone,      kNone,      R(45, 190),  kNone,        kNone}},
    {u"M36",  {kNone,      kNone,      kNone,      R(50, 240),  kNone,        kNone}},
};
// clang-format on

QString washerLine(ScrewWasher washer)
{
    // Fixed adds the fixed washer's standard after the words; None and any other value give empty
    // text.
    switch (washer) {
    case ScrewWasher::Chosen:
        return u"С шайбой по ГОСТ"_s;
    case ScrewWasher::Fixed:
        return u"С шайбой по ГОСТ "_s + kScrewFixedWasher.toString();
    case ScrewWasher::None:
        break;
    }
    return QString();
}

bool isScrew(int screw)
{
    // Rejects negative numbers and numbers from the row count up.
    return screw >= 0 && screw < int(std::size(kScrews));
}

} // namespace

const QList<ScrewLengthStandard>& screwLengthStandards()
{
    // Built once on first call, in kScrews order.
    static const QList<ScrewLengthStandard> list = [] {
        QList<ScrewLengthStandard> rows;
        for (const ScrewRow& row : kScrews) {
            rows.append({QString::fromUtf16(row.caption), QString::fromUtf16(row.tooltip),
                QString::fromUtf16(row.designation), row.washer, washerLine(row.washer)});
        }
        return rows;
    }();
    return list;
}

QStringList screwLengthThreads(int screw)
{
    QStringList threads;
    if (!isScrew(screw))
        return threads;
    for (const ScrewThreadRow& row : kScrewThreads) {
        // Threads come in table order, M1 up to M36; for example, screw 0 (1485-75) is offered M6,
        // M8, M10, M12, M16 and M20.
        if (row.range[kScrews[screw].column])
            threads << QString::fromUtf16(row.thread);
    }
    return threads;
}

std::optional<LengthRange> screwLengthRange(int screw, const QString& thread)
{
    if (!isScrew(screw))
        return std::nullopt;
    // Exact match, so a thread written with the Cyrillic М of the bolt lists finds no row.
    const ScrewThreadRow* row = findKeyed(kScrewThreads, &ScrewThreadRow::thread, thread);
    // A thread with a row but no range in this screw's column also gives no value.
    return row ? row->range[kScrews[screw].column] : std::nullopt;
}
