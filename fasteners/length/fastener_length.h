#pragma once
// What the bolt and screw length calculators share. Each window reads its
// lists and the typed thickness A into its own Input; its compute function
// checks the texts against the window's own lists, looks up the pitch,
// washers and nut in the shared tables (fasteners/metiz.h), works out the
// engagement depth h and the allowance s beyond the clamped parts, and hands
// s to chooseLength, which writes the line on the largest A and either the
// designation with the length (Lmin, or A + s rounded up to the fastener's
// length series, never above Lmax) or the notice that the standard has no
// fastener that long.
// The stud length calculator uses chooseLength with the stud series.
#include "fasteners/metiz.h"

#include <QString>
#include <QStringList>
#include <optional>

// Material groups of the part the fastener is screwed into, in list order,
// and the description a choice shows (empty for a text that is no group).
const QStringList& materialGroups();
QString materialGroupDescription(const QString& group);

// The nominal diameter written after the thread's letter ("М2,5" gives
// 2.5, "M16" 16): at most four characters from the second; no value when
// they are no number.
std::optional<double> threadDiameter(const QString& thread);

// Thread engagement depth h of diameter d in a part of the material group:
// the larger of k·d and 8k·P (k = 1, 1.25, 2 for the three groups, P the
// coarse pitch). No value for a text that is no group or a d without pitch.
std::optional<double> engagementDepth(double d, const QString& group);

// Number text of a length the windows show, floating-point residue rounded
// away (90 - 80.6 - 1.4 shows as 8).
QString lengthText(double x);
// The same for a look-up's answer; empty text for no value.
QString lengthText(const std::optional<double>& x);

// Why a computation stopped. The length windows show no message for any of
// them; the fields the outcome leaves empty are emptied.
enum class LengthFailure {
    None,
    UnknownThread, // standard, screw or thread text that is none of the list entries
    UnknownGroup, // material group text that is none of the list entries
    NoWasher, // washer text without a thickness for the diameter
    NoNut, // nut text without a height for the diameter
    BadThickness, // A is no number in the locale's format (or is negative)
};

// Shortest and longest fastener of a standard and diameter, mm.
struct LengthRange {
    double min;
    double max;
};

// How the calculator names its fastener: "Болт" / "Винт" / "Шпилька", the
// notice when A + s passes the longest one, and the length series A + s is
// rounded up to.
struct FastenerWords {
    QString noun;
    QString tooLong;
    std::optional<int> (*roundUp)(double) = &Fasteners::roundUpBoltLength;
};

struct LengthChoice {
    LengthFailure failure = LengthFailure::None;
    QString largestA; // "учтите, что  Аmax = " and Lmax - s
    QString result; // designation, notice, or empty while A is empty
    QString depth; // h while there is no length, else L - A - headWasher
};

// The steps that follow the allowance s. thread and standard go into the
// designation as given; thickness is A as typed.
LengthChoice chooseLength(const FastenerWords& words, const QString& thread, const QString& standard, LengthRange range,
    double s, double h, double headWasher, const QString& thickness);
