/*
 * Holds what the length computations share: the material groups with their coefficient k, reading
 * the diameter out of a thread text, the engagement depth from k and the coarse pitch, the text of
 * a length, and chooseLength, which turns the allowance s, the range and the typed A into the
 * designation or a notice.
 */
#include "fasteners/length/fastener_length.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/keyed_rows.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// k multiplies d where d >= 8·P, 8k multiplies P below that.
struct MaterialGroup {
    const char16_t* item;
    const char16_t* description;
    double k;
};
// The third group's description opens with a line break.
const MaterialGroup kGroups[] = {
    {u"1 группа",
        u"Стальные, бронзовые и латунные детали с достаточной пластичностью (б не менее 8%). Детали из титановых "
        u"сплавов.",
        1},
    {u"2 группа",
        u"Детали из ковкого и серого чугуна. Допускается применять в стальных и бронзовых деталях с пониженной "
        u"пластичностью (б менее 8%)",
        1.25},
    {u"3 группа", u"\nДетали из легких сплавов.", 2},
};

} // namespace

const QStringList& materialGroups()
{
    // Built once on first call, in kGroups order.
    static const QStringList list = keysOf(kGroups, &MaterialGroup::item);
    return list;
}

QString materialGroupDescription(const QString& group)
{
    return textOfKey(kGroups, &MaterialGroup::item, group, &MaterialGroup::description);
}

std::optional<double> threadDiameter(const QString& thread)
{
    return parseTableNumber(thread.mid(1, 4));
}

std::optional<double> engagementDepth(double d, const QString& group)
{
    const MaterialGroup* found = findKeyed(kGroups, &MaterialGroup::item, group);
    const std::optional<double> P = coarseMetricPitch(d);
    if (!found || !P)
        return std::nullopt;
    // Subtracting kResidue lets a d that equals 8P up to floating residue take the k·d branch.
    // Example: with P = 1.5, d = 10 and k = 1, 8P = 12 is more than d, so h = 8·1·1.5 = 12.
    return d >= 8 * *P - Fasteners::kResidue ? found->k * d : 8 * found->k * *P;
}

QString lengthText(double x)
{
    return formatNumber(roundTo(x, 9));
}

QString lengthText(const std::optional<double>& x)
{
    return x ? lengthText(*x) : QString();
}

LengthChoice chooseLength(const FastenerWords& words, const QString& thread, const QString& standard, LengthRange range,
    double s, double h, double headWasher, const QString& thickness)
{
    LengthChoice choice;
    // Set first so it is there on every return. Amax = Lmax − s; for example, Lmax 100 and s 20
    // give 80.
    choice.largestA = u"учтите, что  Аmax = "_s + lengthText(range.max - s);
    // With A empty there is no designation, and the depth shown is h.
    if (thickness.isEmpty()) {
        choice.depth = lengthText(h);
        return choice;
    }
    const std::optional<double> A = parseNonNegative(thickness);
    if (!A) {
        choice.failure = LengthFailure::BadThickness;
        return choice;
    }
    const double sum = *A + s;
    // For example, Lmax 100, A 85 and s 20 give a sum of 105, which is over 100, so the too-long
    // notice is used. kResidue keeps a sum equal to Lmax from failing on floating noise.
    if (sum > range.max + Fasteners::kResidue) {
        choice.result = words.tooLong;
        choice.depth = lengthText(h);
        return choice;
    }
    // A Lmin or Lmax outside the series (screws of 17473-80 and the like)
    // stays as it is: the length never passes the standard's longest.
    double L = range.min;
    // A sum below Lmin keeps Lmin (for example, a sum of 10 with Lmin 18 gives 18). Otherwise the
    // sum is rounded up to the series; Lmax is used when the series has no value, and the result
    // is capped at Lmax.
    if (sum >= range.min - Fasteners::kResidue)
        L = std::min<double>(words.roundUp(sum).value_or(range.max), range.max);
    choice.result = words.noun + u' ' + thread + u" х "_s + lengthText(L) + u" ГОСТ "_s + standard;
    // For example, L 50, A 30 and a head washer of 2 give a depth of 18.
    choice.depth = lengthText(L - *A - headWasher);
    return choice;
}
