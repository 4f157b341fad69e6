#include "fasteners/screws/wood_screws.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "fasteners/screws/wood_screws_table.h"


using namespace Qt::StringLiterals;

namespace {

// Executions and lengths up to this one offer every execution.
constexpr double kLongestFullChoice = 22;

// Brass weighs this much more than steel.
constexpr double kBrassFactor = 1.08;

// Rounding of the mass: 4 decimals below 0,01, 3 below 1, 2 below 10, 1
// below 100, whole numbers from 100 up.
constexpr RoundingBand kMassBandRows[] = { { 0.01, 4 }, { 1, 3 }, { 10, 2 }, { 100, 1 } };
constexpr RoundingBands kMassBands { kMassBandRows, 0 };

bool hexagonHead(WoodScrewStandard standard) { return standard == WoodScrewStandard::Gost11473; }

const WoodScrewRow* rowOf(WoodScrewStandard standard, const QString& diameter)
{
    for (const WoodScrewRow& row : woodScrewRows(standard)) {
        if (diameter == QStringView(row.diameter))
            return &row;
    }
    return nullptr;
}

QString text(double value) { return formatNumber(value); }

} // namespace

QString woodScrewStandardName(WoodScrewStandard standard)
{
    switch (standard) {
    case WoodScrewStandard::Gost1144:
        return u"1144-80"_s;
    case WoodScrewStandard::Gost1145:
        return u"1145-80"_s;
    case WoodScrewStandard::Gost1146:
        return u"1146-80"_s;
    case WoodScrewStandard::Gost11473:
        break;
    }
    return u"11473-75"_s;
}

QStringList woodScrewDiameters(WoodScrewStandard standard)
{
    QStringList diameters;
    for (const WoodScrewRow& row : woodScrewRows(standard))
        diameters << QString::fromUtf16(row.diameter);
    return diameters;
}

std::optional<WoodScrewMassRow> woodScrewMassRow(WoodScrewStandard standard, const QString& diameter)
{
    const WoodScrewRow* row = rowOf(standard, diameter);
    if (!row)
        return std::nullopt;
    return row->mass;
}

QStringList woodScrewLengths(WoodScrewStandard standard, const WoodScrewMassRow& row)
{
    QStringList lengths;
    for (const int length : woodScrewLengthSeries(hexagonHead(standard))) {
        if (row.lmax >= length && row.lmin <= length)
            lengths << QString::number(length);
    }
    return lengths;
}

QStringList woodScrewExecutions(WoodScrewStandard standard, double length)
{
    if (hexagonHead(standard))
        return {};
    if (length > kLongestFullChoice)
        return { u"1"_s, u"3"_s };
    return { u"1"_s, u"2"_s, u"3"_s, u"4"_s };
}

const QStringList& woodScrewMaterials()
{
    static const QStringList materials = { u"сталь"_s, u"латунь"_s };
    return materials;
}

WoodScrewsOutcome computeWoodScrews(const WoodScrewsInput& input)
{
    WoodScrewsOutcome out;
    const WoodScrewStandard standard = input.standard;
    const int standardIndex = static_cast<int>(standard);

    // The drawing: the standard's execution, the one drawing of the hexagon
    // head; an execution that is no number from 1 to 4 leaves it.
    if (hexagonHead(standard)) {
        out.sketch = kWoodScrewSketches - 1;
    } else if (const std::optional<double> execution = parseTableNumber(input.execution)) {
        for (int e = 1; e <= 4; ++e) {
            if (*execution == e)
                out.sketch = standardIndex * 4 + e - 1;
        }
    }
    out.domeShown = standard == WoodScrewStandard::Gost1146;

    // The diameter and length labels name a screw of the standard: a text
    // that is none names nothing.
    const WoodScrewRow* rowText = rowOf(standard, input.diameter);
    const std::optional<WoodScrewMassRow> row = woodScrewMassRow(standard, input.diameter);
    const std::optional<double> d = parseTableNumber(input.diameter);
    if (!rowText || !row || !d) {
        out.failure = WoodScrewsFailure::NoDiameter;
        return out;
    }

    // Head sizes.
    out.diameter = u"ф"_s + input.diameter;
    out.head = (hexagonHead(standard) ? u"S"_s : u"ф"_s) + text(rowText->head);
    out.headHeight = text(rowText->headHeight);
    if (standard == WoodScrewStandard::Gost1146) {
        out.headHeight += u" max"_s;
        out.dome = text(*rowText->dome);
    }

    // Designation: only for a length the diameter offers and, but for the
    // hexagon head, an execution that length offers.
    const std::optional<double> length = parseTableNumber(input.length);
    if (!length || !woodScrewLengths(standard, *row).contains(input.length)) {
        out.failure = WoodScrewsFailure::NoLength;
        return out;
    }
    out.length = input.length;
    if (hexagonHead(standard)) {
        out.designation
            = u"Шуруп %1x%2 ГОСТ %3"_s.arg(text(*d), input.length, woodScrewStandardName(standard));
    } else {
        if (!woodScrewExecutions(standard, *length).contains(input.execution)) {
            out.failure = WoodScrewsFailure::NoExecution;
            return out;
        }
        out.designation = u"Шуруп %1 - %2x%3 ГОСТ %4"_s
                              .arg(input.execution, text(*d), input.length, woodScrewStandardName(standard));
    }

    // Mass.
    if (input.quantity.isEmpty()) {
        out.failure = WoodScrewsFailure::NoQuantity;
        return out;
    }
    const std::optional<double> quantity = parseNonNegative(input.quantity);
    if (!quantity) {
        out.failure = WoodScrewsFailure::BadQuantity;
        return out;
    }
    if (!woodScrewMaterials().contains(input.material)) {
        out.failure = WoodScrewsFailure::BadMaterial;
        return out;
    }
    // Steel, the list's first material, as the table; brass by its factor.
    const double factor = input.material == woodScrewMaterials().first() ? 1 : kBrassFactor;
    // The mass of 1000 steel screws goes on as its shown text gives it back.
    const double m1000 = row->m1 + (*length - row->lmin) * (row->m2 - row->m1) / (row->lmax - row->lmin);
    const std::optional<double> m = asShownNumber(m1000);
    const std::optional<QString> mass
        = m ? roundedResultText(*quantity * (*m / 1000) * factor, kMassBands) : std::nullopt;
    if (!mass) {
        out.failure = WoodScrewsFailure::MassNotShown;
        return out;
    }
    out.mass = *mass;
    return out;
}
