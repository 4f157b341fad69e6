#include "geometry/solids/rings_sprocket.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The rings' and the sprocket's own names, apart from the other solids' in a merged compile.
namespace rings {

const QString kFullArea = u"Площадь полная"_s;

} // namespace rings

} // namespace

SolidCaptions torusCaptions(int /*variant*/, int /*choice*/)
{
    SolidCaptions captions;
    captions.inputs = { u"Диаметр ''D''"_s, u"Диаметр ''d''"_s };
    captions.rows = { u"Длина центральной окружности"_s, u"Площадь сечения"_s,
        u"Площадь поверхности"_s, kVolumeCaption };
    return captions;
}

void solveTorus(SolidContext& c)
{
    const SolverInput& in = c.in();
    const double D = in.given[0];
    const double d = in.given[1];
    if (D < 2 * d)
        return c.refuse(u"Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!"_s, 1);
    const double piSquared = kPi * kPi;
    const double volume = piSquared * (D - d) / 2 * d * d / 2;
    SolverResult& result = c.out();
    putRows(result, 0, { { (D - d) * kPi }, { kPi * d * d / 4 }, { piSquared * (D - d) * d }, { volume } });
    result.volume = volume;
}

SolidCaptions filletCaptions(int /*variant*/, int /*choice*/)
{
    using namespace rings;
    SolidCaptions captions;
    captions.inputs = { u"Диаметр сферы ''D''"_s, u"Диаметр цилиндра ''d''"_s,
        u"Общая длина ''L''"_s };
    captions.rows = { u"Длина сферической части ''L1''"_s, u"Длина цилиндра ''L2''"_s,
        u"Площадь сферической части"_s, u"Площадь цилиндра боковая"_s,
        u"Площадь торца"_s, kFullArea, kVolumeCaption };
    return captions;
}

void solveFillet(SolidContext& c)
{
    const SolverInput& in = c.in();
    const double D = in.given[0];
    const double d = in.given[1];
    const double L = in.given[2];
    if (D < d)
        return c.refuse(u"диаметр цилиндра должен быть менее диаметра сферической части !"_s, 1);
    const double cut = c.root(D * D - d * d) / 2;
    const double ballPart = D / 2 + cut;
    if (ballPart >= L)
        return c.refuse(u"общая длина галтели\rдолжна быть более "_s + roundedLimitText(ballPart) + u'!', 2);
    const double cylinder = L - ballPart;
    const double ballArea = kPi * D * ballPart;
    const double sideArea = kPi * d * cylinder;
    const double endArea = kPi * d * d / 4;
    const double volume = kPi * std::pow(ballPart, 3) / 6 + kPi * ballPart * d * d / 8 + kPi * cylinder * d * d / 4;
    SolverResult& result = c.out();
    putRows(result, 0,
        { { ballPart }, { cylinder }, { ballArea }, { sideArea }, { endArea }, { ballArea + sideArea + endArea },
            { volume } });
    result.volume = volume;
}

SolidCaptions sprocketCaptions(int /*variant*/, int /*choice*/)
{
    using namespace rings;
    SolidCaptions captions;
    captions.inputs = { u"Диаметр ''d3''"_s, u"Диаметр основания по впадинам"_s,
        u"Высота"_s, u"Угол ''B''"_s };
    captions.rows = { u"Угол ''A''"_s, u"Угол впадины ''C''"_s,
        u"Угол зуба ''D''"_s, u"Диаметр вершины по зубьям"_s,
        u"Диаметр вершины по впадинам"_s, u"Площадь основания"_s,
        u"Площадь вершины"_s, u"Площадь боковая"_s, kFullArea, kVolumeCaption };
    return captions;
}

void solveSprocket(SolidContext& c)
{
    const SolverInput& in = c.in();
    const double teeth = in.choiceNumber;
    const double d3 = in.given[0];
    const double dv = in.given[1];
    const double H = in.given[2];
    const double lean = in.given[3] / 180 * kPi;
    const double valleyLimit = d3 * std::cos(kPi / teeth);
    if (valleyLimit - dv <= 0)
        return c.refuse(u"при заданном диаметре ''d3'' и количестве зубьев \r"_s
                + u"диаметр основания по впадинам должен быть менее "_s + roundedLimitText(valleyLimit) + u'!',
            1);
    // The message keeps the Cyrillic В, unlike the captions.
    if (lean > kQuarterTurn)
        return c.refuse(u"угол ''В'' должен быть не более 90°"_s, 3);
    const double halfPitch = kFullTurn / teeth / 2;
    const double pitch = d3 * std::sin(halfPitch);
    const double across = dv / 2 * std::sin(halfPitch);
    const double along = d3 / 2 - dv / 2 * std::cos(halfPitch);
    const double flank = c.root(along * along + across * across);
    const double tooth = 2 * std::atan(across / along);
    const double baseArea = teeth * d3 * dv / 4 * std::sin(halfPitch);
    const double valley = c.arcCos((2 * flank * flank - pitch * pitch) / 2 / (flank * flank));
    const double topTips = d3 - 2 * H * std::tan(lean);
    if (topTips < 0)
        return c.refuse(u"при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен "_s, 0);
    const double foot = topTips / 2 * std::tan(halfPitch) / (std::tan(halfPitch) + std::tan(tooth / 2));
    const double topValleys = 2 * (topTips / 2 - foot) / std::cos(halfPitch);
    if (topValleys < 0)
        return c.refuse(u"при заданных исходных параметрах \rдиаметр вершины по впадинам отрицателен "_s, 0);
    const double topArea = teeth * topTips * topValleys / 4 * std::sin(halfPitch);
    const double topAlong = topTips / 2 - topValleys / 2 * std::cos(halfPitch);
    const double topAcross = topValleys / 2 * std::sin(halfPitch);
    const double topFlank = c.root(topAlong * topAlong + topAcross * topAcross);
    const double cosLean = std::cos(lean);
    const double shift = H * c.root(1 / (cosLean * cosLean) - 1);
    const double acrossShift = shift * std::sin(tooth / 2);
    const double faceHeight = c.root(acrossShift * acrossShift + H * H);
    const double lateral = (flank / 2 + topFlank / 2) * faceHeight * 2 * teeth;
    const double valleyLean = std::atan(c.quotient(dv / 2, H) - c.quotient(topValleys / 2, H));
    const double volume = (baseArea + c.root(baseArea * topArea) + topArea) * H / 3;

    SolverResult& result = c.out();
    putRows(result, 0,
        { { valleyLean, true }, { valley, true }, { tooth, true }, { topTips }, { topValleys }, { baseArea },
            { topArea }, { lateral }, { baseArea + topArea + lateral }, { volume } });
    result.volume = volume;
}
