#include "geometry/solids/ball_parts.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"

#include <algorithm>
#include <cmath>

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

} // namespace

SolidCaptions ballSegmentCaptions(int variant, int /*choice*/)
{
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs = { kBallRadius, kSectionRadius };
        captions.rows = { kDistance, kSegmentHeight };
        break;
    case 2:
        captions.inputs = { kSectionRadius, kSegmentHeight };
        captions.rows = { kBallRadius, kDistance };
        break;
    default:
        captions.inputs = { kBallRadius, kDistance };
        captions.rows = { kSectionRadius, kSegmentHeight };
        break;
    }
    captions.rows[2] = u"Периметр сечения"_s;
    captions.rows[3] = u"Площадь сечения"_s;
    captions.rows[4] = u"Площадь боковой поверхности сегмента"_s;
    captions.rows[5] = u"Площадь полной поверхности  сегмента"_s;
    captions.rows[6] = u"Объем сегмента шара"_s;
    return captions;
}

void solveBallSegment(SolidContext& c)
{
    const SolverInput& in = c.in();
    const bool smaller = variantA(in);
    double R = 0;
    double d = 0;
    double r = 0;
    double h = 0;
    switch (in.variant) {
    case 1:
        R = in.given[0];
        r = in.given[1];
        if (R < r)
            return c.refuse(u"радиус шара должен быть не менее радиуса сечения"_s, 1);
        d = c.root(R * R - r * r);
        h = smaller ? R - d : R + d;
        break;
    case 2:
        r = in.given[0];
        h = in.given[1];
        R = c.quotient((r * r + h * h) / 2, h);
        d = smaller ? R - h : h - R;
        if (smaller && r < h)
            return c.refuse(u"высота сегмента должна быть не более радиуса сечения"_s, 1);
        if (!smaller && r > h)
            return c.refuse(u"высота сегмента должна быть не менее радиуса сечения "_s, 1);
        break;
    default:
        R = in.given[0];
        d = in.given[1];
        if (d >= R)
            return c.refuse(u"радиус шара должен быть больше расстояния от центра до сечения"_s, 1);
        r = c.root(R * R - d * d);
        h = smaller ? R - d : R + d;
        break;
    }
    const double sectionArea = r * r * kPi;
    const double curved = h * (R * kFullTurn);
    const double volume = (R - h / 3) * (h * h * kPi);

    SolverResult& result = c.out();
    const double lead[3][2] = { { r, h }, { d, h }, { R, d } };
    const double* shown = lead[std::clamp(in.variant, 0, 2)];
    putRows(result, 0,
        { { shown[0] }, { shown[1] }, { r * kFullTurn }, { sectionArea }, { curved }, { curved + sectionArea },
            { volume } });
    result.volume = volume;
}

SolidCaptions ballLayerCaptions(int variant, int /*choice*/)
{
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs = { kBallRadius, kChordB };
        captions.rows[0] = kChordA;
        break;
    case 2:
        captions.inputs = { kChordA, kChordB };
        captions.rows[0] = kBallRadius;
        break;
    default:
        captions.inputs = { kBallRadius, kChordA };
        captions.rows[0] = kChordB;
        break;
    }
    captions.inputs[2] = u"Высота ''h''"_s;
    captions.rows[1] = u"Площадь основания"_s;
    captions.rows[2] = u"Площадь вершины"_s;
    captions.rows[3] = u"Площадь боковая"_s;
    captions.rows[4] = u"Площадь полная"_s;
    captions.rows[5] = kVolumeCaption;
    return captions;
}

void solveBallLayer(SolidContext& c)
{
    const SolverInput& in = c.in();
    const bool sameSide = variantA(in);
    const double h = in.given[2];
    const QString radiusAndChord = u"при данном варианте и указанных значениях радиуса и хорды\r"_s;
    const QString radiusAndChordB = u"при  данном варианте и указанных значениях радиуса и хорды\r"_s;
    double R = 0;
    double a = 0;
    double b = 0;
    double shown = 0;
    switch (in.variant) {
    case 1: {
        R = in.given[0];
        b = in.given[1];
        if (b > 2 * R)
            return c.refuse(u"хорда ''b'' не может превышать диаметра шара!"_s, 1);
        const double db = c.root(R * R - b * b / 4);
        if (sameSide && h > db)
            return c.refuse(radiusAndChord + u"высота слоя должна быть не более "_s + cutLimitText(db) + u'!', 2);
        if (!sameSide && (h < db || h > R + db))
            return c.refuse(radiusAndChordB + u"высота слоя должна быть не более "_s + cutLimitText(R + db)
                    + u" и не менее "_s + roundedLimitText(db) + u'!',
                2);
        a = 2 * c.leg(R, db - h);
        shown = a;
        break;
    }
    case 2: {
        a = in.given[0];
        b = in.given[1];
        if (sameSide && b > a)
            return c.refuse(u"хорда ''b'' не может превышать хорды ''a''!"_s, 1);
        const double db = c.quotient((h * h + a * a / 4) - b * b / 4, 2 * h);
        if (!sameSide && b > a && h * h < b * b / 4 - a * a / 4)
            return c.refuse(u"при  данном варианте и указанных значениях хорд\r"_s
                    + u"высота слоя должна быть не менее "_s + roundedLimitText(std::sqrt(b * b / 4 - a * a / 4))
                    + u'!',
                2);
        R = c.root(b * b / 4 + db * db);
        shown = R;
        break;
    }
    default: {
        R = in.given[0];
        a = in.given[1];
        if (a > 2 * R)
            return c.refuse(u"хорда ''a'' не может превышать диаметра шара!"_s, 1);
        const double da = c.root(R * R - a * a / 4);
        if (sameSide && h > R - da)
            return c.refuse(radiusAndChord + u"высота слоя должна быть не более "_s + cutLimitText(R - da) + u'!', 2);
        if (!sameSide && (h < da || h > R + da))
            return c.refuse(radiusAndChordB + u"высота слоя должна быть не более  "_s + cutLimitText(R + da)
                    + u" и не менее "_s + roundedLimitText(da) + u'!',
                2);
        const double far = sameSide ? da + h : h - da;
        b = 2 * c.leg(R, far);
        shown = b;
        break;
    }
    }
    const double baseArea = a * a * kPi / 4;
    const double topArea = b * b * kPi / 4;
    const double curved = h * (R * kFullTurn);
    const double volume = h * h * h * kPi / 6 + ((a * a / 4 + b * b / 4) * (h * kPi)) / 2;

    SolverResult& result = c.out();
    putRows(
        result, 0, { { shown }, { baseArea }, { topArea }, { curved }, { baseArea + topArea + curved }, { volume } });
    result.volume = volume;
}

SolidCaptions ballSectorCaptions(int /*variant*/, int /*choice*/)
{
    SolidCaptions captions;
    captions.inputs = { kBallRadius, u"Радиус сечения ''r''"_s };
    captions.rows
        = { u"Размер ''h''"_s, u"Угол при вершине конуса"_s, u"Площадь конуса"_s,
              u"Площадь сегмента"_s, u"Площадь общая"_s, kVolumeCaption };
    return captions;
}

void solveBallSector(SolidContext& c)
{
    const SolverInput& in = c.in();
    const double R = in.given[0];
    const double r = in.given[1];
    if (r > R)
        return c.refuse(u"радиус сечения ''r'' не может превышать радиус шара!"_s, 1);
    const double h = R - c.root(R * R - r * r);
    const double apex = 2 * c.arcSin(c.quotient(r, R));
    const double cone = r * (R * kPi);
    const double cap = h * (R * kFullTurn);
    const double volume = h * (R * R * (2.0 / 3 * kPi));

    SolverResult& result = c.out();
    putRows(result, 0, { { h }, { apex, true }, { cone }, { cap }, { cap + cone }, { volume } });
    result.volume = volume;
}
