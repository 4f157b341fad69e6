#pragma once
// Diameter of the circle circumscribed about the cross-section of a bar:
// square or rectangle with rounded corners, square or rectangle with 45°
// chamfers, regular hexagon across flats.
#include <QString>
#include <optional>

enum class BarSection {
    RoundedSquare,
    RoundedRectangle,
    ChamferedSquare,
    ChamferedRectangle,
    Hexagon,
};
inline constexpr int kBarSections = 5;

// Which boxes a section reads, and their captions: the side (or size across
// flats) always; the second side for the rectangles; the radius or chamfer
// for all but the hexagon. An empty caption: the box is hidden.
struct SectionCaptions {
    QString side;
    QString secondSide;
    QString corner;
};
SectionCaptions sectionCaptions(BarSection section);

struct DiameterInput {
    BarSection section = BarSection::RoundedSquare;
    QString side;       // a, or S of the hexagon
    QString secondSide; // b, read for the rectangles only
    QString corner;     // radius R or chamfer c, not read for the hexagon
    int decimals = 1;
};

// The diameter of a section from its sizes; none when the corner does not
// fit (twice the radius or chamfer beyond the shorter side).
std::optional<double> circumscribedDiameter(BarSection section, double a, double b, double corner);

// The diameter as number text rounded to the decimals; empty when a box the
// section reads is empty, unreadable or negative, when the corner does not
// fit, or when the value cannot be shown plainly.
QString computeCircumscribedDiameter(const DiameterInput& input);
