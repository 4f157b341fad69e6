/*
 * Computes the stud dimensions and mass. computeStuds first checks that the count, standard and
 * material texts are filled. It then resolves the joint kind, the size record, the shank and the
 * screw-in length, and then the length. It writes the dimension labels, designation and sketch
 * before the density and count are parsed for the mass. out.failure is set before each stage, so
 * an early return reports the stage that stopped it. studsMessage gives text only for the three
 * blank inputs, and studMassText rounds a mass by its magnitude.
 */
#include "fasteners/studs/stud_dimensions.h"

#include "common/geometry_helpers.h"
#include "common/key_sets.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "common/fastener_material.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Mean diameter of the thread: d less this multiple of the pitch.
constexpr double kMeanDiameterFactor = 0.649519053;

// Mass of one stud, kg: total length Lt, threaded lengths t1 and t2 (mm),
// density rho (g/cm3). A plain shank has the nominal diameter d.
double studMass(double rho, double d, double P, double Lt, double t1, double t2, bool plainShank)
{
    // For example, d 10 and P 1,5 give dm = 10 - 0,974 = 9,026 mm.
    const double dm = d - kMeanDiameterFactor * P;
    // A plain shank uses the nominal d over the unthreaded middle and dm over both threaded ends.
    // Otherwise dm is used over the whole length.
    const double section = plainShank ? d * d * (Lt - t1 - t2) + dm * dm * (t1 + t2) : dm * dm * Lt;
    // rho in g/cm3 times mm3 gives mg, and dividing by 1e6 gives kg.
    return rho * kPi * section / 4 / 1e6;
}

} // namespace

StudsOutcome computeStuds(const StudsInput& input)
{
    StudsOutcome out;
    if (input.count.isEmpty()) {
        out.failure = StudsFailure::NoCount;
        return out;
    }
    if (input.standard.isEmpty()) {
        out.failure = StudsFailure::NoStandard;
        // A missing standard still selects the second-execution sketch, so a drawing is shown.
        out.sketch = StudSketch::ExecutionTwo;
        return out;
    }
    if (input.material.isEmpty()) {
        out.failure = StudsFailure::NoMaterial;
        return out;
    }

    // Each return until the next assignment reports this failure.
    out.failure = StudsFailure::UnknownStandard;
    const std::optional<StudJoint> joint = studJoint(input.standard);
    if (!joint)
        return out;
    const bool through = *joint == StudJoint::Through;

    out.failure = StudsFailure::NoSize;
    // Only the sizes offered for the chosen pitch pass.
    if (!studSizes(input.pitch).contains(input.size))
        return out;
    const std::optional<StudRecord> record = studRecord(input.standard, input.size);
    if (!record)
        return out;
    const double d = record->d;
    const std::optional<double> b1 = studScrewInLength(input.standard, d);
    const std::optional<double> shank
        = input.execution == StudExecution::One ? std::optional<double>(d) : studShank(input.size);
    // Every offered size has its shank and, with a screw-in standard, its b1.
    if ((!through && !b1) || !shank)
        return out;
    out.shank = u"ф"_s + formatNumber(*shank);
    if (!through)
        out.screwInEnd = formatNumber(*b1);

    out.failure = StudsFailure::NoLength;
    if (!chooseStudRecord(input.standard, input.size).lengths.contains(input.length))
        return out;
    // toInt is safe here because the length text was just found in the record's length list.
    const int l = input.length.toInt();
    // A through stud whose length is at or below the record's limit is threaded over its whole
    // length.
    const bool fullyThreaded = through && l <= record->limit;
    const int b = studThreadLength(*record, l);
    // A through stud has b at both ends and its length is the total length. A screw-in stud has b1
    // at one end, so l 60 with b1 10 gives a total of 70.
    const double t1 = through ? b : *b1;
    const double total = through ? l : l + *b1;
    out.total = formatNumber(total);
    // This overwrites the b1 written above. For a through stud it now shows b.
    out.screwInEnd = formatNumber(t1);
    out.nutEnd = formatNumber(b);

    const bool secondExecution = input.execution == StudExecution::Two;
    // The "2" appears only for the second execution of a stud that is not fully threaded.
    out.designation = (secondExecution && !fullyThreaded ? u"Шпилька 2 "_s : u"Шпилька "_s) + input.size + u'x'
        + input.length + u" ГОСТ "_s + input.standard;
    out.sketch = fullyThreaded ? StudSketch::FullyThreaded
        : secondExecution      ? StudSketch::ExecutionTwo
                               : StudSketch::ExecutionOne;
    out.sideLabelsShown = !fullyThreaded;

    out.failure = StudsFailure::BadDensity;
    const std::optional<double> rho = fastenerDensity(input.material);
    if (!rho)
        return out;
    out.failure = StudsFailure::BadCount;
    const std::optional<double> N = parseNonNegative(input.count);
    if (!N)
        return out;
    const bool plainShank = !secondExecution && !fullyThreaded;
    out.mass = studMassText(*N * studMass(*rho, d, record->pitch, total, t1, b, plainShank));
    // studMassText returns empty text for a mass too large to show.
    out.failure = out.mass.isEmpty() ? StudsFailure::MassTooLarge : StudsFailure::None;
    return out;
}

QString studsMessage(StudsFailure failure)
{
    // Only the three blank-input failures have a message. Every other failure gives empty text.
    switch (failure) {
    case StudsFailure::NoCount:
        return u"Уточните количество"_s;
    case StudsFailure::NoStandard:
        return u"Уточните номер ГОСТа"_s;
    case StudsFailure::NoMaterial:
        return u"Уточните материал или его плотность"_s;
    case StudsFailure::None:
    case StudsFailure::UnknownStandard:
    case StudsFailure::NoSize:
    case StudsFailure::NoLength:
    case StudsFailure::BadDensity:
    case StudsFailure::BadCount:
    case StudsFailure::MassTooLarge:
        break;
    }
    return QString();
}

QString studMassText(double mass)
{
    // From 1e15 up a number's text takes the exponent form.
    const std::optional<double> x = asShownNumber(mass);
    // The negated comparison also rejects NaN.
    if (!x || !(std::fabs(*x) < kLargestShown))
        return QString();
    static constexpr double kBandLimits[] = {0.01, 0.1, 1, 10, 100};
    int decimals = 0;
    // Below 0,01 the mass takes 5 decimals, and each band up drops one decimal, down to none from
    // 100. For example, 2,5 falls below 10, takes 2 decimals and is written "2.50" before
    // trimming.
    for (int band = 0; band < 5; ++band) {
        if (*x < kBandLimits[band]) {
            decimals = 5 - band;
            break;
        }
    }
    // Fixed notation: the general text would write 0,00005 as 5E-05.
    QString text = QString::number(roundTo(*x, decimals), 'f', decimals);
    // Trailing zeros are trimmed only when decimals were written, so "120" keeps its zero. In the
    // example above, "2.50" becomes "2.5" and then "2,5".
    if (decimals > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text.replace(u'.', decimalSeparator());
}

const QStringList& studMaterials()
{
    return fastenerMaterials();
}

QString studDensityKeys()
{
    // The density field accepts digits and the decimal separator.
    return kDigitKeys + decimalSeparator();
}
