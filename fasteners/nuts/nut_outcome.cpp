/*
 * Holds the steps the nut procedures share: reading the execution and the pitch, writing the mass
 * of the count, and forming diameter and thread captions.
 */
#include "fasteners/nuts/nut_outcome.h"

#include "common/fastener_material.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "fasteners/nuts/nut_groups.h"

using namespace Qt::StringLiterals;

namespace {

// Groups whose mass keeps three decimals; the others round by magnitude.
bool keepsThreeDecimals(NutGroup group)
{
    return group == NutGroup::Hex || group == NutGroup::Slotted || group == NutGroup::Collar;
}

} // namespace

std::optional<NutExecution> nutExecutionOf(const NutsInput& input, NutsOutcome& out)
{
    // NoExecution stands until an execution is found. After that, NoSize is left for the size
    // lookup that follows, so a caller that returns early reports the right failure.
    out.failure = NutsFailure::NoExecution;
    const std::optional<NutExecution> execution = nutExecutions(input.group, std::nullopt).items.contains(input.execution)
        ? nutExecutionNamed(input.execution)
        : std::nullopt;
    if (execution)
        out.failure = NutsFailure::NoSize;
    return execution;
}

std::optional<NutPitch> nutPitchOf(const NutsInput& input, NutsOutcome& out)
{
    const std::optional<NutPitch> pitch = nutComputePitch(input.pitch);
    if (!pitch)
        out.failure = NutsFailure::NoPitch;
    return pitch;
}

void writeNutMass(NutsOutcome& out, const NutsInput& input, double mass1000)
{
    // The mass is cleared first, so a failed count or density leaves no mass from an earlier
    // computation.
    out.mass.clear();
    out.failure = NutsFailure::BadCount;
    const std::optional<double> count = parseNonNegative(input.count);
    if (!count)
        return;
    out.failure = NutsFailure::BadDensity;
    const std::optional<double> density = fastenerDensity(input.material);
    if (!density)
        return;
    // Example: 4.07 kg per 1000, a count of 100 and a density equal to kSteelDensity give 0.407.
    const double mass = mass1000 / 1000 * *count / kSteelDensity * *density;
    const std::optional<QString> text
        = keepsThreeDecimals(input.group) ? roundedResultText(mass, 3) : significantText(mass);
    // If the mass's text cannot be formed, the mass stays empty and the failure is MassNotShown.
    out.failure = text ? NutsFailure::None : NutsFailure::MassNotShown;
    out.mass = text.value_or(QString());
}

QString nutDiameterCaption(double value) { return u"ф"_s + formatNumber(value); }

QString nutThreadCaption(QChar letter, double d, std::optional<double> P, NutPitch pitch)
{
    QString text = letter + formatNumber(d);
    // A coarse pitch, or a size without a fine pitch, gives the letter and the diameter alone.
    if (pitch == NutPitch::Fine && P)
        text += u'x' + formatNumber(*P);
    return text;
}
