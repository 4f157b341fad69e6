#include "geometry/solids/rings_sprocket.h"

#include "common/geometry_helpers.h"

#include <cmath>

namespace {

const QString kVolume = QStringLiteral("Объем");
const QString kFullArea = QStringLiteral("Площадь полная");

} // namespace

SolidCaptions torusCaptions(int /*variant*/, int /*choice*/)
{
    SolidCaptions captions;
    captions.inputs = { QStringLiteral("Диаметр ''D''"), QStringLiteral("Диаметр ''d''") };
    captions.rows = { QStringLiteral("Длина центральной окружности"), QStringLiteral("Площадь сечения"),
        QStringLiteral("Площадь поверхности"), kVolume };
    return captions;
}

SolverResult solveTorus(const SolverInput& in)
{
    const double D = in.given[0];
    const double d = in.given[1];
    if (D < 2 * d)
        return refusal(QStringLiteral("Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!"), 1);
    const double piSquared = kPi * kPi;
    const double volume = piSquared * (D - d) / 2 * d * d / 2;
    SolverResult result;
    putRows(result, 0, { { (D - d) * kPi }, { kPi * d * d / 4 }, { piSquared * (D - d) * d }, { volume } });
    result.volume = volume;
    return result;
}

SolidCaptions filletCaptions(int /*variant*/, int /*choice*/)
{
    SolidCaptions captions;
    captions.inputs = { QStringLiteral("Диаметр сферы ''D''"), QStringLiteral("Диаметр цилиндра ''d''"),
        QStringLiteral("Общая длина ''L''") };
    captions.rows = { QStringLiteral("Длина сферической части ''L1''"), QStringLiteral("Длина цилиндра ''L2''"),
        QStringLiteral("Площадь сферической части"), QStringLiteral("Площадь цилиндра боковая"),
        QStringLiteral("Площадь торца"), kFullArea, kVolume };
    return captions;
}

SolverResult solveFillet(const SolverInput& in)
{
    const double D = in.given[0];
    const double d = in.given[1];
    const double L = in.given[2];
    if (D < d)
        return refusal(QStringLiteral("диаметр цилиндра должен быть менее диаметра сферической части !"), 1);
    const double cut = std::sqrt(D * D - d * d) / 2;
    const double ballPart = D / 2 + cut;
    if (ballPart >= L)
        return refusal(
            QStringLiteral("общая длина галтели\rдолжна быть более ") + roundedLimitText(ballPart) + u'!', 2);
    const double cylinder = L - ballPart;
    const double ballArea = kPi * D * ballPart;
    const double sideArea = kPi * d * cylinder;
    const double endArea = kPi * d * d / 4;
    const double volume = kPi * std::pow(ballPart, 3) / 6 + kPi * ballPart * d * d / 8 + kPi * cylinder * d * d / 4;
    SolverResult result;
    putRows(result, 0,
        { { ballPart }, { cylinder }, { ballArea }, { sideArea }, { endArea }, { ballArea + sideArea + endArea },
            { volume } });
    result.volume = volume;
    return result;
}

SolidCaptions sprocketCaptions(int /*variant*/, int /*choice*/)
{
    SolidCaptions captions;
    captions.inputs = { QStringLiteral("Диаметр ''d3''"), QStringLiteral("Диаметр основания по впадинам"),
        QStringLiteral("Высота"), QStringLiteral("Угол ''B''") };
    captions.rows = { QStringLiteral("Угол ''A''"), QStringLiteral("Угол впадины ''C''"),
        QStringLiteral("Угол зуба ''D''"), QStringLiteral("Диаметр вершины по зубьям"),
        QStringLiteral("Диаметр вершины по впадинам"), QStringLiteral("Площадь основания"),
        QStringLiteral("Площадь вершины"), QStringLiteral("Площадь боковая"), kFullArea, kVolume };
    return captions;
}

SolverResult solveSprocket(const SolverInput& in)
{
    const double teeth = in.choiceNumber;
    const double d3 = in.given[0];
    const double dv = in.given[1];
    const double H = in.given[2];
    const double lean = in.given[3] / 180 * kPi;
    const double valleyLimit = d3 * std::cos(kPi / teeth);
    if (valleyLimit - dv <= 0)
        return refusal(QStringLiteral("при заданном диаметре ''d3'' и количестве зубьев \r")
                + QStringLiteral("диаметр основания по впадинам должен быть менее ") + roundedLimitText(valleyLimit)
                + u'!',
            1);
    // The message keeps the Cyrillic В, unlike the captions.
    if (lean > kQuarterTurn)
        return refusal(QStringLiteral("угол ''В'' должен быть не более 90°"), 3);
    const double halfPitch = kFullTurn / teeth / 2;
    const double pitch = d3 * std::sin(halfPitch);
    const double across = dv / 2 * std::sin(halfPitch);
    const double along = d3 / 2 - dv / 2 * std::cos(halfPitch);
    const double flank = std::sqrt(along * along + across * across);
    const double tooth = 2 * std::atan(across / along);
    const double baseArea = teeth * d3 * dv / 4 * std::sin(halfPitch);
    const double valley = arcCos((2 * flank * flank - pitch * pitch) / 2 / (flank * flank));
    const double topTips = d3 - 2 * H * std::tan(lean);
    if (topTips < 0)
        return refusal(QStringLiteral("при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен "), 0);
    const double foot = topTips / 2 * std::tan(halfPitch) / (std::tan(halfPitch) + std::tan(tooth / 2));
    const double topValleys = 2 * (topTips / 2 - foot) / std::cos(halfPitch);
    if (topValleys < 0)
        return refusal(
            QStringLiteral("при заданных исходных параметрах \rдиаметр вершины по впадинам отрицателен "), 0);
    const double topArea = teeth * topTips * topValleys / 4 * std::sin(halfPitch);
    const double topAlong = topTips / 2 - topValleys / 2 * std::cos(halfPitch);
    const double topAcross = topValleys / 2 * std::sin(halfPitch);
    const double topFlank = std::sqrt(topAlong * topAlong + topAcross * topAcross);
    const double cosLean = std::cos(lean);
    const double shift = H * std::sqrt(1 / (cosLean * cosLean) - 1);
    const double acrossShift = shift * std::sin(tooth / 2);
    const double faceHeight = std::sqrt(acrossShift * acrossShift + H * H);
    const double lateral = (flank / 2 + topFlank / 2) * faceHeight * 2 * teeth;
    const double valleyLean = std::atan(quotient(dv / 2, H) - quotient(topValleys / 2, H));
    const double volume = (baseArea + std::sqrt(baseArea * topArea) + topArea) * H / 3;

    SolverResult result;
    putRows(result, 0,
        { { valleyLean, true }, { valley, true }, { tooth, true }, { topTips }, { topValleys }, { baseArea },
            { topArea }, { lateral }, { baseArea + topArea + lateral }, { volume } });
    result.volume = volume;
    return result;
}
