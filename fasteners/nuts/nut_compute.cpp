#include "fasteners/nuts/nut_compute.h"

#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/fastener_material.h"
#include "fasteners/nuts/nut_collar_cap_wing.h"
#include "fasteners/nuts/nut_hex.h"
#include "fasteners/nuts/nut_round.h"
#include "fasteners/nuts/nut_slotted.h"

using namespace Qt::StringLiterals;

namespace {

using NutGroupProcedure = void (*)(const NutsInput&, NutsOutcome&);

// The procedure of each group.
constexpr NutGroupProcedure kProcedures[kNutGroups] = {
    AA0, // hexagon nuts
    AA1, // slotted and castle nuts
    AA2, // collar nuts
    AA3, // cap nuts
    AA4, // round nuts with holes in the face
    AA5, // slotted round nuts
    AA6, // round nuts with a slot in the face
    AA7, // wing nuts
};

// Groups whose mass keeps three decimals; the others round by magnitude.
constexpr int kLastThreeDecimalGroup = 2;

} // namespace

NutsOutcome computeNuts(const NutsInput& input)
{
    NutsOutcome out;
    if (input.group < 0 || input.group >= kNutGroups)
        return out;
    out.places = Mesto(input.group);
    if (const NutGroupProcedure procedure = kProcedures[input.group])
        procedure(input, out);
    return out;
}

void writeNutMass(NutsOutcome& out, const NutsInput& input, double mass1000)
{
    out.mass.clear();
    out.failure = NutsFailure::BadCount;
    const std::optional<double> count = parseNonNegative(input.count);
    if (!count)
        return;
    out.failure = NutsFailure::BadDensity;
    const std::optional<double> density = fastenerDensity(input.material);
    if (!density)
        return;
    const double mass = mass1000 / 1000 * *count / kSteelDensity * *density;
    const std::optional<QString> text
        = input.group <= kLastThreeDecimalGroup ? roundedThroughText(mass, 3) : significantText(mass);
    out.failure = text ? NutsFailure::None : NutsFailure::MassNotShown;
    out.mass = text.value_or(QString());
}

QString nutDiameterCaption(double value) { return u"ф"_s + formatNumber(value); }

QString nutThreadCaption(QChar letter, double d, double P, NutPitch pitch)
{
    QString text = letter + formatNumber(d);
    if (pitch == NutPitch::Fine && P > 0)
        text += u'x' + formatNumber(P);
    return text;
}

void showNutLabels(NutsOutcome& out, std::initializer_list<int> labels)
{
    for (int i : labels)
        out.shown[std::size_t(i)] = true;
}
