#include "fasteners/screws/screws.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/fastener_material.h"
#include "common/sketch_labels.h"
#include "common/metric_pitch.h"
#include "fasteners/metiz.h"
#include "fasteners/screws/screw_labels.h"

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Fasteners::kResidue;

// The Latin M of a thread, the Cyrillic х between the thread and the length
// of a designation, the Latin x before a fine pitch.
QString thread(double d)
{
    return u"M"_s + formatNumber(d);
}
const QChar kTimes = u'х';
const QChar kPitchSign = u'x';

QString num(double x)
{
    return formatNumber(x);
}

// A size written in parentheses (the second choice "(3,5)", or a typed
// "(20)") stands for the size inside; a sign is dropped as well.
QString unbracketed(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')'))
        return t.mid(1, t.size() - 2);
    return t;
}

// The nominal diameter of a key of the diameter list.
std::optional<double> diameterOf(const QString& key)
{
    const std::optional<double> d = parseTableNumber(unbracketed(key));
    return d ? std::optional(std::fabs(*d)) : std::nullopt;
}

// The chosen length and its caption; none for text that is none of the
// size's lengths (a length shortened with Backspace), no number or has no
// plain decimal text.
struct Length {
    double value;
    QString text;
};
std::optional<Length> lengthOf(const QString& text, const QStringList& lengths)
{
    if (!lengths.contains(text))
        return std::nullopt;
    const std::optional<double> L = parseNumber(unbracketed(text));
    if (!L)
        return std::nullopt;
    const double value = std::fabs(*L);
    const std::optional<QString> shown = plainNumberText(value);
    if (!shown)
        return std::nullopt;
    return Length {value, *shown};
}

QString designation(const QString& thread, const QString& length, ScrewStandard standard)
{
    return u"Винт "_s + thread + kTimes + length + u" ГОСТ "_s + screwStandard(standard).number;
}

// Writes the mass of the count in kg, given the count and the density, or
// gives the failure that leaves it empty.
ScrewFailure writeMass(ScrewOutcome& out, const QString& count, const QString& material,
    const std::function<double(double N, double density)>& mass)
{
    const std::optional<double> N = parseNonNegative(count);
    if (!N)
        return ScrewFailure::BadCount;
    const std::optional<double> density = fastenerDensity(material);
    if (!density)
        return ScrewFailure::BadDensity;
    const double kg = mass(*N, *density);
    const std::optional<QString> text = kg >= 0 ? significantText(kg) : std::nullopt;
    if (!text)
        return ScrewFailure::BadMass;
    out.mass = *text;
    return ScrewFailure::None;
}

// The length bounds of the size and the lengths between them.
void writeBounds(ScrewOutcome& out, LengthRange bounds)
{
    out.bounds = bounds;
    out.lengths = screwLengthList(bounds);
}

// Writes the thread label M… of a diameter key; the nominal diameter, or
// none when the key reads as no number.
std::optional<double> writeThread(QString& label, const QString& key)
{
    const std::optional<double> d = diameterOf(key);
    if (d)
        label = thread(*d);
    return d;
}

// The outcome with its failure. It takes the outcome by reference: a call
// that writes the outcome in its other argument (writeMass) has written it
// before this reads it, whichever argument a compiler evaluates first.
ScrewOutcome finished(ScrewOutcome& out, ScrewFailure failure)
{
    out.failure = failure;
    return out;
}

// What a set screw's row gives: the length bounds, the captions written
// before the thread (the drive, the point, the drive's depth) and after the
// length (the socket's width across flats, the dog point; empty where the
// screw has none), and the volume in dm3 of one screw of nominal diameter
// d, pitch P and length L.
struct SetScrewSize {
    LengthRange bounds;
    QString drive, point, driveDepth;
    QString acrossFlats, dogPoint;
    std::function<double(double d, double P, double L)> volume;
};

// A procedure serves only the standards that name it.
bool serves(ScrewProcedure procedure, ScrewStandard standard)
{
    return screwStandard(standard).procedure == procedure;
}

// The steps the set screws (1476-93, 1477-93, 1478-93, 8878-93, 11074-93,
// 11075-93) share.
template <std::size_t Names>
ScrewOutcome setScrew(const ScrewInput& in, ScrewProcedure procedure, const std::optional<SetScrewSize>& size,
    const LabelNames<SetScrewLabel, Names>& drawingLabels)
{
    ScrewOutcome out;
    out.drawing = screwDrawing(in.standard, ScrewExecution::Slotted);
    if (!serves(procedure, in.standard))
        return finished(out, ScrewFailure::NoTable);
    if (!size)
        return finished(out, ScrewFailure::UnknownDiameter);
    writeBounds(out, size->bounds);
    using L = SetScrewLabel;
    NamedLabelTexts labels(drawingLabels, out.labels);
    labels[L::Drive] = size->drive;
    labels[L::Point] = size->point;
    labels[L::DriveDepth] = size->driveDepth;
    const std::optional<double> diameter = writeThread(labels[L::Thread], in.diameter);
    if (!diameter)
        return finished(out, ScrewFailure::UnknownDiameter);
    const double d = *diameter;

    const std::optional<Length> length = lengthOf(in.length, out.lengths);
    if (!length)
        return finished(out, ScrewFailure::BadLength);
    labels[L::Length] = length->text;
    labels[L::AcrossFlats] = size->acrossFlats;
    labels[L::DogPoint] = size->dogPoint;
    out.designation = designation(labels[L::Thread], labels[L::Length], in.standard);

    const std::optional<double> P = coarseMetricPitch(d);
    if (!P)
        return finished(out, ScrewFailure::NoPitch);
    return finished(out, writeMass(out, in.count, in.material, [&](double N, double density) {
        return density * N * size->volume(d, *P, length->value);
    }));
}

// The core cylinder of diameter d - P over a length, dm3.
double core(double d, double P, double length)
{
    return kPi * (d - P) * (d - P) / 4 * length / 1e6;
}

// The hexagon socket of width s across flats and depth t, dm3.
double socket(double s, double t)
{
    return 3.0 / 2 * s * s * std::tan(kPi / 6) * t / 1e6;
}

QString range(double low, const QString& separator, double high)
{
    return num(low) + separator + num(high);
}

std::optional<SetScrewSize> socketSize(ScrewProcedure procedure, const QString& diameter)
{
    const SocketSetScrewRow* r = socketSetScrewRow(procedure, diameter);
    if (!r)
        return std::nullopt;
    SetScrewSize size {.bounds = {r->lMin, r->lMax}, .drive = u"ф"_s + num(r->eMin) + u" min"_s, .point = {},
        .driveDepth = num(r->tMin) + u" min"_s, .acrossFlats = u"S"_s + num(r->s), .dogPoint = {},
        .volume = [s = r->s, t = r->tMin](double d, double P, double L) { return core(d, P, L) - socket(s, t); }};
    // Each table holds the fields of its standard.
    switch (procedure) {
    case ScrewProcedure::SocketConePoint:
        size.point = u"ф"_s + num(*r->dtMax) + (*r->dtMax == 0 ? u""_s : u" max"_s);
        break;
    case ScrewProcedure::SocketFlatPoint:
        size.point = u"ф"_s + num(*r->dpMin) + u" - ф"_s + num(*r->dpMax);
        break;
    case ScrewProcedure::SocketDogPoint: // the dog point names its larger diameter first
        size.point = u"ф"_s + num(*r->dpMax) + u" - ф"_s + num(*r->dpMin);
        size.dogPoint = range(*r->zMin, u" - "_s, *r->zMax);
        break;
    case ScrewProcedure::None: // no socket: no row above
    case ScrewProcedure::SlottedSetScrew:
    case ScrewProcedure::SlottedDogPoint:
    case ScrewProcedure::SemiRoundHead:
    case ScrewProcedure::SemiCountersunkHead:
        break;
    }
    return size;
}

// The slot's labels of the semi-round and semi-countersunk heads, or the
// recess's: the drive's depth and width.
template <typename Labels>
void executionLabels(Labels& labels, const HeadScrewRow& r, bool recess, const QString& separator)
{
    using L = HeadScrewLabel;
    if (recess) {
        labels[L::DriveDepth] = num(*r.h);
        labels[L::DriveWidth] = u"ф"_s + num(*r.m);
    } else {
        labels[L::DriveDepth] = range(r.tMin, separator, r.tMax);
        labels[L::DriveWidth] = range(r.nMin, separator, r.nMax);
    }
}

// The steps the semi-round and semi-countersunk heads share. The length of
// the semi-countersunk head includes its countersunk part; the semi-round
// head counts as a hemisphere of its diameter, less a slot across it (also
// with the cross recess). The semi-countersunk head has no mass.
ScrewOutcome headScrew(const ScrewInput& in, ScrewProcedure procedure)
{
    const bool countersunk = procedure == ScrewProcedure::SemiCountersunkHead;
    const bool recess = in.options.execution == ScrewExecution::CrossRecess;
    const QString separator = countersunk ? u"-"_s : u" - "_s;
    ScrewOutcome out;
    out.drawing = screwDrawing(in.standard, in.options.execution);
    if (!serves(procedure, in.standard))
        return finished(out, ScrewFailure::NoTable);
    using L = HeadScrewLabel;
    // The cross recess moves a label, not what it shows.
    const auto& drawingLabels = countersunk ? kSemiCountersunkHeadLabels : kSemiRoundHeadLabels;
    static_assert(kSemiCountersunkHeadLabels(L::ThreadLength) != kNoLabel
        && kSemiRoundHeadLabels(L::ThreadLength) != kNoLabel);
    NamedLabelTexts labels(drawingLabels, out.labels);
    std::optional<bool>& threadLengthShown = out.labelShown.at(std::size_t(drawingLabels(L::ThreadLength)));
    threadLengthShown = false;

    const HeadScrewRow* r = headScrewRow(procedure, in.diameter);
    // A size without the cross recess or the extended thread chosen is none
    // of that execution's or thread length's sizes.
    if (!r || (recess && !(r->m && r->h)) || (in.options.extendedThread && !r->bExt))
        return finished(out, ScrewFailure::UnknownDiameter);
    writeBounds(out, {r->lMin, r->lMax});
    labels[L::HeadDiameter] = u"ф"_s + num(r->D);
    labels[L::HeadRadius] = u"R"_s + num(r->R);
    if (countersunk)
        executionLabels(labels, *r, recess, separator);
    const std::optional<double> diameter = writeThread(labels[L::Thread], in.diameter);
    if (!diameter)
        return finished(out, ScrewFailure::UnknownDiameter);
    const double d = *diameter;

    const std::optional<Length> length = lengthOf(in.length, out.lengths);
    if (!length)
        return finished(out, ScrewFailure::BadLength);
    if (!countersunk)
        executionLabels(labels, *r, recess, separator);
    labels[L::HeadHeight] = num(countersunk ? *r->f : r->k);
    if (countersunk)
        labels[L::CountersunkHeight] = num(r->k) + u"max"_s;
    labels[L::Length] = length->text;

    const double b = in.options.extendedThread ? *r->bExt : r->b;
    const double plainLength = countersunk ? length->value - r->k : length->value;
    const bool threadStopsShort = b < plainLength - kResidue;
    threadLengthShown = threadStopsShort;
    if (threadStopsShort)
        labels[L::ThreadLength] = num(b);
    else
        out.drawing = (recess ? u"И4(%1)"_s : u"И3(%1)"_s).arg(int(in.standard));

    std::optional<double> P = coarseMetricPitch(d);
    if (in.options.finePitch) {
        P = screwFinePitch(in.diameter);
        if (!P) {
            labels[L::Thread].clear();
            return finished(out, ScrewFailure::NoPitch);
        }
        labels[L::Thread] += kPitchSign + num(*P);
    }
    out.designation = designation((recess ? u"2"_s : QString()) + labels[L::Thread], labels[L::Length], in.standard);
    if (countersunk)
        return finished(out, ScrewFailure::None);
    if (!P)
        return finished(out, ScrewFailure::NoPitch);

    const double threaded = threadStopsShort ? b : length->value;
    return finished(out, writeMass(out, in.count, in.material, [&](double N, double density) {
        const double head = kPi * r->D * r->D * r->D / 12;
        const double shank = kPi * d * d * (length->value - threaded) / 4;
        const double threadedPart = kPi * (d - *P) * (d - *P) * threaded / 4;
        const double slot = r->D * r->nMin * r->tMin;
        return (head + shank + threadedPart - slot) * N * density / 1e6;
    }));
}

} // namespace

ScrewOptionLists screwOptionLists(ScrewStandard standard, const QString& diameter, const ScrewOptions& current)
{
    ScrewOptionLists lists;
    // The list's texts are the program's own: read with either separator.
    const std::optional<double> d = parseTableNumber(diameter);
    if (d && screwHasTwoExecutions(standard)) {
        lists.execution = *d >= 2 - kResidue && *d <= 12 + kResidue;
        lists.pitch = *d >= 8 - kResidue;
        lists.threadLength = *d >= 2 - kResidue;
    }
    lists.options.execution = lists.execution ? current.execution : ScrewExecution::Slotted;
    lists.options.finePitch = lists.pitch && current.finePitch;
    lists.options.extendedThread = lists.threadLength && current.extendedThread;
    return lists;
}

ScrewOutcome computeSlottedSetScrew(const ScrewInput& in)
{
    const SlottedSetScrewRow* r = slottedSetScrewRow(in.diameter);
    std::optional<SetScrewSize> size;
    if (r) {
        const bool flatPoint = in.standard == ScrewStandard::Gost1477;
        size = SetScrewSize {.bounds = {r->lMin, flatPoint ? r->lMaxFlat : r->lMax},
            .drive = range(r->nMin, u" - "_s, r->nMax),
            .point = flatPoint ? u"ф"_s + num(r->dpMin) + u" - ф"_s + num(r->dpMax) : u"ф"_s + num(r->dtMax) + u" max"_s,
            .driveDepth = range(r->tMin, u" - "_s, r->tMax), .acrossFlats = {}, .dogPoint = {}, .volume = core};
    }
    return setScrew(in, ScrewProcedure::SlottedSetScrew, size, kSlottedSetScrewLabels);
}

ScrewOutcome computeSlottedDogPointScrew(const ScrewInput& in)
{
    const SlottedDogPointRow* r = slottedDogPointRow(in.diameter);
    std::optional<SetScrewSize> size;
    if (r) {
        // The core stops where the dog point of diameter dp min begins.
        size = SetScrewSize {.bounds = {r->lMin, r->lMax}, .drive = range(r->nMin, u" - "_s, r->nMax),
            .point = u"ф"_s + num(r->dpMin) + u" -  ф"_s + num(r->dpMax),
            .driveDepth = range(r->tMin, u" - "_s, r->tMax), .acrossFlats = {},
            .dogPoint = range(r->zMin, u" - "_s, r->zMax),
            .volume = [z = r->zMin, dp = r->dpMin](double d, double P, double L) {
                return core(d, P, L - z) + kPi * dp * dp / 4 * z / 1e6;
            }};
    }
    return setScrew(in, ScrewProcedure::SlottedDogPoint, size, kSlottedDogPointLabels);
}

ScrewOutcome computeSocketConePointScrew(const ScrewInput& in)
{
    return setScrew(in, ScrewProcedure::SocketConePoint, socketSize(ScrewProcedure::SocketConePoint, in.diameter),
        kSocketConePointLabels);
}

ScrewOutcome computeSocketFlatPointScrew(const ScrewInput& in)
{
    return setScrew(in, ScrewProcedure::SocketFlatPoint, socketSize(ScrewProcedure::SocketFlatPoint, in.diameter),
        kSocketFlatPointLabels);
}

ScrewOutcome computeSocketDogPointScrew(const ScrewInput& in)
{
    return setScrew(in, ScrewProcedure::SocketDogPoint, socketSize(ScrewProcedure::SocketDogPoint, in.diameter),
        kSocketDogPointLabels);
}

ScrewOutcome computeSemiRoundHeadScrew(const ScrewInput& in)
{
    return headScrew(in, ScrewProcedure::SemiRoundHead);
}

ScrewOutcome computeSemiCountersunkHeadScrew(const ScrewInput& in)
{
    return headScrew(in, ScrewProcedure::SemiCountersunkHead);
}

QStringList screwLengths(ScrewStandard standard, const QString& diameter)
{
    const ScrewProcedure procedure = screwStandard(standard).procedure;
    std::optional<LengthRange> bounds;
    switch (procedure) {
    case ScrewProcedure::SlottedSetScrew:
        if (const SlottedSetScrewRow* r = slottedSetScrewRow(diameter))
            bounds = LengthRange {r->lMin, standard == ScrewStandard::Gost1477 ? r->lMaxFlat : r->lMax};
        break;
    case ScrewProcedure::SlottedDogPoint:
        if (const SlottedDogPointRow* r = slottedDogPointRow(diameter))
            bounds = LengthRange {r->lMin, r->lMax};
        break;
    case ScrewProcedure::SocketConePoint:
    case ScrewProcedure::SocketFlatPoint:
    case ScrewProcedure::SocketDogPoint:
        if (const SocketSetScrewRow* r = socketSetScrewRow(procedure, diameter))
            bounds = LengthRange {r->lMin, r->lMax};
        break;
    case ScrewProcedure::SemiRoundHead:
    case ScrewProcedure::SemiCountersunkHead:
        if (const HeadScrewRow* r = headScrewRow(procedure, diameter))
            bounds = LengthRange {r->lMin, r->lMax};
        break;
    case ScrewProcedure::None:
        break;
    }
    return screwLengthList(bounds);
}

ScrewOutcome computeScrew(const ScrewInput& in)
{
    switch (screwStandard(in.standard).procedure) {
    case ScrewProcedure::SlottedSetScrew:
        return computeSlottedSetScrew(in);
    case ScrewProcedure::SlottedDogPoint:
        return computeSlottedDogPointScrew(in);
    case ScrewProcedure::SocketConePoint:
        return computeSocketConePointScrew(in);
    case ScrewProcedure::SocketFlatPoint:
        return computeSocketFlatPointScrew(in);
    case ScrewProcedure::SocketDogPoint:
        return computeSocketDogPointScrew(in);
    case ScrewProcedure::SemiRoundHead:
        return computeSemiRoundHeadScrew(in);
    case ScrewProcedure::SemiCountersunkHead:
        return computeSemiCountersunkHeadScrew(in);
    case ScrewProcedure::None:
        break;
    }
    ScrewOutcome out;
    out.drawing = screwDrawing(in.standard, ScrewExecution::Slotted);
    return out;
}
