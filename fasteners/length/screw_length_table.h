#pragma once
// The lists of the screw length calculator: its eight screw standards, the
// threads each offers and the shortest and longest screw of a standard and
// thread. Threads are written with the Latin M and a decimal comma ("M2,5").
#include "fasteners/length/fastener_length.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The washer under the screw's head.
enum class ScrewWasher {
    None, // no washer: no washer line, list or thickness
    Chosen, // from the washer list
    Fixed, // always kScrewFixedWasher: the list is hidden and holds it
};

struct ScrewLengthStandard {
    QString caption; // the standard's number under its picture
    QString tooltip; // of the number and the picture
    QString designation; // the standard in the designation ("1485-75")
    ScrewWasher washer;
    QString washerLine; // "С шайбой по ГОСТ" and the fixed washer's standard; empty without a washer
};

// Indexed by the screw's number 0 to 7.
const QList<ScrewLengthStandard>& screwLengthStandards();
// The screw the window opens with.
inline constexpr int kScrewDefault = 4;
inline constexpr QStringView kScrewFixedWasher = u"6402-70";

// The threads a screw offers, in list order: those its standard has lengths
// for. Empty for a number that is no screw.
QStringList screwLengthThreads(int screw);

// Shortest and longest screw of the screw's standard for a thread text,
// matched exactly; no value where the standard has none.
std::optional<LengthRange> screwLengthRange(int screw, const QString& thread);
