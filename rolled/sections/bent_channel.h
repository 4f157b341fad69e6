#pragma once
// Bent channel window computation: the chosen size row (rolled/
// bent_channel_table.h) is cut into its dimensions; the area of the bent
// section and the typed count and length (or total mass) give the mass of
// the pieces (or the length of each piece). Steel, 7.85 g/cm3.
#include <QString>

struct BentChannelInput {
    QString row; // the text of the size list
    bool equalFlange = true;
    QString count;
    QString lengthOrMass; // length in mm (mass mode) or total mass in kg
    bool massFromLength = true;
};

enum class BentChannelFailure {
    None,
    NoRow, // no row chosen: every box empty, no message
    InputError, // count or length unusable: dimensions shown, area and result empty, the input-error message
};

struct BentChannelOutcome {
    // Dimension boxes: the row's characters as they stand, blanks included;
    // b1 only for unequal-flange rows.
    QString h, b, b1, S;
    QString R1; // "Rmax " and R
    QString area; // area in whole mm2
    QString result; // mass in kg, or length of a piece in mm
    BentChannelFailure failure = BentChannelFailure::NoRow;
};

// Area in mm2 of a bent channel: the thickness times the developed middle
// line (straight parts and two quarter bends of middle radius R + S/2). For
// an equal-flange channel b1 equals b.
double bentChannelArea(double h, double b, double b1, double S, double R);

BentChannelOutcome computeBentChannel(const BentChannelInput& input);
