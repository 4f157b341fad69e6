#pragma once
// Round-link chain: the link's length A, width B and wire diameter D give the
// mass of one link; one given quantity (the chain's mass, its length or its
// number of links) gives the number of links, and from it the chain's mass
// and its length over the end links. Inputs and results are number texts as
// the window shows them. A run without results shows the "?" key, which
// explains the failure.
#include "common/rounding.h"

#include <QString>
#include <optional>

enum class ChainMode { ByMass, ByLength, ByCount };

// Factor from millimetres to "мм", "см", "дм" or "м"; none for other text.
std::optional<double> chainUnitFactor(const QString& unit);

// Mass in kg of one link: the wire's section times the link's centre line
// (two half circles of diameter B - D and two straight pieces A - B).
double chainLinkMass(double a, double b, double d);

// The chain's mass is rounded by magnitude: four decimals below 0,01, three
// from 0,01, two from 1, one from 10, whole from 999 kg.
inline constexpr RoundingBand kChainMassBandRows[] = { { 0.01, 4 }, { 1, 3 }, { 10, 2 }, { 999, 1 } };
inline constexpr RoundingBands kChainMassRounding { kChainMassBandRows, 0 };

struct ChainInput {
    ChainMode mode = ChainMode::ByMass;
    QString unit; // unit of the given and of the result length
    QString given; // mass in kg, length in the unit, or number of links
    QString linkLength; // A, mm
    QString linkWidth; // B, mm
    QString wireDiameter; // D, mm
};

// Why there is no result; each names its explanation (chainFailureText).
enum class ChainFailure {
    None,
    CheckData, // a box empty or no number, a wire of 0, or a result beyond plain decimals
    TooNarrow, // B not more than 3 D
    TooShort, // A not more than 4 D
    MassTooSmall, // the mass makes no link
    LengthTooSmall, // the length makes no link
    CountNotPositive, // a count of 0 or less
};

struct ChainOutcome {
    QString links; // number of links
    QString mass; // kg
    QString length; // in the chosen unit
    ChainFailure failure = ChainFailure::CheckData;
};
ChainOutcome computeChain(const ChainInput& in);

// The given quantity made a whole count when the count mode is chosen (half
// up); none when the text is no number.
std::optional<QString> chainWholeCount(const QString& given);

// The explanation of a failure, as the "?" key shows it; empty for None.
QString chainFailureText(ChainFailure failure);
// The message when the given count cannot be made whole.
QString chainCountSeparatorText();
// Title of the explanations.
QString chainReasonTitle();
