#include "fasteners/pins/pins.h"

#include "common/fixed_row.h"
#include "common/number_text.h"

#include <span>

using namespace Qt::StringLiterals;

namespace {

struct PinSizeRow {
    const char16_t* key;
    const char16_t* row;
};

// ГОСТ 3128-70, cylindrical pins. Columns: 1-4 chamfer, 5-8 rounded end,
// 9-11 shortest and 12-14 longest length; mm.
const PinSizeRow k3128Rows[] = {
    {u"0,6", u"0,120,082  8  "},
    {u"0,8", u"0,160,1 2  14 "},
    {u"1", u"0,2 0,122,516 "},
    {u"1,2", u"0,250,162,525 "},
    {u"1,5", u"0,3 0,2 3  30 "},
    {u"1,6", u"0,3 0,2 3  30 "},
    {u"2", u"0,350,254  40 "},
    {u"2,5", u"0,4 0,3 5  50 "},
    {u"3", u"0,5 0,4 6  60 "},
    {u"4", u"0,630,5 8  80 "},
    {u"5", u"0,8 0,6310 100"},
    {u"6", u"1,2 0,8 12 120"},
    {u"8", u"1,6 1   16 160"},
    {u"10", u"2   1,2 18 160"},
    {u"12", u"2,5 1,6 22 160"},
    {u"16", u"3   2   26 280"},
    {u"20", u"3,5 2,5 35 280"},
    {u"25", u"4   3   50 280"},
    {u"30", u"5   4   60 280"},
    {u"32", u"5   4   60 280"},
    {u"40", u"6,3 5   80 280"},
    {u"50", u"8   6,3 100280"},
};

// ГОСТ 3129-70, taper pins. Columns: 1-3 chamfer, 4-7 rounded end, 8-9
// shortest and 10-12 longest length; mm.
const PinSizeRow k3129Rows[] = {
    {u"0,6", u"0,10,084 12 "},
    {u"0,8", u"0,10,1 4 14 "},
    {u"1", u"0,20,125 16 "},
    {u"1,2", u"0,20,166 20 "},
    {u"1,5", u"0,30,2 6 25 "},
    {u"1,6", u"0,30,2 6 25 "},
    {u"2", u"0,30,258 36 "},
    {u"2,5", u"0,50,3 1045 "},
    {u"3", u"0,50,4 1255 "},
    {u"4", u"0,60,5 1470 "},
    {u"5", u"0,80,631690 "},
    {u"6", u"1  0,8 20110"},
    {u"8", u"1,21   22140"},
    {u"10", u"1,61,2 26180"},
    {u"12", u"1,61,6 32220"},
    {u"16", u"2  2   40280"},
    {u"20", u"2,52,5 45280"},
    {u"25", u"3  3   50280"},
    {u"30", u"4  4   55280"},
    {u"32", u"4  4   55280"},
    {u"40", u"5  5   60280"},
    {u"50", u"6,36,3 65280"},
};

// ГОСТ 9464-79, taper pins with an internal thread. Columns: 1-3 chamfer,
// 4-6 end length, 7-9 thread (text, Cyrillic М), 10-11 thread length, 12-13
// shortest and 14-16 longest length; mm.
const PinSizeRow k9464Rows[] = {
    {u"6", u"1  0,8М4 6 1660 "},
    {u"8", u"1,21  М5 8 1880 "},
    {u"10", u"1,61,2М6 1022100"},
    {u"12", u"1,61,6М8 1226120"},
    {u"16", u"2  2  М101632160"},
    {u"20", u"2,52,5М121840200"},
    {u"25", u"3  3  М162450200"},
    {u"30", u"4  4  М203060200"},
    {u"32", u"4  4  М203070250"},
    {u"40", u"5  5  М203080280"},
    {u"50", u"6,36,3М243690280"},
};

// ГОСТ 9465-79, taper pins with a threaded stud. Columns: 1-3 chamfer, 4-7
// length shown as a maximum, 8-10 stud thread (text), 11-17 stud length
// range (text, the dash in column 13), 18-20 shortest and 21-23 longest
// length; mm.
const PinSizeRow k9465Rows[] = {
    {u"5", u"0,82,4 М5 14-15,640 50 "},
    {u"6", u"1  3   М6 18-20  45 60 "},
    {u"8", u"1,24   М8 22-24,555 75 "},
    {u"10", u"1,64,5 М1024-27  65 100"},
    {u"12", u"1,65,3 М1227-30,580 140"},
    {u"16", u"2  6   М1635-39  100160"},
    {u"20", u"2,56   М1635-39  120190"},
    {u"25", u"3  7,5 М2040-45  140250"},
    {u"30", u"4  9   М2446-52  160280"},
    {u"40", u"5  10,5М3058-65  190320"},
    {u"50", u"6,312  М3670-78  220400"},
};

// ГОСТ 10774-80, rivet-type cylindrical pins. Columns: 1-3 chamfer, 4-6
// hole depth, 7-9 hole diameter, 10-11 shortest and 12-14 longest length;
// mm.
const PinSizeRow k10774Rows[] = {
    {u"2", u"0,31,61  6 20 "},
    {u"2,5", u"0,51,81,68 25 "},
    {u"3", u"0,52  2  8 30 "},
    {u"4", u"0,62,52  1040 "},
    {u"5", u"0,83  3  1250 "},
    {u"6", u"1  4  4  1460 "},
    {u"8", u"1,25  5  1680 "},
    {u"10", u"1,66  6  20100"},
    {u"12", u"1,68  8  25140"},
    {u"16", u"2  12 11 30200"},
    {u"20", u"2,512 15 36200"},
    {u"25", u"3  14 19 45200"},
};

// ГОСТ 12207-79, cylindrical pins with an internal thread. Columns: 1-3
// chamfer, 4-5 thread length, 6-9 thread (text), 10-13 end-view dimension,
// 14-15 shortest and 16-18 longest length; mm.
const PinSizeRow k12207Rows[] = {
    {u"4", u"0,65 М2,53,5 1640 "},
    {u"5", u"0,85 М3  4,5 1650 "},
    {u"6", u"1  6 М4  5,5 2060 "},
    {u"8", u"1,28 М5  7,5 2060 "},
    {u"10", u"1,610М6  9,5 2580 "},
    {u"12", u"1,612М8  11,532100"},
    {u"16", u"2  16М10 15,540125"},
    {u"20", u"2,518М12 19  50160"},
    {u"25", u"3  24М16 24  60200"},
    {u"32", u"4  30М20 31  60200"},
};

// Length series, mm: the general one of the first three standards, the
// studs', the rivet pins' and the threaded pins'.
constexpr double kGeneralSeries[] = {2, 2.5, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 28, 30, 32, 35,
    36, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 110, 120, 140, 160, 180, 200, 220, 250, 280};
constexpr double kStudSeries[] = {
    40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 120, 140, 160, 190, 220, 250, 280, 320, 360, 400};
constexpr double kRivetSeries[] = {
    6, 8, 10, 12, 14, 16, 20, 25, 30, 36, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200};
constexpr double kThreadSeries[] = {16, 20, 25, 30, 32, 40, 50, 60, 70, 80, 100, 120, 125, 140, 160, 200};

// A standard's rows, the columns of its shortest and longest length and
// its length series.
struct RowsOfStandard {
    std::span<const PinSizeRow> rows;
    int shortestFirst;
    int shortestLast;
    int longestFirst;
    int longestLast;
    std::span<const double> series;
};
const RowsOfStandard kRowsOfStandard[kPinStandards] = {
    {k3128Rows, 9, 11, 12, 14, kGeneralSeries},
    {k3129Rows, 8, 9, 10, 12, kGeneralSeries},
    {k9464Rows, 12, 13, 14, 16, kGeneralSeries},
    {k9465Rows, 18, 20, 21, 23, kStudSeries},
    {k10774Rows, 10, 11, 12, 14, kRivetSeries},
    {k12207Rows, 14, 15, 16, 18, kThreadSeries},
};

bool validStandard(int standard)
{
    return standard >= 0 && standard < kPinStandards;
}

const QString kExecution = u"Исполнение "_s;
const QString kType = u"Тип . . . . . . . . . . . .  "_s;
const QString kOxide = u"Хим. Окс. прм."_s;
const QString kPhosphate = u"Хим. Фос. прм."_s;

// Drawing labels: where each stands after the reset, and the rows of the
// standards and executions that show more of them and move some.
constexpr std::array<int, kPinLabels> kResetLeft = {960, 2280, 1080, 2160, 3480, 120, 1440, 3240};
constexpr int kEighthTop = 1920;

struct Move {
    int label; // 1 to 8; 0: no move
    int left; // 0: the top of М8 instead
    int top;
};
struct LayoutRow {
    int standard;
    int execution; // 0: every execution
    const char* shown; // the labels besides М1 and М7, as digits
    Move moves[5];
};
const LayoutRow kLayouts[] = {
    {0, 1, "348", {}},
    {0, 2, "3", {}},
    {0, 3, "", {}},
    {1, 1, "234", {{1, 660, 0}}},
    {1, 2, "23", {{1, 660, 0}, {3, 1020, 0}}},
    {2, 1, "23468", {{1, 660, 0}, {2, 2380, 0}, {8, 0, 1800}}},
    {2, 2, "2348", {{1, 660, 0}, {2, 2380, 0}, {3, 1010, 0}, {8, 0, 1800}}},
    {3, 1, "234", {{1, 700, 0}, {2, 2600, 0}, {3, 1500, 0}, {4, 2800, 0}}},
    {3, 2, "2346", {{1, 700, 0}, {2, 2600, 0}, {3, 1500, 0}, {4, 2800, 0}, {6, 60, 0}}},
    {4, 1, "234", {}},
    {4, 2, "24", {}},
    {5, 0, "2345", {}},
};

// Accuracy classes, tried in this order; execution 0 stands for any
// standard's execution. Cyrillic А, В and С where the standards write
// them, Latin B and C for the executions 2 and 3.
struct ClassRow {
    int standard; // -1: any standard
    int execution;
    const char16_t* text;
};
const ClassRow kClasses[] = {
    {5, 1, u"(Класс точности А, незакаленные)"},
    {5, 2, u"(Класс точности А, закаленные)"},
    {4, 1, u"(Класс точности В)"},
    {4, 2, u"(Класс точности С)"},
    {-1, 1, u"(Класс точности А)"},
    {-1, 2, u"(Класс точности B)"},
    {-1, 3, u"(Класс точности C)"},
};

// Drawings by standard and execution; the first drawing of each standard.
constexpr int kFirstDrawing[kPinStandards] = {0, 3, 5, 7, 9, 11};
const char* const kDrawingNames[kPinDrawings] = {"3128_1", "3128_2", "3128_3", "3129_1", "3129_2", "9464_1",
    "9464_2", "9465_1", "9465_2", "10774_1", "10774_2", "12207"};

} // namespace

const PinStandard& pinStandard(int standard)
{
    static const PinStandard standards[kPinStandards] = {
        {u"3128"_s, u"ГОСТ 3128-70"_s, u"Штифты цилиндрические незакаленные"_s, kExecution,
            {u"1"_s, u"2"_s, u"3"_s}, {kOxide, kPhosphate}},
        {u"3129"_s, u"ГОСТ 3129-70"_s, u"Штифты конические незакаленные"_s, kExecution, {u"1"_s, u"2"_s},
            {kOxide, kPhosphate}},
        {u"9464"_s, u"ГОСТ 9464-79"_s, u"Штифты конические с внутренней резьбой незакаленные"_s, kExecution,
            {u"1"_s, u"2"_s}, {kOxide, kPhosphate}},
        {u"9465"_s, u"ГОСТ 9465-79"_s, u"Штифты конические с резьбовой цапфой незакаленные"_s, kExecution,
            {u"1"_s, u"2"_s}, {kOxide, kPhosphate}},
        {u"10774"_s, u"ГОСТ 10774-80"_s, u"Штифты цилиндрические заклепочные"_s, kType, {u"1"_s, u"2"_s},
            {kOxide}},
        {u"12207"_s, u"ГОСТ 12207-79"_s, u"Штифты цилиндрические с внутренней резьбой"_s, kType,
            {u"1"_s, u"2"_s}, {kOxide}},
    };
    return standards[validStandard(standard) ? standard : 0];
}

QStringList pinDiameters(int standard)
{
    QStringList keys;
    if (validStandard(standard)) {
        for (const PinSizeRow& row : kRowsOfStandard[standard].rows)
            keys << QString::fromUtf16(row.key);
    }
    return keys;
}

QString pinSizeRow(int standard, const QString& diameter)
{
    if (!validStandard(standard))
        return QString();
    for (const PinSizeRow& row : kRowsOfStandard[standard].rows) {
        if (diameter == QStringView(row.key))
            return QString::fromUtf16(row.row);
    }
    return QString();
}

QStringList pinLengths(int standard, const QString& diameter)
{
    const QString row = pinSizeRow(standard, diameter);
    if (row.isEmpty())
        return {};
    const RowsOfStandard& of = kRowsOfStandard[standard];
    const double shortest = readColumns(row, of.shortestFirst, of.shortestLast).value_or(0);
    const double longest = readColumns(row, of.longestFirst, of.longestLast).value_or(0);
    QStringList lengths;
    for (double length : of.series) {
        if (shortest <= length && length <= longest)
            lengths << formatNumber(length);
    }
    return lengths;
}

PinLabelLayout pinLabelLayout(int standard, int execution)
{
    PinLabelLayout layout;
    layout.shown[0] = layout.shown[6] = true;
    layout.left = kResetLeft;
    layout.eighthTop = kEighthTop;
    for (const LayoutRow& row : kLayouts) {
        if (row.standard != standard || (row.execution != 0 && row.execution != execution))
            continue;
        for (const char* label = row.shown; *label; ++label)
            layout.shown[std::size_t(*label - '1')] = true;
        for (const Move& move : row.moves) {
            if (move.label == 0)
                break;
            if (move.left)
                layout.left[std::size_t(move.label - 1)] = move.left;
            else
                layout.eighthTop = move.top;
        }
        break;
    }
    return layout;
}

std::optional<QString> pinClassText(int standard, int execution)
{
    for (const ClassRow& row : kClasses) {
        if ((row.standard == -1 || row.standard == standard) && row.execution == execution)
            return QString::fromUtf16(row.text);
    }
    return std::nullopt;
}

std::optional<int> pinDrawing(int standard, int execution)
{
    if (!validStandard(standard) || execution < 1 || execution > pinStandard(standard).executions.size())
        return std::nullopt;
    // Both types of the threaded cylindrical pins share one drawing.
    if (standard == 5)
        return kFirstDrawing[5];
    return kFirstDrawing[standard] + execution - 1;
}

QString pinDrawingName(int drawing)
{
    return drawing >= 0 && drawing < kPinDrawings ? QString::fromLatin1(kDrawingNames[drawing]) : QString();
}
