// The waves and the rolled-profile sections (figures 25, 27, 35–41).
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The waves' and the profiles' own names, apart from the other figures' in a merged compile.
namespace wave {

// Figures 25 and 27: length L, edge height a, overall height h, all given;
// the length of one wave, the radius R and angle A of its arcs, perimeter
// and area computed.
enum Quantity { Length, Height, EdgeHeight, WaveLength, Radius, Angle, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

constexpr SketchLetter kWaveLetters[] = { { u"L", 1162, -52 }, { u"a", -38, 1012 }, { u"h", 2362, 1012 } };
constexpr SketchLetter kWavesLetters[] = { { u"L", 1132, -52 }, { u"a", 142, 2182 }, { u"h", 2302, 2182 } };

constexpr FigureVariant kWaveVariants[] = {
    { u"", { { u"Длина ''L'' = ", Length }, { u"Высота ''h'' = ", Height }, { u"Размер ''a'' = ", EdgeHeight } }, 0,
        { { u"Радиус ''R'' = ", Radius }, { u"Угол ''А'' = ", Angle }, { u"Периметр = ", Perimeter },
            { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area) },
};
constexpr FigureVariant kWavesVariants[] = {
    { u"", { { u"Длина ''L'' = ", Length }, { u"Высота ''h'' = ", Height }, { u"Размер ''a'' = ", EdgeHeight } }, 0,
        { { u"Длина 1 волны = ", WaveLength }, { u"Радиус ''R'' = ", Radius }, { u"Угол ''А'' = ", Angle },
            { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area) },
};

// The waves' band: the larger of h and a becomes h, then the radius and
// angle of the arcs of one wave of length w, two arcs to a wave, each with
// the half-chord w/4 and the rise (h − a)/2.
struct WaveArcs {
    double radius;
    double angle;
};

WaveArcs waveArcs(Run& c, double w, double h, double a)
{
    const double rise = h - a;
    const double radius = c.quotient(rise * rise / 4 + w * w / 16, rise);
    return { radius, 2 * c.arcSin(c.quotient(w / 4, radius)) };
}

// Runs before the heights are read, so h − a, the rise, is never negative.
void orderHeights(Run& c) { putInOrder(c, Height, EdgeHeight, InputOrder::LargerFirst); }

} // namespace wave

namespace profile {

// The profiles: the dimensions each input row holds, the checks in their
// order and the formulas of the section's perimeter and area.
enum Quantity { FlangeB, Height, Thickness, Web, Radius, FlangeB2, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;
// Members that the figure's inputs do not hold stay 0; for example, an equal angle reads only b
// and t, so s, R and B remain 0 in its formulas.
struct Dimensions {
    double b = 0;
    double h = 0;
    double t = 0;
    double s = 0; // web
    double R = 0;
    double B = 0; // wider flange
};
// The fails function returns true when the dimensions break the rule. The message and the focus
// quantity are then handed to refuse. A null fails marks an unused slot.
struct ProfileCheck {
    bool (*fails)(const Dimensions&);
    const char16_t* message;
    Quantity focus;
};
struct Profile {
    bool ordersFlanges; // the narrower flange into row 0, the wider into row 1
    // The two slots are checked in array order and the first failure stops the run. Profiles with
    // a single rule fill the second slot with kNoCheck.
    std::array<ProfileCheck, 2> checks;
    double (*perimeter)(const Dimensions&);
    double (*area)(const Dimensions&);
};

constexpr const char16_t* kFlangeOverBend = u"должно выполняться неравенство: ''b > R + t''";
constexpr const char16_t* kFlangeOverThickness = u"ширина полки ''b'' должна быть больше ее толщины ''t''";

// A quarter ring of the bend, inner radius R, thickness t.
double quarterRing(const Dimensions& d) { return kPi * (d.R + d.t) * (d.R + d.t) / 4 - kPi * d.R * d.R / 4; }

// Its null fails is skipped by the loop in solveProfile, so its message is never read.
constexpr ProfileCheck kNoCheck { nullptr, nullptr, FlangeB };

// Used for both the I-beam and the channel. The perimeter is 4b + 2h − 2s, and the area is the web
// (h − 2t)·s plus two flanges b·t. For example, b = 100, h = 200, t = 10, s = 6 gives area 1080 +
// 2000 = 3080 and perimeter 788.
constexpr Profile kBeam {
    // I-beam and channel: sharp corners
    false,
    { { { [](const Dimensions& d) { return d.s >= d.b; }, u"толщина стенки ''S'' должна быть меньше ширины полки ''b''",
            Web },
        { [](const Dimensions& d) { return 2 * d.t >= d.h; }, u"высота ''h'' должна быть более двух толщин полки ''t''",
            Thickness } } },
    [](const Dimensions& d) { return 4 * d.b + 2 * d.h - 2 * d.s; },
    [](const Dimensions& d) { return (d.h - 2 * d.t) * d.s + 2 * d.b * d.t; },
};
// Both checks keep the straight parts positive: each flange's b − R − t, and the web's h − 2R −
// 2t, since h/2 > R + t is the same condition.
constexpr Profile kBentChannel {
    false,
    { { { [](const Dimensions& d) { return d.b <= d.R + d.t; }, kFlangeOverBend, Thickness },
        { [](const Dimensions& d) { return d.h / 2 <= d.R + d.t; }, u"должно выполняться неравенство: ''h/2 > R + t''",
            Thickness } } },
    [](const Dimensions& d) { return 4 * d.b + 2 * d.h - 8 * d.R - 6 * d.t + kPi * d.R + kPi * (d.R + d.t); },
    [](const Dimensions& d) {
        // The two flanges' straight parts, the web's straight part and two bends. For example, b =
        // 50, h = 100, t = 4, R = 6 gives 320 + 320 + 2·16π ≈ 740.5.
        return 2 * d.t * (d.b - d.R - d.t) + d.t * (d.h - 2 * d.R - 2 * d.t) + 2 * quarterRing(d);
    },
};
// Two legs overlapping in one t×t corner, counted once. The outline is 2b outside, 2(b − t) inside
// and 2t at the ends, which makes 4b. For example, b = 50, t = 5 gives area 475 and perimeter 200.
constexpr Profile kEqualAngle {
    false,
    { { { [](const Dimensions& d) { return d.b <= d.t; }, kFlangeOverThickness, Thickness }, kNoCheck } },
    [](const Dimensions& d) { return 4 * d.b; },
    [](const Dimensions& d) { return d.t * d.b + d.t * (d.b - d.t); },
};
// The flanges are ordered so that b ≤ B. Checking the narrower b against t therefore covers the
// wider one as well. For example, b = 40, B = 60, t = 5 gives area 300 + 200 − 25 = 475 and
// perimeter 200.
constexpr Profile kUnequalAngle {
    true,
    { { { [](const Dimensions& d) { return d.b <= d.t; }, kFlangeOverThickness, FlangeB2 }, kNoCheck } },
    [](const Dimensions& d) { return 2 * d.B + 2 * d.b; },
    [](const Dimensions& d) { return d.t * d.B + d.t * d.b - d.t * d.t; },
};
// The perimeter is four straight edges of b − R − t, two ends of t, and the inner and outer
// quarter arcs, πR/2 + π(R + t)/2. For example, b = 50, t = 5, R = 5 gives area 400 + 18.75π ≈
// 458.9.
constexpr Profile kBentEqualAngle {
    false,
    { { { [](const Dimensions& d) { return d.b <= d.R + d.t; }, kFlangeOverBend, Radius }, kNoCheck } },
    [](const Dimensions& d) { return 4 * (d.b - d.R - d.t) + 2 * d.t + kPi * (2 * d.R + d.t) / 2; },
    [](const Dimensions& d) { return 2 * d.t * (d.b - d.R - d.t) + quarterRing(d); },
};
// As with the sharp unequal angle, the flanges are ordered, so the one check on the narrower b
// also holds for B.
constexpr Profile kBentUnequalAngle {
    true,
    { { { [](const Dimensions& d) { return d.b <= d.R + d.t; }, kFlangeOverBend, Thickness }, kNoCheck } },
    [](const Dimensions& d) {
        return 2 * (d.b - d.R - d.t) + 2 * (d.B - d.R - d.t) + 2 * d.t + kPi * (2 * d.R + d.t) / 2;
    },
    [](const Dimensions& d) { return d.t * (d.b - d.R - d.t) + d.t * (d.B - d.R - d.t) + quarterRing(d); },
};

// The dimension in an input the profile holds: a member of Dimensions.
struct DimensionField {
    Quantity quantity;
    // A pointer to the member of Dimensions that receives the quantity's input value.
    double Dimensions::*field;
};
// Lists every profile quantity that can be an input. solveProfile copies only those the figure's
// layout holds.
constexpr DimensionField kDimensionFields[] = {
    { FlangeB, &Dimensions::b }, { Height, &Dimensions::h }, { Thickness, &Dimensions::t },
    { Web, &Dimensions::s },     { Radius, &Dimensions::R }, { FlangeB2, &Dimensions::B },
};

// The steps run in this order: order the flanges, read the held inputs, stop if the run has
// stopped, run the checks, then set the perimeter and area.
void solveProfile(FigureContext& context, const Profile& profile)
{
    Run c(context);
    // Done before reading, so d.b and d.B come out narrower first.
    if (profile.ordersFlanges) {
        putInOrder(c, FlangeB, FlangeB2, InputOrder::SmallerFirst);
    }
    Dimensions d;
    for (const DimensionField& dimension : kDimensionFields) {
        if (c.holds(dimension.quantity))
            d.*dimension.field = c.given(dimension.quantity);
    }
    // Checked once, after every held input has been read.
    if (c.stopped())
        return;
    for (const ProfileCheck& check : profile.checks) {
        // A null fails is a kNoCheck slot and is passed over.
        if (check.fails && check.fails(d))
            return c.refuse(QString::fromUtf16(check.message), check.focus);
    }
    c.set(Perimeter, profile.perimeter(d));
    c.set(Area, profile.area(d));
}

// Captions shared by several layouts below.
constexpr NamedCaption kFlangeWidth { u"Ширина полки ''b'' = ", FlangeB };
constexpr NamedCaption kHeight { u"Высота ''h'' = ", Height };
constexpr NamedCaption kFlangeThickness { u"Толщина полки ''t'' = ", Thickness };
constexpr NamedCaption kFirstFlange { u"Ширина 1 полки ''b'' = ", FlangeB };
constexpr NamedCaption kSecondFlange { u"Ширина 2 полки ''В'' = ", FlangeB2 };
constexpr NamedCaption kRadiusR { u"Радиус ''R'' = ", Radius };

// One variant with an empty title and the given inputs, whose only results are the perimeter and
// the area.
constexpr FigureVariant profileLayout(NamedCaptions<kInputRows> inputs)
{
    return FigureVariant { u"", inputs, 0, { { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area) };
}
constexpr FigureVariant kBeamLayout[]
    = { profileLayout({ kFlangeWidth, kHeight, kFlangeThickness, { u"Толщина стенки ''S'' = ", Web } }) };
constexpr FigureVariant kBentChannelLayout[] = { profileLayout({ kFlangeWidth, kHeight, kFlangeThickness, kRadiusR }) };
constexpr FigureVariant kEqualAngleLayout[] = { profileLayout({ kFlangeWidth, kFlangeThickness }) };
constexpr FigureVariant kUnequalAngleLayout[] = { profileLayout({ kFirstFlange, kSecondFlange, kFlangeThickness }) };
constexpr FigureVariant kBentEqualAngleLayout[] = { profileLayout(
    { kFlangeWidth, { u"Толщина полки ''t'' =      ", Thickness }, { u"Радиус ''R'' =      ", Radius } }) };
constexpr FigureVariant kBentUnequalAngleLayout[]
    = { profileLayout({ kFirstFlange, kSecondFlange, kFlangeThickness, kRadiusR }) };

} // namespace profile

} // namespace

// The perimeter counts four arcs of length R·A plus the two ends of height a, and the area is L·a.
// For example, L = 8, h = 3, a = 1 gives R = 2.5, A ≈ 1.855, perimeter ≈ 20.55 and area 8.
void solveWave(FigureContext& context)
{
    using namespace wave;
    Run c(context);
    orderHeights(c);
    const double length = c.given(Length);
    const double h = c.given(Height);
    const double a = c.given(EdgeHeight);
    if (c.stopped())
        return;
    // This keeps each arc's rise (h − a)/2 below its half-chord L/4, so each arc stays under a
    // half circle, the only case an arcsine angle covers.
    if (2 * (h - a) >= length)
        return c.refuse(u"длина ''L'' должна быть более удвоенной разности ''h - a''!\n"
                                       "То есть должно выполняться неравенство: ''L > 2(h - a)''"_s,
            Length);
    const WaveArcs arcs = waveArcs(c, length, h, a);
    c.set(Radius, arcs.radius);
    c.setAngle(Angle, arcs.angle);
    c.set(Perimeter, 4 * arcs.radius * arcs.angle + 2 * a);
    c.set(Area, length * a);
}

// The length is split into n equal waves, and each wave's arcs are found as in solveWave.
void solveMultipleWave(FigureContext& context)
{
    using namespace wave;
    Run c(context);
    orderHeights(c);
    const double length = c.given(Length);
    const double h = c.given(Height);
    const double a = c.given(EdgeHeight);
    const int n = c.countN();
    if (c.stopped())
        return;
    // For example, L = 24 and n = 3 give waves of 8; with h = 3, a = 1 the result is R = 2.5,
    // perimeter ≈ 3·18.55 + 2 ≈ 57.65 and area 24.
    const double waveLength = c.quotient(length, n);
    // The test is on one wave. Because waveLength ≤ 2(h − a) holds exactly when L ≤ 2n(h − a), the
    // message shows 2n.
    if (waveLength <= 2 * (h - a))
        return c.refuse(
            u"для выбранной волны должно выполняться неравенство: ''L > %1(h - a)''"_s.arg(2 * n), Length);
    const WaveArcs arcs = waveArcs(c, waveLength, h, a);
    c.set(WaveLength, waveLength);
    c.set(Radius, arcs.radius);
    c.setAngle(Angle, arcs.angle);
    c.set(Perimeter, n * 4 * arcs.radius * arcs.angle + 2 * a);
    c.set(Area, length * a);
}

void solveIBeam(FigureContext& context) { solveProfile(context, profile::kBeam); }

// The channel shares the I-beam's checks and formulas.
void solveChannel(FigureContext& context) { solveProfile(context, profile::kBeam); }

void solveBentChannel(FigureContext& context) { solveProfile(context, profile::kBentChannel); }

void solveEqualAngle(FigureContext& context) { solveProfile(context, profile::kEqualAngle); }

void solveUnequalAngle(FigureContext& context) { solveProfile(context, profile::kUnequalAngle); }

void solveBentEqualAngle(FigureContext& context) { solveProfile(context, profile::kBentEqualAngle); }

void solveBentUnequalAngle(FigureContext& context) { solveProfile(context, profile::kBentUnequalAngle); }

void describeWavesAndProfiles(FigureTable& f)
{
    f[Figure::Wave].sketch = u":/geometry_figures/sketch_wave.svg";
    f[Figure::Wave].letters = wave::kWaveLetters;
    f[Figure::Wave].variants = wave::kWaveVariants;
    // Each wave figure has a single variant.
    f[Figure::Wave].hidesVariantButton = true;

    f[Figure::MultipleWave].sketch = u":/geometry_figures/sketch_waves.svg";
    f[Figure::MultipleWave].letters = wave::kWavesLetters;
    f[Figure::MultipleWave].variants = wave::kWavesVariants;
    f[Figure::MultipleWave].hidesVariantButton = true;
    // Only the multiple wave gets a count row, matching the c.countN() read in solveMultipleWave.
    f[Figure::MultipleWave].countN = CountRow { 2, 150, 2, 360, 3, u"Кол-во волн = " };
    f[Figure::MultipleWave].moved = MovedInput { 0, 720, 3 };

    f[Figure::IBeam].sketch = u":/geometry_figures/sketch_ibeam.svg";
    f[Figure::IBeam].variants = profile::kBeamLayout;
    f[Figure::Channel].sketch = u":/geometry_figures/sketch_channel.svg";
    // The channel shares the I-beam's input layout.
    f[Figure::Channel].variants = profile::kBeamLayout;
    f[Figure::BentChannel].sketch = u":/geometry_figures/sketch_bent_channel.svg";
    f[Figure::BentChannel].variants = profile::kBentChannelLayout;
    f[Figure::EqualAngle].sketch = u":/geometry_figures/sketch_equal_angle.svg";
    f[Figure::EqualAngle].variants = profile::kEqualAngleLayout;
    f[Figure::UnequalAngle].sketch = u":/geometry_figures/sketch_unequal_angle.svg";
    f[Figure::UnequalAngle].variants = profile::kUnequalAngleLayout;
    f[Figure::BentEqualAngle].sketch = u":/geometry_figures/sketch_bent_equal_angle.svg";
    f[Figure::BentEqualAngle].variants = profile::kBentEqualAngleLayout;
    f[Figure::BentUnequalAngle].sketch = u":/geometry_figures/sketch_bent_unequal_angle.svg";
    f[Figure::BentUnequalAngle].variants = profile::kBentUnequalAngleLayout;
}
