#pragma once
// The two fixed lists of nominal-size intervals the tolerance windows offer;
// their tables use the same texts as keys, compared exactly.
#include <QStringList>

// 12 intervals, "до 3" … "свыше 1600 до 2500".
const QStringList& shortSizeIntervals();
// 16 intervals, "до 10" … "свыше 6300 до 10000".
const QStringList& longSizeIntervals();
