/*
 * Solves three parts of a ball: the segment, the layer and the sector. The segment and the layer
 * each keep a table of given combinations whose lambdas derive the leading lengths. variantA's
 * result is passed down to them as the bool that picks either the smaller segment or the layer on
 * one side of the centre. solveBallSegment and solveBallLayer then compute the areas and the
 * volume from those lengths, show every row and set the volume. The sector has one fixed layout,
 * and solveBallSector computes all of its rows directly. The caption functions read their captions
 * from the same layouts that the solvers use.
 */
#include "geometry/solids/ball_parts.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/solid_layout.h"

#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kBallRadius = u"Радиус шара"_s;
const QString kDistance = u"Расстояние от центра до плоскости сечения"_s;
const QString kSectionRadius = u"Радиус сечения"_s;
const QString kSegmentHeight = u"Высота сегмента шара"_s;
const QString kChordA = u"Хорда ''a''"_s;
const QString kChordB = u"Хорда ''b''"_s;

// "Вариант А" of the segment and the layer.
bool variantA(const SolverInput& in) { return in.solid == Solid::BallSegmentA || in.solid == Solid::BallLayerA; }

// The ball segment's own names, apart from the other solids' in a merged compile.
namespace ball_segment {

// These are the segment's rows; kQuantities is only the count that sizes Values.
enum Quantity {
    BallRadius, Distance, SectionRadius, SegmentHeight, Perimeter, SectionArea, Curved, FullArea, Volume, kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QString caption(Quantity quantity)
{
    switch (quantity) {
    case BallRadius: return kBallRadius;
    case Distance: return kDistance;
    case SectionRadius: return kSectionRadius;
    case SegmentHeight: return kSegmentHeight;
    case Perimeter: return u"Периметр сечения"_s;
    case SectionArea: return u"Площадь сечения"_s;
    case Curved: return u"Площадь боковой поверхности сегмента"_s;
    case FullArea: return u"Площадь полной поверхности  сегмента"_s;
    case Volume: return u"Объем сегмента шара"_s;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

// These rows follow the four derived lengths in every segment variant.
const std::vector<Quantity> kRest = { Perimeter, SectionArea, Curved, FullArea, Volume };

// The radius, distance, section radius and height from the two given, of
// the smaller segment (variant А) or the larger.
using Variant = DerivedVariant<Quantity, Values, bool>;

// clang-format off
const Variant kVariants[] = {
    {{{BallRadius, Distance}, followedBy({SectionRadius, SegmentHeight}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q, bool smaller) {
        // A distance equal to the radius is refused too, because the section would shrink to a
        // point.
        if (q[Distance] >= q[BallRadius])
            return run.refuse(u"радиус шара должен быть больше расстояния от центра до сечения"_s, Distance);
        q[SectionRadius] = run.root(q[BallRadius] * q[BallRadius] - q[Distance] * q[Distance]);
        // Radius 5 and distance 3 give section radius 4, and a height of 2 for the smaller segment
        // or 8 for the larger.
        q[SegmentHeight] = smaller ? q[BallRadius] - q[Distance] : q[BallRadius] + q[Distance];
    }},
    {{{BallRadius, SectionRadius}, followedBy({Distance, SegmentHeight}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q, bool smaller) {
        // Equal radii pass: the section is then the great circle, the distance is 0 and the height
        // equals the radius in either variant.
        if (q[BallRadius] < q[SectionRadius])
            return run.refuse(u"радиус шара должен быть не менее радиуса сечения"_s, SectionRadius);
        q[Distance] = run.root(q[BallRadius] * q[BallRadius] - q[SectionRadius] * q[SectionRadius]);
        q[SegmentHeight] = smaller ? q[BallRadius] - q[Distance] : q[BallRadius] + q[Distance];
    }},
    {{{SectionRadius, SegmentHeight}, followedBy({BallRadius, Distance}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q, bool smaller) {
        const double r = q[SectionRadius];
        const double h = q[SegmentHeight];
        // This follows from r² = h(2R − h). Section radius 4 with height 2 gives R = 5 and
        // distance 3; with height 8 it gives R = 5 again and distance 8 − 5 = 3.
        q[BallRadius] = run.quotient((r * r + h * h) / 2, h);
        q[Distance] = smaller ? q[BallRadius] - h : h - q[BallRadius];
        // A height equal to the section radius (a hemisphere) passes in both variants. These
        // checks run after the radius and distance have been set.
        if (smaller && r < h)
            return run.refuse(u"высота сегмента должна быть не более радиуса сечения"_s, SegmentHeight);
        if (!smaller && r > h)
            return run.refuse(u"высота сегмента должна быть не менее радиуса сечения "_s, SegmentHeight);
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

} // namespace ball_segment

// The ball layer's own names.
namespace ball_layer {

enum Quantity { BallRadius, ChordA, ChordB, Height, BaseArea, TopArea, Curved, FullArea, Volume, kQuantities };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QString caption(Quantity quantity)
{
    switch (quantity) {
    case BallRadius: return kBallRadius;
    case ChordA: return kChordA;
    case ChordB: return kChordB;
    case Height: return u"Высота ''h''"_s;
    case BaseArea: return u"Площадь основания"_s;
    case TopArea: return u"Площадь вершины"_s;
    case Curved: return u"Площадь боковая"_s;
    case FullArea: return u"Площадь полная"_s;
    case Volume: return kVolumeCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

const std::vector<Quantity> kRest = { BaseArea, TopArea, Curved, FullArea, Volume };

const QString kRadiusAndChord = u"при данном варианте и указанных значениях радиуса и хорды\r"_s;
const QString kRadiusAndChordB = u"при  данном варианте и указанных значениях радиуса и хорды\r"_s;

// The radius and the two chords from the two given and the height, of the
// layer on one side of the centre (variant А) or across it.
using Variant = DerivedVariant<Quantity, Values, bool>;

// clang-format off
const Variant kVariants[] = {
    {{{BallRadius, ChordA, Height}, followedBy({ChordB}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q, bool sameSide) {
        // da is the distance from the centre to the plane of chord a: radius 5 and chord 8 give da
        // = 3. On the same side the height may be at most R − da = 2. Across the centre it must
        // lie between da and R + da, here 3 to 8.
        SolidContext& c = run.context();
        const double R = q[BallRadius];
        const double a = q[ChordA];
        const double h = q[Height];
        if (a > 2 * R)
            return run.refuse(u"хорда ''a'' не может превышать диаметра шара!"_s, ChordA);
        const double da = c.root(R * R - a * a / 4);
        if (sameSide && h > R - da)
            return run.refuse(kRadiusAndChord + u"высота слоя должна быть не более "_s + cutLimitText(R - da) + u'!', Height);
        if (!sameSide && (h < da || h > R + da))
            return run.refuse(kRadiusAndChordB + u"высота слоя должна быть не более  "_s + cutLimitText(R + da)
                    + u" и не менее "_s + roundedLimitText(da) + u'!',
                Height);
        // far is the distance from the centre to the plane of chord b. With da = 3, height 1 on
        // the same side gives 4, and height 5 across the centre gives 2.
        const double far = sameSide ? da + h : h - da;
        q[ChordB] = 2 * c.leg(R, far);
    }},
    {{{BallRadius, ChordB, Height}, followedBy({ChordA}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q, bool sameSide) {
        SolidContext& c = run.context();
        const double R = q[BallRadius];
        const double b = q[ChordB];
        const double h = q[Height];
        if (b > 2 * R)
            return run.refuse(u"хорда ''b'' не может превышать диаметра шара!"_s, ChordB);
        // db is the distance from the centre to the plane of chord b. On the same side chord a
        // lies at db − h, so the height may not exceed db. Radius 5 and chord 6 give db = 4, and
        // height 1 puts chord a at distance 3.
        const double db = c.root(R * R - b * b / 4);
        if (sameSide && h > db)
            return run.refuse(kRadiusAndChord + u"высота слоя должна быть не более "_s + cutLimitText(db) + u'!', Height);
        if (!sameSide && (h < db || h > R + db))
            return run.refuse(kRadiusAndChordB + u"высота слоя должна быть не более "_s + cutLimitText(R + db)
                    + u" и не менее "_s + roundedLimitText(db) + u'!',
                Height);
        q[ChordA] = 2 * c.leg(R, db - h);
    }},
    {{{ChordA, ChordB, Height}, followedBy({BallRadius}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q, bool sameSide) {
        SolidContext& c = run.context();
        const double a = q[ChordA];
        const double b = q[ChordB];
        const double h = q[Height];
        // On the same side chord b lies farther from the centre than chord a, so it cannot be
        // longer than a.
        if (sameSide && b > a)
            return run.refuse(u"хорда ''b'' не может превышать хорды ''a''!"_s, ChordB);
        // This follows from R² = a²/4 + da² = b²/4 + db² with the two planes h apart. Chords 8 and
        // 6 with height 1 give db = 4 and R = 5. Across the centre, height 5 gives db = 3.2 and R
        // ≈ 4.386.
        const double db = c.quotient((h * h + a * a / 4) - b * b / 4, 2 * h);
        // Across the centre with b longer than a, a height below √(b²/4 − a²/4) would make db
        // negative. For example, chords 6 and 8 need a height of at least √7 ≈ 2.65.
        if (!sameSide && b > a && h * h < b * b / 4 - a * a / 4)
            return run.refuse(u"при  данном варианте и указанных значениях хорд\r"_s
                    + u"высота слоя должна быть не менее "_s + roundedLimitText(std::sqrt(b * b / 4 - a * a / 4))
                    + u'!',
                Height);
        q[BallRadius] = c.root(b * b / 4 + db * db);
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

} // namespace ball_layer

// The ball sector's own names.
namespace ball_sector {

enum Quantity { BallRadius, SectionRadius, Height, Apex, Cone, Cap, FullArea, Volume, kQuantities };
constexpr bool isSolverQuantity(Quantity) { return true; }

QString caption(Quantity quantity)
{
    switch (quantity) {
    case BallRadius: return kBallRadius;
    case SectionRadius: return u"Радиус сечения ''r''"_s;
    case Height: return u"Размер ''h''"_s;
    case Apex: return u"Угол при вершине конуса"_s;
    case Cone: return u"Площадь конуса"_s;
    case Cap: return u"Площадь сегмента"_s;
    case FullArea: return u"Площадь общая"_s;
    case Volume: return kVolumeCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

// The sector takes only the ball radius and the section radius; every other row is derived, in the
// order listed here.
const SolidLayout<Quantity> kLayout { { BallRadius, SectionRadius }, { Height, Apex, Cone, Cap, FullArea, Volume } };

} // namespace ball_sector

} // namespace

SolidCaptions ballSegmentCaptions(int variant, int /*choice*/)
{
    return layoutCaptions(ball_segment::variantOf(variant).layout, ball_segment::caption);
}

void solveBallSegment(SolidContext& c)
{
    using namespace ball_segment;
    // The bool handed to each lambda is variantA of the input: true for the smaller segment and
    // false for the larger one, the segment's "Вариант Б".
    DerivedRun<Quantity, Values, bool> run(c, kVariants, variantA(c.in()));
    // When derived() is false, nothing is shown and no volume is set.
    if (!run.derived())
        return;
    Values& q = run.values();
    const double R = q[BallRadius];
    const double r = q[SectionRadius];
    const double h = q[SegmentHeight];
    q[Perimeter] = r * kFullTurn;
    q[SectionArea] = r * r * kPi;
    // Radius 5, section radius 4 and height 2 give perimeter 8π and section area 16π. They also
    // give curved area 2πRh = 20π and volume (R − h/3)·πh² = 52π/3 ≈ 54.45.
    q[Curved] = h * (R * kFullTurn);
    q[FullArea] = q[Curved] + q[SectionArea];
    q[Volume] = (R - h / 3) * (h * h * kPi);
    run.showAll(q);
    c.setVolume(q[Volume]);
}

SolidCaptions ballLayerCaptions(int variant, int /*choice*/)
{
    return layoutCaptions(ball_layer::variantOf(variant).layout, ball_layer::caption);
}

void solveBallLayer(SolidContext& c)
{
    using namespace ball_layer;
    DerivedRun<Quantity, Values, bool> run(c, kVariants, variantA(c.in()));
    if (!run.derived())
        return;
    Values& q = run.values();
    const double R = q[BallRadius];
    const double a = q[ChordA];
    const double b = q[ChordB];
    const double h = q[Height];
    q[BaseArea] = a * a * kPi / 4;
    q[TopArea] = b * b * kPi / 4;
    q[Curved] = h * (R * kFullTurn);
    q[FullArea] = q[BaseArea] + q[TopArea] + q[Curved];
    // The layer volume is πh³/6 + πh(a²/4 + b²/4)/2. Chords 8 and 6 with height 1 give π(1/6 +
    // 12.5) ≈ 39.79, and the curved area 2πRh with radius 5 gives 10π.
    q[Volume] = h * h * h * kPi / 6 + ((a * a / 4 + b * b / 4) * (h * kPi)) / 2;
    run.showAll(q);
    c.setVolume(q[Volume]);
}

SolidCaptions ballSectorCaptions(int /*variant*/, int /*choice*/)
{
    return layoutCaptions(ball_sector::kLayout, ball_sector::caption);
}

void solveBallSector(SolidContext& c)
{
    using namespace ball_sector;
    NamedSolidRun<Quantity> run(c, kLayout);
    const double R = run.given(BallRadius);
    const double r = run.given(SectionRadius);
    // A section radius equal to the ball's radius passes; the height then equals the radius and
    // the apex angle is 180°.
    if (r > R)
        return run.refuse(u"радиус сечения ''r'' не может превышать радиус шара!"_s, SectionRadius);
    // h is the height of the cap. Radius 5 and section radius 3 give h = 5 − 4 = 1 and apex
    // 2·arcsin(3/5) ≈ 73.74°. They also give cone area πrR = 15π, cap area 2πRh = 10π and volume
    // 2πR²h/3 = 50π/3 ≈ 52.36.
    const double h = R - c.root(R * R - r * r);
    const double cone = r * (R * kPi);
    const double cap = h * (R * kFullTurn);
    const double volume = h * (R * R * (2.0 / 3 * kPi));
    run.set(Height, h);
    run.setAngle(Apex, 2 * c.arcSin(c.quotient(r, R)));
    run.set(Cone, cone);
    run.set(Cap, cap);
    run.set(FullArea, cap + cone);
    run.set(Volume, volume);
    c.setVolume(volume);
}
