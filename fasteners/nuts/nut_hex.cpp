#include "fasteners/nuts/nut_hex.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "fasteners/nuts/nut_correction.h"
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nut_outcome.h"
#include "fasteners/nuts/nut_hex_table.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The labels over the hexagon nuts' sketches. The label of the bearing
// face's minimum shows the height's maximum on the sketch of "15526-70"
// execution 3, whose washer face label shows its bearing face.
enum class HexNutLabel {
    BearingFaceMin, // dw min
    Countersink, // da min - da max
    Height, // m
    Thread,
    AcrossCorners, // e min
    AcrossFlats, // S
    BearingFace, // dw of the high nuts' execution 2
    WasherFaceHeight, // c min - c max
    WasherFace, // dw of "5915-70" execution 3
};
constexpr auto kHexNutLabels = placedLabelNames<HexNutLabel>({
    { HexNutLabel::BearingFaceMin, 0, { 1005, 150 } },
    { HexNutLabel::Countersink, 1, { 1170, 1530 } },
    { HexNutLabel::Height, 2, { -105, 2220 } },
    { HexNutLabel::Thread, 3, { 690, 1845 } },
    { HexNutLabel::AcrossCorners, 4, { 2475, 495 } },
    { HexNutLabel::AcrossFlats, 5, { 2460, 2220 } },
    { HexNutLabel::BearingFace, 6, { 600, 1035 } },
    { HexNutLabel::WasherFaceHeight, 7, { -135, 420 } },
    { HexNutLabel::WasherFace, 8, { -975, 1035 } },
});

// The captions write the Cyrillic ф before a diameter and the Latin M, x,
// min and max; the thread as label 3 and the designation show it: "M8", or
// "M8x1" with a fine pitch.
QString threadText(double d, std::optional<double> Pf, NutPitch pitch) { return nutThreadCaption(u'M', d, Pf, pitch); }

// Captions of the labels that the size alone gives: the countersink, the
// thread and the width across flats.
void captionSize(NutsOutcome& out, double daMin, double daMax, const QString& thread, double S)
{
    using L = HexNutLabel;
    auto labels = nutLabels<kHexNutLabels>(out);
    labels[L::Countersink] = nutDiameterCaption(daMin) + u"-"_s + nutDiameterCaption(daMax);
    labels[L::Thread] = thread;
    labels[L::AcrossFlats] = formatNumber(S);
}

} // namespace

NutLabelPlaces hexNutLabelPlaces() { return kHexNutLabels.placesByLabel<kNutLabels>(); }

void computeHexNut(const NutsInput& input, NutsOutcome& out)
{
    out.failure = NutsFailure::NoStandard;
    const int index = hexNutStandardIndex(input.standard);
    if (index < 0)
        return;
    const NutStandard id = hexNutStandards()[index].standard;
    out.failure = NutsFailure::NoSize;
    const std::optional<HexNutSizeColumns> size = hexNutSizeColumns(id, input.size);
    if (!size)
        return;

    const std::optional<NutPitch> pitch = nutPitchOf(input, out);
    if (!pitch)
        return;
    // None where the standard has no executions; a text that is none of the
    // standard's executions leaves nothing computed.
    const NutExecutionList executions = nutExecutions(NutGroup::Hex, id);
    const std::optional<NutExecution> execution
        = executions.items.contains(input.execution) ? nutExecutionNamed(input.execution) : std::nullopt;
    if (executions.shown && !execution) {
        out.failure = NutsFailure::NoExecution;
        return;
    }
    const auto designate = [&](const QString& thread) {
        out.designation
            = u"Гайка "_s + (execution > NutExecution::First ? input.execution : QString()) + thread + u" ГОСТ "_s + input.standard;
    };

    using L = HexNutLabel;
    auto labels = nutLabels<kHexNutLabels>(out);
    const std::optional<HexNutFields> f = hexNutFields(id, input.size);
    if (!f) {
        const QString thread = threadText(size->d, size->Pf, *pitch);
        captionSize(out, size->daMin, size->daMax, thread, size->S);
        labels.show({ L::Countersink, L::Thread, L::AcrossFlats });
        // Below size 8 the bearing face is the same in every table.
        if (size->dw) {
            labels[L::BearingFace] = nutDiameterCaption(*size->dw);
            if ((id == NutStandard::Hex15523 || id == NutStandard::Hex15524) && execution == NutExecution::Second)
                labels.show({ L::BearingFace });
            if (id == NutStandard::Hex5915 && execution == NutExecution::Third) {
                labels[L::WasherFace] = labels[L::BearingFace];
                labels.show({ L::WasherFace });
            }
        }
        designate(thread);
        out.noData = true;
        out.failure = NutsFailure::NoData;
        return;
    }

    const QString thread = threadText(size->d, f->Pf, *pitch);
    captionSize(out, f->daMin, f->daMax, thread, f->S);
    labels[L::BearingFaceMin] = nutDiameterCaption(f->dw) + u"min"_s;
    labels[L::Height] = formatNumber(f->m);
    labels[L::AcrossCorners] = nutDiameterCaption(f->e) + u" min"_s;
    labels[L::BearingFace] = nutDiameterCaption(f->dw);
    if (f->cMin && f->cMax)
        labels[L::WasherFaceHeight] = formatNumber(*f->cMin) + u" - "_s + formatNumber(*f->cMax);
    labels.show({ L::BearingFaceMin, L::Countersink, L::Height, L::Thread, L::AcrossCorners, L::AcrossFlats });

    if (id == NutStandard::Hex5915 && execution == NutExecution::Third) {
        labels[L::WasherFace] = nutDiameterCaption(f->dw);
        labels.show({ L::WasherFaceHeight, L::WasherFace });
    } else if ((id == NutStandard::Hex15523 || id == NutStandard::Hex15524) && execution == NutExecution::Second) {
        labels.show({ L::BearingFace });
    } else if (id == NutStandard::Hex15526 && execution == NutExecution::Third) {
        // The bearing face 0.8 S to one decimal; the bearing face's minimum
        // turns into the height rounded half up, divided by ten, as a maximum.
        labels[L::WasherFace] = nutDiameterCaption(roundTo(f->S * 8, 0) / 10);
        labels[L::BearingFaceMin] = formatNumber(roundTo(f->m, 0) / 10) + u" max"_s;
        labels.show({ L::WasherFace });
    }
    designate(thread);

    writeNutMass(out, input, f->mass1000 - finePitchMassCorrection(size->d, f->Pf, *pitch) * f->m);
}
