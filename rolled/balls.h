#pragma once
// Grinding balls: the nominal diameter gives the mass of one ball; a count
// gives the mass of the balls, or a mass gives the whole number of balls it
// holds and their exact mass. The designation names the conventional size and
// the hardness group. Inputs and results are number texts as shown.
#include "rolled/balls_table.h"

#include <QString>
#include <optional>

// Mass in kg of one ball of diameter d mm.
double ballMass(double diameter);

// Mass or count rounded by magnitude: four decimals up to 0,01, three up to
// 1, two up to 100, one up to 10000, whole above.
double roundBallResult(double value);

struct BallsInput {
    bool countFromMass = false;
    QString diameter;
    QString amount; // number of balls, or mass in kg when counting
    QString group;
    int sizeRow = -1; // selected conventional size, -1 for none
};

enum class BallsStatus { Done, NoDiameter, Failed };
struct BallsOutcome {
    BallsStatus status = BallsStatus::Failed;
    QString result; // mass, or number of balls when counting
    QString exactMass; // mass of the counted balls (counting only)
    QString designation;
};
BallsOutcome computeBalls(const BallsInput& in);

// "Шар 40-3  ГОСТ 7524-89"; none without a size or with an unreadable group.
std::optional<QString> ballDesignation(int sizeRow, const QString& group);
