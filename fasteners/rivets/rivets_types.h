#pragma once
// What the solid, semi-tubular and tubular rivets computations read and write:
// their head types, inputs, outcomes and the constants they share. Types
// only; the tables and computations are declared beside them.
#include <QString>
#include <array>
#include <optional>

// The head types of the solid rivets, each its standard: ГОСТ 10299-80
// semi-round, 10300-80 countersunk, 10301-80 semi-countersunk, 10302-80 low
// semi-round, 10303-80 flat.
enum class SolidRivetHeadType { SemiRound, Countersunk, SemiCountersunk, LowSemiRound, Flat };
// In the order of their options.
inline constexpr SolidRivetHeadType kSolidRivetHeadTypes[] = { SolidRivetHeadType::SemiRound,
    SolidRivetHeadType::Countersunk, SolidRivetHeadType::SemiCountersunk, SolidRivetHeadType::LowSemiRound,
    SolidRivetHeadType::Flat };

// The angle, height, rod, height below the head, head and length labels.
inline constexpr int kSolidRivetLabels = 6;

struct SolidRivetsInput {
    SolidRivetHeadType head = SolidRivetHeadType::SemiRound;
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

// The head types of the semi-tubular rivets, each its standard: ГОСТ
// 12641-80 semi-round, 12642-80 flat, 12643-80 countersunk.
enum class SemiTubularRivetHeadType { SemiRound, Flat, Countersunk };
// In the order of their options.
inline constexpr SemiTubularRivetHeadType kSemiTubularRivetHeadTypes[] = { SemiTubularRivetHeadType::SemiRound,
    SemiTubularRivetHeadType::Flat, SemiTubularRivetHeadType::Countersunk };

// The execution list of the semi-tubular rivets: "1" and, where the
// diameter has it, "2".
enum class SemiTubularRivetExecution { First, Second };

// The drawings: semi-round head, flat head with tapered sides (execution 1),
// flat head with a rounded rim (execution 2), countersunk head.
enum class SemiTubularDrawing { SemiRound, FlatTapered, FlatRounded, Countersunk };

struct SemiTubularRivetsInput {
    SemiTubularRivetHeadType head = SemiTubularRivetHeadType::SemiRound;
    QString diameter;
    std::optional<SemiTubularRivetExecution> execution = SemiTubularRivetExecution::First; // none: no entry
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

// The head types of the tubular rivets, each its standard: ГОСТ 12638-80
// rounded, 12639-80 flat, 12640-80 countersunk.
enum class TubularRivetHeadType { Rounded, Flat, Countersunk };
// In the order of their options.
inline constexpr TubularRivetHeadType kTubularRivetHeadTypes[] = { TubularRivetHeadType::Rounded,
    TubularRivetHeadType::Flat, TubularRivetHeadType::Countersunk };

// The execution list of the tubular rivets: "1", "2" and, for the
// countersunk head, "3".
enum class TubularRivetExecution { First, Second, Third };

// The drawings by head type and execution; execution 2 of the countersunk
// head has no drawing of its own.
enum class TubularDrawing { Rounded1, Rounded2, Flat1, Flat2, Countersunk1, Countersunk3 };

struct TubularRivetsInput {
    TubularRivetHeadType head = TubularRivetHeadType::Rounded;
    QString diameter;
    QString length;
    std::optional<TubularRivetExecution> execution = TubularRivetExecution::First; // none: no entry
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
