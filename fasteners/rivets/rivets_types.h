#pragma once
// What the solid, semi-tubular and tubular rivets computations read and write:
// their inputs, outcomes, failures and the constants they share. Types
// only; the computations are declared beside them.
#include "fasteners/rivets/rivets.h"
#include "fasteners/rivets/rivets_solid_table.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"
#include "fasteners/rivets/rivets_tubular_table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>

// Head types in the order of their options: 10299 semi-round, 10300
// countersunk, 10301 semi-countersunk, 10302 low semi-round, 10303 flat.
inline constexpr int kSolidRivetHeads = 5;

// The angle, height, rod, height below the head, head and length labels.
inline constexpr int kSolidRivetLabels = 6;

struct SolidRivetsInput {
    int head = 0;
    QString diameter;
    QString length;
    QString group; // material group code
    QString count;
};

struct SolidRivetsOutcome {
    // Texts of the drawing's labels; a label the head type does not show
    // keeps an empty text here and is not written.
    std::array<QString, kSolidRivetLabels> labels;
    std::array<bool, kSolidRivetLabels> written {};
    QString designation;
    QString mass; // kg; empty when not computed in this run
};

// Head types in the order of their options: 12641 semi-round, 12642 flat,
// 12643 countersunk.
inline constexpr int kSemiTubularRivetHeads = 3;

// The flat and the countersunk head, options 1 and 2 of the semi-tubular
// and of the tubular rivets alike.
inline constexpr int kHollowRivetFlatHead = 1;
inline constexpr int kHollowRivetCountersunkHead = 2;

// The drawings: semi-round head, flat head with tapered sides (execution 1),
// flat head with a rounded rim (execution 2), countersunk head.
enum class SemiTubularDrawing { SemiRound, FlatTapered, FlatRounded, Countersunk };

struct SemiTubularRivetsInput {
    int head = 0;
    QString diameter;
    QString execution;
    QString length;
    QString group; // material group code
    QString count;
};

struct SemiTubularRivetsOutcome {
    // The head-size labels H, ф d1, l and ф D; false when no head-size row
    // answers the choice (the labels keep their texts).
    bool headRow = false;
    QString height;
    QString holeDiameter;
    QString holeDepth;
    QString headDiameter;
    QString rod; // ф d
    QString length;
    QString designation;
    QString mass; // kg; empty when not computed in this run
};

// Head types in the order of their options: 12638 rounded, 12639 flat,
// 12640 countersunk.
inline constexpr int kTubularRivetHeads = 3;

// The drawings by head type and execution; execution 2 of the countersunk
// head has no drawing of its own.
enum class TubularDrawing { Rounded1, Rounded2, Flat1, Flat2, Countersunk1, Countersunk3 };

struct TubularRivetsInput {
    int head = 0;
    QString diameter;
    QString length;
    QString execution;
    QString wall; // wall thickness
    QString group; // material group code
    QString count;
};

struct TubularRivetsOutcome {
    // The head-size labels H and ф D; false when no head-size row answers
    // the choice (the labels keep their texts).
    bool headRow = false;
    QString height;
    QString headDiameter;
    QString rod; // ф d
    QString length;
    QString wall; // wall thickness
    QString designation; // empty when not computed in this run
    QString mass; // kg; empty when not computed in this run
};
