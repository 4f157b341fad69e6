/*
 * Holds the size rows of the six pin standards and the tables that tie each standard to its window
 * texts, length series, accuracy classes and drawings, and answers the lookups of pins.h from
 * them. The standard rows stand in PinStandard order, so an option number, an enum value and a row
 * index are the same number, which pinStandardAt, rowOf and pinStandardTexts all rely on.
 * Diameters and lengths reach the size rows only through withPinRows, and a diameter's lengths are
 * the standard's series cut to that row's shortest and longest ends. Classes and drawings are
 * found by scanning their tables in order and taking the first row that matches.
 */
#include "fasteners/pins/pins.h"
#include "fasteners/pins/pins_table.h"

#include "common/number_text.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

// ГОСТ 3128-70, cylindrical pins: chamfer, rounded end, shortest and longest
// length; mm.
const Pin3128Row k3128Rows[] = {
    { u"0,6", u"0,12", u"0,08", 2,   8 },
    { u"0,8", u"0,16", u"0,1 ", 2,   14 },
    { u"1",   u"0,2 ", u"0,12", 2.5, 16 },
    { u"1,2", u"0,25", u"0,16", 2.5, 25 },
    { u"1,5", u"0,3 ", u"0,2 ", 3,   30 },
    { u"1,6", u"0,3 ", u"0,2 ", 3,   30 },
    { u"2",   u"0,35", u"0,25", 4,   40 },
    { u"2,5", u"0,4 ", u"0,3 ", 5,   50 },
    { u"3",   u"0,5 ", u"0,4 ", 6,   60 },
    { u"4",   u"0,63", u"0,5 ", 8,   80 },
    { u"5",   u"0,8 ", u"0,63", 10,  100 },
    { u"6",   u"1,2 ", u"0,8 ", 12,  120 },
    { u"8",   u"1,6 ", u"1   ", 16,  160 },
    { u"10",  u"2   ", u"1,2 ", 18,  160 },
    { u"12",  u"2,5 ", u"1,6 ", 22,  160 },
    { u"16",  u"3   ", u"2   ", 26,  280 },
    { u"20",  u"3,5 ", u"2,5 ", 35,  280 },
    { u"25",  u"4   ", u"3   ", 50,  280 },
    { u"30",  u"5   ", u"4   ", 60,  280 },
    { u"32",  u"5   ", u"4   ", 60,  280 },
    { u"40",  u"6,3 ", u"5   ", 80,  280 },
    { u"50",  u"8   ", u"6,3 ", 100, 280 },
};

// ГОСТ 3129-70, taper pins: chamfer, rounded end, shortest and longest
// length; mm.
const Pin3129Row k3129Rows[] = {
    { u"0,6", 0.1, 0.08, 4,  12 },
    { u"0,8", 0.1, 0.1,  4,  14 },
    { u"1",   0.2, 0.12, 5,  16 },
    { u"1,2", 0.2, 0.16, 6,  20 },
    { u"1,5", 0.3, 0.2,  6,  25 },
    { u"1,6", 0.3, 0.2,  6,  25 },
    { u"2",   0.3, 0.25, 8,  36 },
    { u"2,5", 0.5, 0.3,  10, 45 },
    { u"3",   0.5, 0.4,  12, 55 },
    { u"4",   0.6, 0.5,  14, 70 },
    { u"5",   0.8, 0.63, 16, 90 },
    { u"6",   1,   0.8,  20, 110 },
    { u"8",   1.2, 1,    22, 140 },
    { u"10",  1.6, 1.2,  26, 180 },
    { u"12",  1.6, 1.6,  32, 220 },
    { u"16",  2,   2,    40, 280 },
    { u"20",  2.5, 2.5,  45, 280 },
    { u"25",  3,   3,    50, 280 },
    { u"30",  4,   4,    55, 280 },
    { u"32",  4,   4,    55, 280 },
    { u"40",  5,   5,    60, 280 },
    { u"50",  6.3, 6.3,  65, 280 },
};

// ГОСТ 9464-79, taper pins with an internal thread: chamfer, end length,
// thread (Cyrillic М) and its diameter, thread length, shortest and longest
// length; mm.
const Pin9464Row k9464Rows[] = {
    { u"6",  1,   0.8, u"М4 ", 4,  u"6 ", 16, 60 },
    { u"8",  1.2, 1,   u"М5 ", 5,  u"8 ", 18, 80 },
    { u"10", 1.6, 1.2, u"М6 ", 6,  u"10", 22, 100 },
    { u"12", 1.6, 1.6, u"М8 ", 8,  u"12", 26, 120 },
    { u"16", 2,   2,   u"М10", 10, u"16", 32, 160 },
    { u"20", 2.5, 2.5, u"М12", 12, u"18", 40, 200 },
    { u"25", 3,   3,   u"М16", 16, u"24", 50, 200 },
    { u"30", 4,   4,   u"М20", 20, u"30", 60, 200 },
    { u"32", 4,   4,   u"М20", 20, u"30", 70, 250 },
    { u"40", 5,   5,   u"М20", 20, u"30", 80, 280 },
    { u"50", 6.3, 6.3, u"М24", 24, u"36", 90, 280 },
};

// ГОСТ 9465-79, taper pins with a threaded stud: chamfer, length shown as a
// maximum, stud thread, stud length range and its upper end, shortest and
// longest length; mm.
const Pin9465Row k9465Rows[] = {
    { u"5",  0.8, 2.4,  u"М5 ", u"14-15,6", 15.6, 40,  50 },
    { u"6",  1,   3,    u"М6 ", u"18-20  ", 20,   45,  60 },
    { u"8",  1.2, 4,    u"М8 ", u"22-24,5", 24.5, 55,  75 },
    { u"10", 1.6, 4.5,  u"М10", u"24-27  ", 27,   65,  100 },
    { u"12", 1.6, 5.3,  u"М12", u"27-30,5", 30.5, 80,  140 },
    { u"16", 2,   6,    u"М16", u"35-39  ", 39,   100, 160 },
    { u"20", 2.5, 6,    u"М16", u"35-39  ", 39,   120, 190 },
    { u"25", 3,   7.5,  u"М20", u"40-45  ", 45,   140, 250 },
    { u"30", 4,   9,    u"М24", u"46-52  ", 52,   160, 280 },
    { u"40", 5,   10.5, u"М30", u"58-65  ", 65,   190, 320 },
    { u"50", 6.3, 12,   u"М36", u"70-78  ", 78,   220, 400 },
};

// ГОСТ 10774-80, rivet-type cylindrical pins: chamfer, hole depth, hole
// diameter, shortest and longest length; mm.
const Pin10774Row k10774Rows[] = {
    { u"2",   u"0,3", u"1,6", 1,   6,  20 },
    { u"2,5", u"0,5", u"1,8", 1.6, 8,  25 },
    { u"3",   u"0,5", u"2  ", 2,   8,  30 },
    { u"4",   u"0,6", u"2,5", 2,   10, 40 },
    { u"5",   u"0,8", u"3  ", 3,   12, 50 },
    { u"6",   u"1  ", u"4  ", 4,   14, 60 },
    { u"8",   u"1,2", u"5  ", 5,   16, 80 },
    { u"10",  u"1,6", u"6  ", 6,   20, 100 },
    { u"12",  u"1,6", u"8  ", 8,   25, 140 },
    { u"16",  u"2  ", u"12 ", 11,  30, 200 },
    { u"20",  u"2,5", u"12 ", 15,  36, 200 },
    { u"25",  u"3  ", u"14 ", 19,  45, 200 },
};

// ГОСТ 12207-79, cylindrical pins with an internal thread: chamfer, thread
// length, thread and its diameter, end-view dimension, shortest and longest
// length; mm.
const Pin12207Row k12207Rows[] = {
    { u"4",  0.6,   u"5 ", u"М2,5", 2.5, 3.5,  16, 40 },
    { u"5",  0.8,   u"5 ", u"М3  ", 3,   4.5,  16, 50 },
    { u"6",  1,     u"6 ", u"М4  ", 4,   5.5,  20, 60 },
    { u"8",  1.2,   u"8 ", u"М5  ", 5,   7.5,  20, 60 },
    { u"10", 1.6,   u"10", u"М6  ", 6,   9.5,  25, 80 },
    { u"12", 1.6,   u"12", u"М8  ", 8,   11.5, 32, 100 },
    { u"16", 2,     u"16", u"М10 ", 10,  15.5, 40, 125 },
    { u"20", 2.5,   u"18", u"М12 ", 12,  19,   50, 160 },
    { u"25", 3,     u"24", u"М16 ", 16,  24,   60, 200 },
    { u"32", 4,     u"30", u"М20 ", 20,  31,   60, 200 },
};

// Length series, mm: the general one of the first three standards, the
// studs', the rivet pins' and the threaded pins'.
constexpr double kGeneralSeries[] = {2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 28, 30, 32, 35,
    36, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 110, 120, 140, 160, 180, 200, 220, 250, 280};
// Only the threaded-stud pins use this series; their 5 mm row runs 40 to 50, so it offers 40, 45
// and 50.
constexpr double kStudSeries[] = {
    40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 120, 140, 160, 190, 220, 250, 280, 320, 360, 400};
// The rivet pins' series; row "2" (6 to 20) offers 6, 8, 10, 12, 14, 16 and 20, with no 18 since
// the series lacks it.
constexpr double kRivetSeries[] = {
    6, 8, 10, 12, 14, 16, 20, 25, 30, 36, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200};
// The internal-thread cylindrical pins' series; row "8" (20 to 60) offers 20, 25, 30, 32, 40, 50
// and 60.
constexpr double kThreadSeries[] = {16, 20, 25, 30, 32, 40, 50, 60, 70, 80, 100, 120, 125, 140, 160, 200};

// Caption of the execution list for 3128, 3129, 9464 and 9465; kType below serves 10774 and 12207,
// whose list names types.
const QString kExecution = u"Исполнение "_s;
const QString kType = u"Тип . . . . . . . . . . . .  "_s;
// All six standards offer the oxide coating; only the first four also offer the phosphate.
const QString kOxide = u"Хим. Окс. прм."_s;
const QString kPhosphate = u"Хим. Фос. прм."_s;

// The standards in the order of their options: the texts the window shows
// and the length series.
struct StandardRow {
    PinStandard standard;
    // Returned by reference from pinStandardTexts, so it lives as long as the static rows.
    PinStandardTexts texts;
    // All lengths a standard knows, ascending; pinLengths keeps those within a row's ends, so the
    // lengths it returns come out shortest first.
    std::span<const double> series;
};
// A function-local static, built on the first call and kept for the program's life, so the
// references that pinStandardTexts hands out stay valid.
std::span<const StandardRow, kPinStandards> standardRows()
{
    static const StandardRow rows[kPinStandards] = {
        { PinStandard::Cylindrical,
            { u"3128"_s, u"ГОСТ 3128-70"_s, u"Штифты цилиндрические незакаленные"_s, kExecution,
                { u"1"_s, u"2"_s, u"3"_s }, { kOxide, kPhosphate } },
            kGeneralSeries },
        { PinStandard::Taper,
            { u"3129"_s, u"ГОСТ 3129-70"_s, u"Штифты конические незакаленные"_s, kExecution, { u"1"_s, u"2"_s },
                { kOxide, kPhosphate } },
            kGeneralSeries },
        { PinStandard::TaperInternalThread,
            { u"9464"_s, u"ГОСТ 9464-79"_s, u"Штифты конические с внутренней резьбой незакаленные"_s, kExecution,
                { u"1"_s, u"2"_s }, { kOxide, kPhosphate } },
            kGeneralSeries },
        { PinStandard::TaperThreadedStud,
            { u"9465"_s, u"ГОСТ 9465-79"_s, u"Штифты конические с резьбовой цапфой незакаленные"_s, kExecution,
                { u"1"_s, u"2"_s }, { kOxide, kPhosphate } },
            kStudSeries },
        { PinStandard::CylindricalRivet,
            { u"10774"_s, u"ГОСТ 10774-80"_s, u"Штифты цилиндрические заклепочные"_s, kType, { u"1"_s, u"2"_s },
                { kOxide } },
            kRivetSeries },
        { PinStandard::CylindricalInternalThread,
            { u"12207"_s, u"ГОСТ 12207-79"_s, u"Штифты цилиндрические с внутренней резьбой"_s, kType,
                { u"1"_s, u"2"_s }, { kOxide } },
            kThreadSeries },
    };
    // The plain array becomes a span of fixed extent kPinStandards, so its size is checked against
    // the constant at compile time.
    return rows;
}
// Indexes by the enum's value and so expects one of the six standards.
const StandardRow& rowOf(PinStandard standard) { return standardRows()[std::size_t(standard)]; }

// The execution list's entries in the order of PinExecution.
constexpr const char16_t* kExecutionNames[] = { u"1", u"2", u"3" };

// Maps First, Second and Third to "1", "2" and "3" by the enum's value, building a new QString on
// each call.
QString executionName(PinExecution execution) { return QString::fromUtf16(kExecutionNames[std::size_t(execution)]); }

// Accuracy classes, tried in this order. Cyrillic А, В and С where the
// standards write them, Latin B and C for the executions 2 and 3.
struct ClassRow {
    // Compared with == against a plain standard; an empty optional here lets the row match any
    // standard.
    std::optional<PinStandard> standard; // none: any standard
    PinExecution execution;
    const char16_t* text;
};
// The rows of a given standard come before the general ones, so they win: 10774 with Second stops
// at "(Класс точности С)" in the fourth row before reaching the general B row.
const ClassRow kClasses[] = {
    { PinStandard::CylindricalInternalThread, PinExecution::First, u"(Класс точности А, незакаленные)" },
    { PinStandard::CylindricalInternalThread, PinExecution::Second, u"(Класс точности А, закаленные)" },
    { PinStandard::CylindricalRivet, PinExecution::First, u"(Класс точности В)" },
    { PinStandard::CylindricalRivet, PinExecution::Second, u"(Класс точности С)" },
    { std::nullopt, PinExecution::First, u"(Класс точности А)" },
    { std::nullopt, PinExecution::Second, u"(Класс точности B)" },
    { std::nullopt, PinExecution::Third, u"(Класс точности C)" },
};

// The drawings by standard and execution, in the order of their numbers.
struct DrawingRow {
    PinStandard standard;
    std::optional<PinExecution> execution; // none: every execution
    // Latin-1 stem of the drawing's resource file, read by pinDrawingName.
    const char* name;
};
// Indexed by drawing number, so this order is the numbering that pinDrawing returns and
// pinDrawingName reads; Taper with Second is number 4, "3129_2".
const DrawingRow kDrawings[kPinDrawings] = {
    { PinStandard::Cylindrical, PinExecution::First, "3128_1" },
    { PinStandard::Cylindrical, PinExecution::Second, "3128_2" },
    { PinStandard::Cylindrical, PinExecution::Third, "3128_3" },
    { PinStandard::Taper, PinExecution::First, "3129_1" },
    { PinStandard::Taper, PinExecution::Second, "3129_2" },
    { PinStandard::TaperInternalThread, PinExecution::First, "9464_1" },
    { PinStandard::TaperInternalThread, PinExecution::Second, "9464_2" },
    { PinStandard::TaperThreadedStud, PinExecution::First, "9465_1" },
    { PinStandard::TaperThreadedStud, PinExecution::Second, "9465_2" },
    { PinStandard::CylindricalRivet, PinExecution::First, "10774_1" },
    { PinStandard::CylindricalRivet, PinExecution::Second, "10774_2" },
    // Both types of the threaded cylindrical pins share one drawing.
    { PinStandard::CylindricalInternalThread, std::nullopt, "12207" },
};

} // namespace

// Each hands out its whole static array as a span sized by the array; withPinRows and findPinRow
// reach the rows only through these.
std::span<const Pin3128Row> pin3128Rows() { return k3128Rows; }
std::span<const Pin3129Row> pin3129Rows() { return k3129Rows; }
std::span<const Pin9464Row> pin9464Rows() { return k9464Rows; }
std::span<const Pin9465Row> pin9465Rows() { return k9465Rows; }
std::span<const Pin10774Row> pin10774Rows() { return k10774Rows; }
std::span<const Pin12207Row> pin12207Rows() { return k12207Rows; }

std::optional<PinStandard> pinStandardAt(int option)
{
    // Option numbers run 0 to 5; -1 (no option chosen) or 6 gives none.
    if (option < 0 || option >= kPinStandards)
        return std::nullopt;
    return standardRows()[std::size_t(option)].standard;
}

// Compared exactly, case and blanks included: "1 " or " 1" names none. Whether the standard offers
// the execution is not checked here; "3" gives Third for any standard.
std::optional<PinExecution> pinExecutionNamed(const QString& entry)
{
    for (const PinExecution execution : { PinExecution::First, PinExecution::Second, PinExecution::Third }) {
        if (entry == executionName(execution))
            return execution;
    }
    return std::nullopt;
}

const PinStandardTexts& pinStandardTexts(PinStandard standard) { return rowOf(standard).texts; }

QStringList pinDiameters(PinStandard standard)
{
    // The lambda is generic, so it is instantiated once for each row type withPinRows can pass;
    // each type has a key field.
    return withPinRows(standard, [](auto rows) {
        QStringList keys;
        for (const auto& row : rows)
            keys << QString::fromUtf16(row.key);
        return keys;
    });
}

QStringList pinLengths(PinStandard standard, const QString& diameter)
{
    return withPinRows(standard, [&](auto rows) {
        QStringList lengths;
        // Exact match on the key, so "2.5" finds nothing where the row is "2,5".
        const auto* row = findPinRow(rows, diameter);
        if (!row)
            return lengths;
        for (double length : rowOf(standard).series) {
            // Both ends are inclusive: Taper "2" (8 to 36) gives 8, 10, 12, 14, 16, 18, 20, 22,
            // 24, 25, 26, 28, 30, 32, 35 and 36 from the general series.
            if (row->shortest <= length && length <= row->longest)
                lengths << formatNumber(length);
        }
        return lengths;
    });
}

std::optional<QString> pinClassText(PinStandard standard, std::optional<PinExecution> execution)
{
    for (const ClassRow& row : kClasses) {
        // An execution of none never equals a row's execution, so it matches no row and the result
        // is none; "3" under 12207 reaches the general C row.
        if ((!row.standard || row.standard == standard) && row.execution == execution)
            return QString::fromUtf16(row.text);
    }
    return std::nullopt;
}

std::optional<int> pinDrawing(PinStandard standard, std::optional<PinExecution> execution)
{
    // The execution must be an entry of the standard's own list: Taper with Third gives none even
    // though pinExecutionNamed accepts "3".
    if (!execution || !pinStandardTexts(standard).executions.contains(executionName(*execution)))
        return std::nullopt;
    // The first row of the standard whose execution matches wins; the 12207 row has no execution
    // and so matches both types, giving 11.
    for (int drawing = 0; drawing < kPinDrawings; ++drawing) {
        const DrawingRow& row = kDrawings[drawing];
        if (row.standard == standard && (!row.execution || row.execution == execution))
            return drawing;
    }
    return std::nullopt;
}

QString pinDrawingName(int drawing)
{
    // A number outside 0 to 11 gives an empty text rather than reading past the table.
    return drawing >= 0 && drawing < kPinDrawings ? QString::fromLatin1(kDrawings[drawing].name) : QString();
}
