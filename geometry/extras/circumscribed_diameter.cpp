/*
 * Computes the diameter of the circle around five bar sections and supplies their box captions.
 * sectionCaptions decides which boxes are read, circumscribedDiameter does the geometry on
 * numbers, and computeCircumscribedDiameter parses the texts and rounds the result, returning
 * empty text on any failure.
 */
#include "geometry/extras/circumscribed_diameter.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Only rectangles have two different sides. Squares and the hexagon use a for both the shorter and
// the longer side.
bool isRectangle(BarSection section)
{
    return section == BarSection::RoundedRectangle || section == BarSection::ChamferedRectangle;
}

} // namespace

SectionCaptions sectionCaptions(BarSection section)
{
    switch (section) {
    case BarSection::RoundedSquare:
        return { u"Сторона"_s, QString(), u"Радиус"_s };
    case BarSection::RoundedRectangle:
        return { u"Сторона 1"_s, u"Сторона 2"_s, u"Радиус"_s };
    case BarSection::ChamferedSquare:
        return { u"Сторона"_s, QString(), u"Фаска (45°)"_s };
    case BarSection::ChamferedRectangle:
        return { u"Сторона 1"_s, u"Сторона 2"_s, u"Фаска (45°)"_s };
    case BarSection::Hexagon:
        return { u"Размер S"_s, QString(), QString() };
    }
    // Reached only for a value outside the named cases.
    return {};
}

std::optional<double> circumscribedDiameter(BarSection section, double a, double b, double corner)
{
    const double shorter = isRectangle(section) ? smallerOf(a, b) : a;
    const double longer = isRectangle(section) ? largerOf(a, b) : a;
    // With a=10, a corner of 6 fails (12>10), while 5 fits exactly and the rounded square becomes
    // a circle of 10.
    if (section != BarSection::Hexagon && 2 * corner > shorter)
        return std::nullopt;
    switch (section) {
    case BarSection::RoundedSquare:
        // Diagonal of the inner square of side a-2R, plus the two radii. For a=10, R=1: 2+1.414·8
        // = 13.31.
        return 2 * corner + std::pow(2.0, 0.5) * (a - 2 * corner);
    case BarSection::RoundedRectangle:
        return 2 * corner + std::sqrt(std::pow(a - 2 * corner, 2) + std::pow(b - 2 * corner, 2));
    case BarSection::ChamferedSquare:
        // For a=10 and c=1: sqrt(100+64) = 12.81.
        return std::sqrt(a * a + std::pow(a - 2 * corner, 2));
    case BarSection::ChamferedRectangle:
        // Through the ends of the chamfers on the longer sides: the pair of
        // outline points farthest apart.
        return std::sqrt(longer * longer + std::pow(shorter - 2 * corner, 2));
    case BarSection::Hexagon:
        // Corner-to-corner from the size S across flats. S=10 gives 11.55.
        return 2 * a / std::pow(3.0, 0.5);
    }
    return std::nullopt;
}

QString computeCircumscribedDiameter(const DiameterInput& input)
{
    const SectionCaptions reads = sectionCaptions(input.section);
    const std::optional<double> a = parseNonNegative(input.side);
    // A box the section does not read becomes 0, so whatever text it holds is ignored.
    const std::optional<double> b = reads.secondSide.isEmpty() ? std::optional<double>(0.0)
                                                               : parseNonNegative(input.secondSide);
    const std::optional<double> corner = reads.corner.isEmpty() ? std::optional<double>(0.0)
                                                                : parseNonNegative(input.corner);
    if (!a || !b || !corner)
        return {};
    const std::optional<double> diameter = circumscribedDiameter(input.section, *a, *b, *corner);
    if (!diameter)
        return {};
    return roundedResultText(*diameter, input.decimals).value_or(QString());
}
