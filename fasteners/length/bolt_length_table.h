#pragma once
// The lists of the bolt length calculator and the shortest and longest bolt
// of each thread. Threads are written with the Cyrillic М and a decimal
// comma ("М2,5").
#include "fasteners/length/fastener_length.h"

#include <QString>
#include <QStringList>
#include <optional>

// Bolt standards in list order ("7795-70" ... "15591-70") and the kind of
// bolt each stands for (the list's tooltip; empty for a text that is none).
const QStringList& boltStandards();
QString boltKind(const QString& standard);
// The standard the window opens with.
QString boltDefaultStandard();

// The threads a standard offers, in list order: the tail of "М2" ... "М48"
// from the standard's first thread; empty for a text that is no standard.
QStringList boltThreads(const QString& standard);

// The nut standards the nut list offers for a thread (by its diameter);
// empty when the thread text carries no number.
QStringList boltNuts(const QString& thread);

// Shortest and longest bolt of a nominal diameter, the same for every bolt
// standard; no value for a diameter without bolts.
std::optional<LengthRange> boltLengthRange(double d);
