// The waves and the rolled-profile sections (figures 25, 27, 35–41).
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Figures 25 and 27: length L, edge height a, overall height h, all given.
constexpr SketchLetter kWaveLetters[] = { { u"L", 1162, -52 }, { u"a", -38, 1012 }, { u"h", 2362, 1012 } };
constexpr SketchLetter kWavesLetters[] = { { u"L", 1132, -52 }, { u"a", 142, 2182 }, { u"h", 2302, 2182 } };

constexpr FigureVariant kWaveVariants[] = {
    { u"", { u"Длина ''L'' = ", u"Высота ''h'' = ", u"Размер ''a'' = " }, 0,
        { u"Радиус ''R'' = ", u"Угол ''А'' = ", u"Периметр = ", u"Площадь = " }, fromRow(2), fromRow(3) },
};
constexpr FigureVariant kWavesVariants[] = {
    { u"", { u"Длина ''L'' = ", u"Высота ''h'' = ", u"Размер ''a'' = " }, 0,
        { u"Длина 1 волны = ", u"Радиус ''R'' = ", u"Угол ''А'' = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
};

// The waves' band: the larger of h and a becomes h, then the radius and
// angle of the arcs of one wave of length w, two arcs to a wave, each with
// the half-chord w/4 and the rise (h − a)/2.
struct WaveArcs {
    double radius;
    double angle;
};

WaveArcs waveArcs(FigureContext& c, double w, double h, double a)
{
    const double rise = h - a;
    const double radius = c.quotient(rise * rise / 4 + w * w / 16, rise);
    return { radius, 2 * c.arcSin(c.quotient(w / 4, radius)) };
}

void orderHeights(FigureContext& c)
{
    const double h = c.input(1);
    const double a = c.input(2);
    c.writeInput(1, largerOf(h, a));
    c.writeInput(2, smallerOf(h, a));
}

// The profiles: the dimensions each input row holds, the checks in their
// order and the formulas of the section's perimeter and area.
enum Dimension : unsigned char { None, FlangeB, Height, Thickness, Web, Radius, FlangeB2 };
struct Dimensions {
    double b = 0;
    double h = 0;
    double t = 0;
    double s = 0; // web
    double R = 0;
    double B = 0; // wider flange
};
struct ProfileCheck {
    bool (*fails)(const Dimensions&);
    const char16_t* message;
    int focus;
};
struct Profile {
    std::array<Dimension, kInputRows> inputs;
    bool ordersFlanges; // the narrower flange into row 0, the wider into row 1
    std::array<ProfileCheck, 2> checks;
    double (*perimeter)(const Dimensions&);
    double (*area)(const Dimensions&);
};

constexpr const char16_t* kFlangeOverBend = u"должно выполняться неравенство: ''b > R + t''";
constexpr const char16_t* kFlangeOverThickness = u"ширина полки ''b'' должна быть больше ее толщины ''t''";

// A quarter ring of the bend, inner radius R, thickness t.
double quarterRing(const Dimensions& d) { return kPi * (d.R + d.t) * (d.R + d.t) / 4 - kPi * d.R * d.R / 4; }

constexpr ProfileCheck kNoCheck { nullptr, nullptr, -1 };

constexpr Profile kBeam {
    // I-beam and channel: sharp corners
    { FlangeB, Height, Thickness, Web },
    false,
    { { { [](const Dimensions& d) { return d.s >= d.b; }, u"толщина стенки ''S'' должна быть меньше ширины полки ''b''",
            3 },
        { [](const Dimensions& d) { return 2 * d.t >= d.h; }, u"высота ''h'' должна быть более двух толщин полки ''t''",
            2 } } },
    [](const Dimensions& d) { return 4 * d.b + 2 * d.h - 2 * d.s; },
    [](const Dimensions& d) { return (d.h - 2 * d.t) * d.s + 2 * d.b * d.t; },
};
constexpr Profile kBentChannel {
    { FlangeB, Height, Thickness, Radius },
    false,
    { { { [](const Dimensions& d) { return d.b <= d.R + d.t; }, kFlangeOverBend, 2 },
        { [](const Dimensions& d) { return d.h / 2 <= d.R + d.t; }, u"должно выполняться неравенство: ''h/2 > R + t''",
            2 } } },
    [](const Dimensions& d) { return 4 * d.b + 2 * d.h - 8 * d.R - 6 * d.t + kPi * d.R + kPi * (d.R + d.t); },
    [](const Dimensions& d) {
        return 2 * d.t * (d.b - d.R - d.t) + d.t * (d.h - 2 * d.R - 2 * d.t) + 2 * quarterRing(d);
    },
};
constexpr Profile kEqualAngle {
    { FlangeB, Thickness, None, None },
    false,
    { { { [](const Dimensions& d) { return d.b <= d.t; }, kFlangeOverThickness, 1 }, kNoCheck } },
    [](const Dimensions& d) { return 4 * d.b; },
    [](const Dimensions& d) { return d.t * d.b + d.t * (d.b - d.t); },
};
constexpr Profile kUnequalAngle {
    { FlangeB, FlangeB2, Thickness, None },
    true,
    { { { [](const Dimensions& d) { return d.b <= d.t; }, kFlangeOverThickness, 1 }, kNoCheck } },
    [](const Dimensions& d) { return 2 * d.B + 2 * d.b; },
    [](const Dimensions& d) { return d.t * d.B + d.t * d.b - d.t * d.t; },
};
constexpr Profile kBentEqualAngle {
    { FlangeB, Thickness, Radius, None },
    false,
    { { { [](const Dimensions& d) { return d.b <= d.R + d.t; }, kFlangeOverBend, 2 }, kNoCheck } },
    [](const Dimensions& d) { return 4 * (d.b - d.R - d.t) + 2 * d.t + kPi * (2 * d.R + d.t) / 2; },
    [](const Dimensions& d) { return 2 * d.t * (d.b - d.R - d.t) + quarterRing(d); },
};
constexpr Profile kBentUnequalAngle {
    { FlangeB, FlangeB2, Thickness, Radius },
    true,
    { { { [](const Dimensions& d) { return d.b <= d.R + d.t; }, kFlangeOverBend, 2 }, kNoCheck } },
    [](const Dimensions& d) {
        return 2 * (d.b - d.R - d.t) + 2 * (d.B - d.R - d.t) + 2 * d.t + kPi * (2 * d.R + d.t) / 2;
    },
    [](const Dimensions& d) { return d.t * (d.b - d.R - d.t) + d.t * (d.B - d.R - d.t) + quarterRing(d); },
};

void solveProfile(FigureContext& c, const Profile& profile)
{
    if (profile.ordersFlanges) {
        const double first = c.input(0);
        const double second = c.input(1);
        c.writeInput(0, smallerOf(first, second));
        c.writeInput(1, largerOf(first, second));
    }
    Dimensions d;
    for (int i = 0; i < kInputRows; ++i) {
        const Dimension which = profile.inputs[static_cast<std::size_t>(i)];
        if (which == None)
            continue;
        const double value = c.input(i);
        switch (which) {
        case FlangeB:
            d.b = value;
            break;
        case Height:
            d.h = value;
            break;
        case Thickness:
            d.t = value;
            break;
        case Web:
            d.s = value;
            break;
        case Radius:
            d.R = value;
            break;
        case FlangeB2:
            d.B = value;
            break;
        case None:
            break;
        }
    }
    if (c.stopped())
        return;
    for (const ProfileCheck& check : profile.checks) {
        if (check.fails && check.fails(d))
            return c.refuse(QString::fromUtf16(check.message), check.focus);
    }
    c.setRow(0, profile.perimeter(d));
    c.setRow(1, profile.area(d));
}

constexpr const char16_t* kFlangeWidth = u"Ширина полки ''b'' = ";
constexpr const char16_t* kFlangeThickness = u"Толщина полки ''t'' = ";
constexpr const char16_t* kFirstFlange = u"Ширина 1 полки ''b'' = ";
constexpr const char16_t* kSecondFlange = u"Ширина 2 полки ''В'' = ";
constexpr const char16_t* kRadiusR = u"Радиус ''R'' = ";

constexpr FigureVariant profileLayout(std::array<const char16_t*, kInputRows> inputs)
{
    return { u"", inputs, 0, { u"Периметр = ", u"Площадь = " }, fromRow(0), fromRow(1) };
}
constexpr FigureVariant kBeamLayout[]
    = { profileLayout({ kFlangeWidth, u"Высота ''h'' = ", kFlangeThickness, u"Толщина стенки ''S'' = " }) };
constexpr FigureVariant kBentChannelLayout[]
    = { profileLayout({ kFlangeWidth, u"Высота ''h'' = ", kFlangeThickness, kRadiusR }) };
constexpr FigureVariant kEqualAngleLayout[] = { profileLayout({ kFlangeWidth, kFlangeThickness }) };
constexpr FigureVariant kUnequalAngleLayout[] = { profileLayout({ kFirstFlange, kSecondFlange, kFlangeThickness }) };
constexpr FigureVariant kBentEqualAngleLayout[]
    = { profileLayout({ kFlangeWidth, u"Толщина полки ''t'' =      ", u"Радиус ''R'' =      " }) };
constexpr FigureVariant kBentUnequalAngleLayout[]
    = { profileLayout({ kFirstFlange, kSecondFlange, kFlangeThickness, kRadiusR }) };

} // namespace

void solveWave(FigureContext& c)
{
    orderHeights(c);
    const double length = c.input(0);
    const double h = c.input(1);
    const double a = c.input(2);
    if (c.stopped())
        return;
    if (2 * (h - a) >= length)
        return c.refuse(u"длина ''L'' должна быть более удвоенной разности ''h - a''!\n"
                                       "То есть должно выполняться неравенство: ''L > 2(h - a)''"_s,
            0);
    const WaveArcs arcs = waveArcs(c, length, h, a);
    c.setRow(0, arcs.radius);
    c.setAngleRow(1, arcs.angle);
    c.setRow(2, 4 * arcs.radius * arcs.angle + 2 * a);
    c.setRow(3, length * a);
}

void solveMultipleWave(FigureContext& c)
{
    orderHeights(c);
    const double length = c.input(0);
    const double h = c.input(1);
    const double a = c.input(2);
    const int n = c.countN();
    if (c.stopped())
        return;
    const double wave = c.quotient(length, n);
    if (wave <= 2 * (h - a))
        return c.refuse(
            u"для выбранной волны должно выполняться неравенство: ''L > %1(h - a)''"_s.arg(2 * n), 0);
    const WaveArcs arcs = waveArcs(c, wave, h, a);
    c.setRow(0, wave);
    c.setRow(1, arcs.radius);
    c.setAngleRow(2, arcs.angle);
    c.setRow(3, n * 4 * arcs.radius * arcs.angle + 2 * a);
    c.setRow(4, length * a);
}

void solveIBeam(FigureContext& c) { solveProfile(c, kBeam); }

void solveChannel(FigureContext& c) { solveProfile(c, kBeam); }

void solveBentChannel(FigureContext& c) { solveProfile(c, kBentChannel); }

void solveEqualAngle(FigureContext& c) { solveProfile(c, kEqualAngle); }

void solveUnequalAngle(FigureContext& c) { solveProfile(c, kUnequalAngle); }

void solveBentEqualAngle(FigureContext& c) { solveProfile(c, kBentEqualAngle); }

void solveBentUnequalAngle(FigureContext& c) { solveProfile(c, kBentUnequalAngle); }

void describeWavesAndProfiles(FigureTable& f)
{
    f[Figure::Wave].sketch = u":/geometry_figures/sketch_wave.svg";
    f[Figure::Wave].letters = kWaveLetters;
    f[Figure::Wave].variants = kWaveVariants;
    f[Figure::Wave].hidesVariantButton = true;

    f[Figure::MultipleWave].sketch = u":/geometry_figures/sketch_waves.svg";
    f[Figure::MultipleWave].letters = kWavesLetters;
    f[Figure::MultipleWave].variants = kWavesVariants;
    f[Figure::MultipleWave].hidesVariantButton = true;
    f[Figure::MultipleWave].countN = CountRow { 2, 150, 2, 360, 3, u"Кол-во волн = " };
    f[Figure::MultipleWave].moved = MovedInput { 0, 720, 3 };

    f[Figure::IBeam].sketch = u":/geometry_figures/sketch_ibeam.svg";
    f[Figure::IBeam].variants = kBeamLayout;
    f[Figure::Channel].sketch = u":/geometry_figures/sketch_channel.svg";
    f[Figure::Channel].variants = kBeamLayout;
    f[Figure::BentChannel].sketch = u":/geometry_figures/sketch_bent_channel.svg";
    f[Figure::BentChannel].variants = kBentChannelLayout;
    f[Figure::EqualAngle].sketch = u":/geometry_figures/sketch_equal_angle.svg";
    f[Figure::EqualAngle].variants = kEqualAngleLayout;
    f[Figure::UnequalAngle].sketch = u":/geometry_figures/sketch_unequal_angle.svg";
    f[Figure::UnequalAngle].variants = kUnequalAngleLayout;
    f[Figure::BentEqualAngle].sketch = u":/geometry_figures/sketch_bent_equal_angle.svg";
    f[Figure::BentEqualAngle].variants = kBentEqualAngleLayout;
    f[Figure::BentUnequalAngle].sketch = u":/geometry_figures/sketch_bent_unequal_angle.svg";
    f[Figure::BentUnequalAngle].variants = kBentUnequalAngleLayout;
}
