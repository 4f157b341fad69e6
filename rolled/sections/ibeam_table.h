#pragma once
// Hot-rolled steel I-beams: the 17 beam numbers and their section sizes.
#include <QString>
#include <QStringList>
#include <optional>

struct IBeamSize {
    double h; // height of the beam, mm
    double b; // flange width, mm
    double s; // web thickness, mm
    double t; // mean flange thickness, mm
    double R; // inner fillet between web and flange, mm
    double r; // rounding of the flange tip, mm
};

// The beam numbers in table order ("10" ... "60"), the items of the number list.
const QStringList& ibeamNumbers();

// The held row of a beam number (19 characters: h 1-3, b 4-6, s 7-9, t 10-13,
// R 14-16, r 17-19); empty for beam 24, whose R does not fit its columns,
// and for a text that is no beam number.
QString ibeamRow(const QString& number);

// The sizes of a beam number, compared exactly as text; none for any other text.
std::optional<IBeamSize> ibeamSize(const QString& number);
