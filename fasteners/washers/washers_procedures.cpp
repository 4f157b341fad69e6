/*
 * Helpers the washer procedures share: size keys read as numbers, the grade's code and density,
 * the count and the final mass text. Procedures read the count with washerCount before computing a
 * mass and end with finishWasherMass, the only place here that sets the failure back to None.
 */
#include "fasteners/washers/washers_procedures.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "fasteners/washers/washer_grades.h"

using namespace Qt::StringLiterals;

QString diameterCaption(double value) { return u"ф"_s + formatNumber(value); }

std::optional<double> washerSizeNumber(const QString& key)
{
    QString text = key.trimmed();
    // Parentheses are stripped only as a pair: "(14)" becomes "14", while "(14" is passed on
    // unchanged.
    if (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2);
    return parseTableNumber(text);
}

QString washerCode(const WashersInput& input) { return washerMaterialCode(input.grade); }

double washerDensityOf(const WashersInput& input) { return washerDensity(input.grade); }

std::optional<double> washerCount(WashersOutcome& out, const WashersInput& input)
{
    const std::optional<double> count = parseNonNegative(input.count);
    // The mass text is cleared, so a failed count never shows an older mass.
    if (!count) {
        out.failure = WashersFailure::BadCount;
        out.mass.clear();
    }
    return count;
}

void finishWasherMass(WashersOutcome& out, double mass)
{
    const std::optional<double> shown = asShownNumber(mass);
    const std::optional<QString> text = shown ? significantText(*shown) : std::nullopt;
    if (!text) {
        out.failure = WashersFailure::MassNotShown;
        out.mass.clear();
        return;
    }
    out.mass = *text;
    out.failure = WashersFailure::None;
}

// For example, 1000 mm3 at density 7.85 for a count of 2 gives 1000 × 7.85 × 2 / 1e6 = 0.0157.
double massOfVolume(double volumeMm3, double density, double count) { return volumeMm3 * density * count / 1e6; }
