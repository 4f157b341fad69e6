#pragma once
// Bent angles: a size row (or whatever the user typed in its place) is cut
// into the texts shown on the sketch; the area follows from the legs, the
// thickness and the bend radius, and the mass or length from the area.
// Steel, 7.85 g/cm3.
#include "rolled/sections/bent_angle_table.h"

#include <QString>

// The text of the size list while no size is chosen.
QString bentAngleNoSize();

// The pieces of a size row exactly as they stand, blanks included.
struct BentAngleCut {
    QString b; // lower leg
    QString b1; // upright leg (the same as b for equal legs)
    QString s; // thickness
    QString radius; // the last two characters
};
BentAngleCut cutBentAngleRow(const QString& row, AngleLegs legs);

// Thickness times the centre line: both legs less the bend, plus a quarter
// circle of radius R + s/2.
double bentAngleArea(double b, double b1, double s, double radius);

struct BentAngleInput {
    // The size list's text: the row it names, as the list holds it, else the
    // text as it stands.
    QString row;
    AngleLegs legs = AngleLegs::Equal;
    QString count;
    QString lengthOrMass; // length of a piece in mm (mass mode) or total mass in kg
    bool massFromLength = true;
    // The text names none of the list's rows: it is read as a row is, and
    // what cannot be read is told of, but nothing of it is shown.
    bool namesNoRow = false;
};

enum class BentAngleFailure {
    None,
    NoSize, // no size chosen, or a text that names no row: every box empty,
            // no message
    InputError, // a piece of the row, the count or the length is no number,
                // or the result cannot be shown: the input-error message
};

struct BentAngleOutcome {
    QString b, b1, s; // the sketch's boxes: the cut pieces as they stand
    QString R1; // "Rmax " and the radius as it stands
    QString area; // area in mm2, one decimal
    QString result; // mass in kg (two decimals), or length of a piece in whole mm
    BentAngleFailure failure = BentAngleFailure::NoSize;
};

BentAngleOutcome computeBentAngle(const BentAngleInput& input);
