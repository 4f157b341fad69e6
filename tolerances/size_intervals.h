#pragma once
// The two fixed lists of nominal-size intervals the tolerance windows offer;
// their tables use the same texts as keys, compared exactly. A tolerance
// window keeps the chosen kind of tolerance as its kind state: the interval
// set of the kind (which list it offers) and the number of its table.
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// 12 intervals, "до 3" … "свыше 1600 до 2500".
const QStringList& shortSizeIntervals();
// 16 intervals, "до 10" … "свыше 6300 до 10000".
const QStringList& longSizeIntervals();

// Interval sets of the kind state: 3 is the long list; the windows write 4
// for the short one, and any set other than 3 offers the short list.
inline constexpr int kLongIntervalSet = 3;
inline constexpr int kShortIntervalSet = 4;
const QStringList& sizeIntervalsOf(int intervalSet);

struct ToleranceKind {
    const char16_t* name;
    int intervalSet;
    int table; // 1 to 4
};

// The kind that reads exactly as the text; none for any other text.
std::optional<ToleranceKind> kindNamed(std::span<const ToleranceKind> kinds, const QString& text);
// The names of the kinds, in their order.
QStringList kindNames(std::span<const ToleranceKind> kinds);
