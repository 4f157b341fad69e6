#pragma once
// Developments of bent parts: the window takes the material kind, the shape
// and the shape's typed dimensions; a sheet's bends are measured on its
// neutral layer (its place in the thickness follows the ratio of bend radius
// to thickness), a pipe's or bar's on its centre line. The development is
// rounded to 0.1 mm through its shown text.
#include <QString>
#include <QStringList>
#include <array>

enum class DevelopmentMaterial {
    Sheet, // sheets and strips: the first input is the thickness S
    Pipe,  // pipes and bars: the first input is the diameter D
};

enum class DevelopmentShape { Arc, LShape, UShape, ZShape, Hat, Offset, VBend };

inline constexpr int kDevelopmentInputs = 6;

struct DevelopmentInput {
    DevelopmentMaterial material = DevelopmentMaterial::Sheet;
    DevelopmentShape shape = DevelopmentShape::Arc;
    std::array<QString, kDevelopmentInputs> texts; // the input boxes from the top, as typed
};

enum class DevelopmentFailure {
    None,
    BadInput, // empty, no number, negative, a zero thickness or angle, a V bend above 180°, straight parts,
              // legs or a development below zero
    BadAngle, // the offset's angle outside 0° < A < 90°
};

struct DevelopmentOutcome {
    DevelopmentFailure failure = DevelopmentFailure::None;
    QString development; // mm to 0.1; empty unless computed
};

// The captions of the input rows of a shape, from the top; an empty caption
// is a hidden row, whose box is never read.
QStringList developmentCaptions(DevelopmentShape shape, DevelopmentMaterial material);

// The letter of the first input on the sketches: "S" or "D".
QString thicknessLetter(DevelopmentMaterial material);

// Where the neutral layer of a bent sheet lies, as a share of the thickness
// from the inside of the bend, for the ratio r of bend radius to thickness.
double neutralLayerFactor(double ratio);

DevelopmentOutcome computeDevelopment(const DevelopmentInput& input);
