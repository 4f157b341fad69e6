#pragma once
// Grinding balls: the nominal diameter gives the mass of one ball; a count
// gives the mass of the balls, or a mass gives the whole number of balls it
// holds and their exact mass. The designation names the conventional size and
// the hardness group. Inputs and results are number texts as shown; the
// window shows no message.
#include "common/rounding.h"
#include "rolled/stock/balls_table.h"

#include <QString>
#include <optional>

// Mass in kg of one ball of diameter d mm.
double ballMass(double diameter);

// The mass or count is rounded by magnitude: four decimals up to 0,01, three
// up to 1, two up to 100, one up to 10000, whole above.
inline constexpr RoundingBand kBallBandRows[] = { { 0.01, 4 }, { 1, 3 }, { 100, 2 }, { 10000, 1 } };
inline constexpr RoundingBands kBallRounding { kBallBandRows, 0 };

struct BallsInput {
    bool countFromMass = false;
    QString diameter;
    QString amount; // number of balls, or mass in kg when counting
    QString group;
    int sizeRow = -1; // selected conventional size, -1 for none
};

enum class BallsFailure {
    None,
    NoDiameter, // the diameter box is empty: no results, the designation stands
    NoResult, // anything else unusable: no results and no designation
};

struct BallsOutcome {
    QString result; // mass in kg, or number of balls when counting
    QString exactMass; // mass in kg of the counted balls (counting only)
    QString designation;
    BallsFailure failure = BallsFailure::NoResult;
};
BallsOutcome computeBalls(const BallsInput& in);

// "Шар 40-3  ГОСТ 7524-89"; none without a size or with an unreadable group.
std::optional<QString> ballDesignation(int sizeRow, const QString& group);
