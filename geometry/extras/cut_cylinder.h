#pragma once
// A solid cylinder or a pipe whose top is cut by an oblique plane: from the
// outer diameter D, the inner diameter d (pipe), the long side H and the cut
// angle A come the short side h, the full surface, the cut face, the volume
// and the mass, in the chosen length unit (areas and volume in its square
// and cube, the mass in kg).
#include <QString>

struct CutCylinderInput {
    bool pipe = false;
    QString diameter; // D
    QString bore;     // d, read for a pipe only
    QString length;   // H, the long side
    QString angle;    // A, degrees
    QString material; // a name of the material list or a typed density, kg/dm3
    QString unit;     // "мм", "см", "дм" or "м"
    QString decimals; // the decimals list's text
};

enum class CutCylinderFailure {
    None,
    NothingGiven,  // D, d and H all empty: no message
    BadInput,      // a text that is no number (or negative), or a result that cannot be shown
    BoreTooLarge,  // pipe with d >= D
    AngleOutOfRange, // |A| >= 90
    NegativeShortSide, // h < 0
};

struct CutCylinderOutcome {
    CutCylinderFailure failure = CutCylinderFailure::None;
    // The material text is neither a name nor a number: the input-error
    // message, and no mass.
    bool badMaterial = false;
    // Results, rounded to the decimals; all empty unless computed this run
    // (the mass also empty for a bad material).
    QString shortSide;
    QString fullArea;
    QString cutArea;
    QString volume;
    QString mass;
    // Unit captions, written with the results only.
    QString lengthUnit; // "мм"
    QString areaUnit;   // " кв. мм"
    QString volumeUnit; // " куб. мм"
    QString massUnit;   // " кг "
};

CutCylinderOutcome computeCutCylinder(const CutCylinderInput& input);
