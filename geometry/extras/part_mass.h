#pragma once
// Mass of a part built up from simple elements: the mass of one element
// (a bar of rectangular, square, hexagonal or round section, a tube by its
// two diameters or by its outer diameter and wall, or any section by its
// area) from its dimensions in mm and a material or typed density, and the
// running total of the part that "+" and "-" keep.
#include <QString>
#include <array>
#include <optional>

enum class ElementKind {
    Rectangle, // B x H
    Square,    // B
    Hexagon,   // S across flats
    Round,     // D
    TubeBore,  // D and the bore d
    TubeWall,  // D and the wall S
    Area,      // section area F, mm2
};
inline constexpr int kElementKinds = 7;

// The captions of the first and second dimension for a kind; the second is
// empty for the kinds that have one section dimension (its box is hidden).
struct ElementCaptions {
    QString first;
    QString second;
};
ElementCaptions elementCaptions(ElementKind kind);
bool usesSecondDimension(ElementKind kind);

struct ElementInput {
    ElementKind kind = ElementKind::Rectangle;
    QString first;    // B, S, D or F as typed
    QString second;   // H, d or S as typed (read only for the kinds that use it)
    QString length;   // L as typed
    QString material; // a name of the material list or a typed density
    int decimals = 3;
};

enum class ElementFailure {
    None,
    Empty,       // a dimension the kind needs is not typed yet: no message
    NoFit,       // the bore or wall does not fit the outer diameter: no message
    BadMaterial,     // a material text that is no name and no density (a name edited, a number
                     // that cannot be read, a negative one): the input-error message
    BadInput,    // a dimension that is no number (or negative), or a mass that cannot be shown plainly:
                 // the input-error message
};

struct ElementOutcome {
    ElementFailure failure = ElementFailure::None;
    QString mass; // kg, rounded to the decimals; empty on any failure
    double value = 0; // kg as computed, before rounding
};

// Volume of the element in mm3 from its dimensions in mm; negative when the
// bore or wall does not fit.
double elementVolume(ElementKind kind, double first, double second, double length);

ElementOutcome computeElementMass(const ElementInput& input);

// A value the window computed and the text it wrote for it, rounded.
struct ComputedValue {
    double value = 0;
    QString shown;
};

// The running total of the part and the count of elements, as their boxes
// show them, and the element mass as its box shows it. Where a box still
// shows the text written for a computed value, the sum goes on from that
// value, not from its rounded text: 1000 bars of 0,157 kg add 157 kg also
// when one bar shows 0,2.
struct TotalInput {
    QString total;
    QString count;
    QString elementMass;
    int decimals = 3;
    std::optional<ComputedValue> computedMass = std::nullopt;
    std::optional<ComputedValue> computedTotal = std::nullopt;
};

// The boxes' texts after "+" (adding) or "-" (taking away). An empty total
// becomes "0" and an empty count "1" first; an element mass above 0, times
// the count, is added or taken away; then the total is rounded to the
// decimals. A text that cannot be read stops there, keeping what was
// written. A difference within floating residue of 0 is 0, so taking away
// what was added gives 0; a subtraction that would take the total below 0
// leaves it as it was.
struct TotalOutcome {
    QString total;
    QString count;
    // The total as computed, before rounding; none where the run stopped.
    std::optional<double> value;
};
TotalOutcome addToTotal(const TotalInput& input);
TotalOutcome takeFromTotal(const TotalInput& input);
