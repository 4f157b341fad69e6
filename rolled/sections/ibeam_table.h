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

// The sizes of a beam number, compared exactly as text; none for any other text.
std::optional<IBeamSize> ibeamSize(const QString& number);
