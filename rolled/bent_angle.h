#pragma once
// Bent angles: a size row (or whatever the user typed in its place) is cut
// into the texts shown on the sketch; the area follows from the legs, the
// thickness and the bend radius, and the mass or length from the area.
#include "rolled/bent_angle_table.h"

#include <QString>
#include <optional>

// The pieces of a size row exactly as they stand, blanks included.
struct BentAngleCut {
    QString b; // lower leg
    QString b1; // upright leg (the same as b for equal legs)
    QString s; // thickness
    QString radius; // the last two characters
};
BentAngleCut cutBentAngleRow(const QString& row, AngleLegs legs);

// The text shown beside the bend: "Rmax " and the radius as it stands.
QString bentAngleRadiusText(const BentAngleCut& cut);

// Cross-section area in mm2 from the cut texts; no value when a piece is no
// number or the area is not finite.
std::optional<double> bentAngleArea(const BentAngleCut& cut);
// Thickness times the centre line: both legs less the bend, plus a quarter
// circle of radius R + s/2.
double bentAngleArea(double b, double b1, double s, double radius);

// Mass in kg of `count` pieces of `length` mm each, to two decimals.
std::optional<double> bentAngleMass(double area, double count, double length);
// A result text in plain decimals: exponent forms come only from absurd
// inputs and are refused like them.
bool isPlainNumberText(const QString& text);

// Length in mm of each of `count` pieces weighing `mass` kg together, whole
// millimetres; no value for a zero count or area.
std::optional<double> bentAngleLength(double area, double count, double mass);
