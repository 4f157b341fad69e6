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

// The captions write the Cyrillic ф before a diameter and the Latin M, x,
// min and max; the thread as label 3 and the designation show it: "M8", or
// "M8x1" with a fine pitch.
QString threadText(double d, std::optional<double> Pf, NutPitch pitch) { return nutThreadCaption(u'M', d, Pf, pitch); }

// Captions of the labels that the size alone gives: the countersink, the
// thread and the width across flats.
void captionSize(NutsOutcome& out, double daMin, double daMax, const QString& thread, double S)
{
    out.labels[1] = nutDiameterCaption(daMin) + u"-"_s + nutDiameterCaption(daMax);
    out.labels[3] = thread;
    out.labels[5] = formatNumber(S);
}

} // namespace

void computeHexNut(const NutsInput& input, NutsOutcome& out)
{
    out.failure = NutsFailure::NoStandard;
    const int index = hexNutStandardIndex(input.standard);
    if (index < 0)
        return;
    out.failure = NutsFailure::NoSize;
    const std::optional<HexNutSizeColumns> size = hexNutSizeColumns(index, input.size);
    if (!size)
        return;

    const HexNutStandard& standard = hexNutStandards()[index];
    const QStringView text(standard.text);
    const std::optional<NutPitch> pitch = nutPitchOf(input, out);
    if (!pitch)
        return;
    // None where the standard has no executions; a text that is none of the
    // standard's executions leaves nothing computed.
    const NutExecutionList executions = nutExecutions(NutGroup::Hex, index);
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

    const std::optional<HexNutFields> f = hexNutFields(index, input.size);
    if (!f) {
        const QString thread = threadText(size->d, size->Pf, *pitch);
        captionSize(out, size->daMin, size->daMax, thread, size->S);
        showNutLabels(out, { 1, 3, 5 });
        // Below size 8 the bearing face is the same in every table.
        if (size->dw) {
            out.labels[6] = nutDiameterCaption(*size->dw);
            if ((text == u"15523-70" || text == u"15524-70") && execution == NutExecution::Second)
                showNutLabels(out, { 6 });
            if (text == u"5915-70" && execution == NutExecution::Third) {
                out.labels[8] = out.labels[6];
                showNutLabels(out, { 8 });
            }
        }
        designate(thread);
        out.noData = true;
        out.failure = NutsFailure::NoData;
        return;
    }

    const QString thread = threadText(size->d, f->Pf, *pitch);
    captionSize(out, f->daMin, f->daMax, thread, f->S);
    out.labels[0] = nutDiameterCaption(f->dw) + u"min"_s;
    out.labels[2] = formatNumber(f->m);
    out.labels[4] = nutDiameterCaption(f->e) + u" min"_s;
    out.labels[6] = nutDiameterCaption(f->dw);
    if (f->cMin && f->cMax)
        out.labels[7] = formatNumber(*f->cMin) + u" - "_s + formatNumber(*f->cMax);
    showNutLabels(out, { 0, 1, 2, 3, 4, 5 });

    if (text == u"5915-70" && execution == NutExecution::Third) {
        out.labels[8] = nutDiameterCaption(f->dw);
        showNutLabels(out, { 7, 8 });
    } else if ((text == u"15523-70" || text == u"15524-70") && execution == NutExecution::Second) {
        showNutLabels(out, { 6 });
    } else if (text == u"15526-70" && execution == NutExecution::Third) {
        // The bearing face 0.8 S to one decimal; label 0 turns into the
        // height rounded half up, divided by ten, as a maximum.
        out.labels[8] = nutDiameterCaption(roundTo(f->S * 8, 0) / 10);
        out.labels[0] = formatNumber(roundTo(f->m, 0) / 10) + u" max"_s;
        showNutLabels(out, { 8 });
    }
    designate(thread);

    writeNutMass(out, input, f->mass1000 - finePitchMassCorrection(size->d, f->Pf, *pitch) * f->m);
}
