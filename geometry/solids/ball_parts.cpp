#include "geometry/solids/ball_parts.h"

#include "common/geometry_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kBallRadius = QStringLiteral("Радиус шара");
const QString kDistance = QStringLiteral("Расстояние от центра до плоскости сечения");
const QString kSectionRadius = QStringLiteral("Радиус сечения");
const QString kSegmentHeight = QStringLiteral("Высота сегмента шара");
const QString kChordA = QStringLiteral("Хорда ''a''");
const QString kChordB = QStringLiteral("Хорда ''b''");
const QString kVolume = QStringLiteral("Объем");

// "Вариант А" of the segment and the layer; their "Вариант Б" is 100 more.
bool variantA(const SolverInput& in) { return in.solidNo < 100; }

// A square root of what the checks before it keep from going below zero but
// rounding residue may.
double rootOfChecked(double x) { return std::sqrt(std::max(x, 0.0)); }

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
    captions.rows[2] = QStringLiteral("Периметр сечения");
    captions.rows[3] = QStringLiteral("Площадь сечения");
    captions.rows[4] = QStringLiteral("Площадь боковой поверхности сегмента");
    captions.rows[5] = QStringLiteral("Площадь полной поверхности  сегмента");
    captions.rows[6] = QStringLiteral("Объем сегмента шара");
    return captions;
}

SolverResult solveBallSegment(const SolverInput& in)
{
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
            return refusal(QStringLiteral("радиус шара должен быть не менее радиуса сечения"), 1);
        d = std::sqrt(R * R - r * r);
        h = smaller ? R - d : R + d;
        break;
    case 2:
        r = in.given[0];
        h = in.given[1];
        R = quotient((r * r + h * h) / 2, h);
        d = smaller ? R - h : h - R;
        if (smaller && r < h)
            return refusal(QStringLiteral("высота сегмента должна быть не более радиуса сечения"), 1);
        if (!smaller && r > h)
            return refusal(QStringLiteral("высота сегмента должна быть не менее радиуса сечения "), 1);
        break;
    default:
        R = in.given[0];
        d = in.given[1];
        if (d >= R)
            return refusal(QStringLiteral("радиус шара должен быть больше расстояния от центра до сечения"), 1);
        r = std::sqrt(R * R - d * d);
        h = smaller ? R - d : R + d;
        break;
    }
    const double sectionArea = r * r * kPi;
    const double curved = h * (R * kFullTurn);
    const double volume = (R - h / 3) * (h * h * kPi);

    SolverResult result;
    const double lead[3][2] = { { r, h }, { d, h }, { R, d } };
    const double* shown = lead[std::clamp(in.variant, 0, 2)];
    putRows(result, 0,
        { { shown[0] }, { shown[1] }, { r * kFullTurn }, { sectionArea }, { curved }, { curved + sectionArea },
            { volume } });
    result.volume = volume;
    return result;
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
    captions.inputs[2] = QStringLiteral("Высота ''h''");
    captions.rows[1] = QStringLiteral("Площадь основания");
    captions.rows[2] = QStringLiteral("Площадь вершины");
    captions.rows[3] = QStringLiteral("Площадь боковая");
    captions.rows[4] = QStringLiteral("Площадь полная");
    captions.rows[5] = kVolume;
    return captions;
}

SolverResult solveBallLayer(const SolverInput& in)
{
    const bool sameSide = variantA(in);
    const double h = in.given[2];
    const QString radiusAndChord = QStringLiteral("при данном варианте и указанных значениях радиуса и хорды\r");
    const QString radiusAndChordB = QStringLiteral("при  данном варианте и указанных значениях радиуса и хорды\r");
    double R = 0;
    double a = 0;
    double b = 0;
    double shown = 0;
    switch (in.variant) {
    case 1: {
        R = in.given[0];
        b = in.given[1];
        if (b > 2 * R)
            return refusal(QStringLiteral("хорда ''b'' не может превышать диаметра шара!"), 1);
        const double db = std::sqrt(R * R - b * b / 4);
        if (sameSide && h > db)
            return refusal(
                radiusAndChord + QStringLiteral("высота слоя должна быть не более ") + cutLimitText(db) + u'!', 2);
        if (!sameSide && (h < db || h > R + db))
            return refusal(radiusAndChordB + QStringLiteral("высота слоя должна быть не более ") + cutLimitText(R + db)
                    + QStringLiteral(" и не менее ") + roundedLimitText(db) + u'!',
                2);
        a = 2 * rootOfChecked(R * R - (db - h) * (db - h));
        shown = a;
        break;
    }
    case 2: {
        a = in.given[0];
        b = in.given[1];
        if (sameSide && b > a)
            return refusal(QStringLiteral("хорда ''b'' не может превышать хорды ''a''!"), 1);
        const double db = quotient((h * h + a * a / 4) - b * b / 4, 2 * h);
        if (!sameSide && b > a && h * h < b * b / 4 - a * a / 4)
            return refusal(QStringLiteral("при  данном варианте и указанных значениях хорд\r")
                    + QStringLiteral("высота слоя должна быть не менее ")
                    + roundedLimitText(std::sqrt(b * b / 4 - a * a / 4)) + u'!',
                2);
        R = std::sqrt(b * b / 4 + db * db);
        shown = R;
        break;
    }
    default: {
        R = in.given[0];
        a = in.given[1];
        if (a > 2 * R)
            return refusal(QStringLiteral("хорда ''a'' не может превышать диаметра шара!"), 1);
        const double da = std::sqrt(R * R - a * a / 4);
        if (sameSide && h > R - da)
            return refusal(
                radiusAndChord + QStringLiteral("высота слоя должна быть не более ") + cutLimitText(R - da) + u'!', 2);
        if (!sameSide && (h < da || h > R + da))
            return refusal(radiusAndChordB + QStringLiteral("высота слоя должна быть не более  ") + cutLimitText(R + da)
                    + QStringLiteral(" и не менее ") + roundedLimitText(da) + u'!',
                2);
        const double far = sameSide ? da + h : h - da;
        b = 2 * rootOfChecked(R * R - far * far);
        shown = b;
        break;
    }
    }
    const double baseArea = a * a * kPi / 4;
    const double topArea = b * b * kPi / 4;
    const double curved = h * (R * kFullTurn);
    const double volume = h * h * h * kPi / 6 + ((a * a / 4 + b * b / 4) * (h * kPi)) / 2;

    SolverResult result;
    putRows(
        result, 0, { { shown }, { baseArea }, { topArea }, { curved }, { baseArea + topArea + curved }, { volume } });
    result.volume = volume;
    return result;
}

SolidCaptions ballSectorCaptions(int /*variant*/, int /*choice*/)
{
    SolidCaptions captions;
    captions.inputs = { kBallRadius, QStringLiteral("Радиус сечения ''r''") };
    captions.rows
        = { QStringLiteral("Размер ''h''"), QStringLiteral("Угол при вершине конуса"), QStringLiteral("Площадь конуса"),
              QStringLiteral("Площадь сегмента"), QStringLiteral("Площадь общая"), kVolume };
    return captions;
}

SolverResult solveBallSector(const SolverInput& in)
{
    const double R = in.given[0];
    const double r = in.given[1];
    if (r > R)
        return refusal(QStringLiteral("радиус сечения ''r'' не может превышать радиус шара!"), 1);
    const double h = R - std::sqrt(R * R - r * r);
    const double apex = 2 * arcSin(quotient(r, R));
    const double cone = r * (R * kPi);
    const double cap = h * (R * kFullTurn);
    const double volume = h * (R * R * (2.0 / 3 * kPi));

    SolverResult result;
    putRows(result, 0, { { h }, { apex, true }, { cone }, { cap }, { cap + cone }, { volume } });
    result.volume = volume;
    return result;
}
