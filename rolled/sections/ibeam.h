#pragma once
// I-beam window computation: the chosen beam number gives the section sizes
// (rolled/sections/ibeam_table.h), which the sketch labels show; the area of the
// section and the typed count and length (or total mass) give the mass of
// the pieces (or the length of each piece). Steel, 7.85 g/cm3.
#include <QString>

struct IBeamInput {
    QString number; // the text of the number list
    QString count;
    QString lengthOrMass; // length in mm (mass mode) or total mass in kg
    bool massFromLength = true;
};

// The window shows no message for any of these.
enum class IBeamFailure {
    None, // labels and both results
    EmptyInput, // count or length empty: labels only
    BadNumber, // count or length unusable: labels only
    NoBeam, // the number text is no beam number: everything empty
};

struct IBeamOutcome {
    // Labels on the sketch.
    QString b;
    QString h;
    QString s;
    QString t;
    QString quarter; // (b - s) / 4, where t is measured
    QString R; // "R" and the web fillet
    QString r; // "R" and the flange tip rounding
    // Results.
    QString result; // mass in kg, or length of a piece in mm
    QString area; // cross-section area in cm2
    IBeamFailure failure = IBeamFailure::NoBeam;
};

// Unrounded cross-section area in mm2.
double ibeamArea(double h, double b, double s, double t, double R, double r);

IBeamOutcome computeIBeam(const IBeamInput& input);
