#include "threads/run_outs.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "threads/run_out_tables.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kMetricPitches = { u"0,2"_s, u"0,25"_s, u"0,3"_s, u"0,35"_s, u"0,4"_s, u"0,45"_s, u"0,5"_s,
    u"0,6"_s, u"0,7"_s, u"0,75"_s, u"0,8"_s, u"1"_s, u"1,25"_s, u"1,5"_s, u"1,75"_s, u"2"_s, u"2,5"_s,
    u"3"_s, u"3,5"_s, u"4"_s, u"4,5"_s, u"5"_s, u"5,5"_s, u"6"_s };

const QStringList kCylindricalPipeSizes = { u"   1/16"_s, u"   1/8"_s, u"   1/4"_s, u"   3/8"_s, u"   1/2"_s,
    u"   5/8"_s, u"   3/4"_s, u"   7/8"_s, u"1"_s, u"1 1/8"_s, u"1 1/4"_s, u"1 3/8"_s, u"1 1/2"_s,
    u"1 3/4"_s, u"2"_s, u"2 1/4"_s, u"2 1/2"_s, u"2 3/4"_s, u"3"_s, u"3 1/4"_s, u"3 1/2"_s, u"3 3/4"_s,
    u"4"_s, u"4 1/2"_s, u"5"_s, u"5 1/2"_s, u"6"_s };

const QStringList kConicalPipeSizes = { u"   1/16"_s, u"   1/8"_s, u"   1/4"_s, u"   3/8"_s, u"   1/2"_s,
    u"   3/4"_s, u"1"_s, u"1 1/4"_s, u"1 1/2"_s, u"2"_s, u"2 1/2"_s, u"3"_s, u"3 1/2"_s, u"4"_s, u"5"_s,
    u"6"_s };

const QStringList kTrapezoidalPitches = { u"1,5"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
    u"9"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s, u"28"_s, u"32"_s,
    u"36"_s, u"40"_s, u"44"_s, u"48"_s };

const QString kMax = u" max"_s;

QString shown(const char16_t* text) { return QString::fromUtf16(text); }

// The field of the option chosen; none for no choice.
template <std::size_t N> QString chosen(const char16_t* const (&fields)[N], int option)
{
    return option >= 0 && option < int(N) ? shown(fields[option]) : QString();
}

// The chosen number of the cylindrical pipe thread, " max" after it; none
// for no choice.
QString numberWithMax(const double (&fields)[2], int option)
{
    return option >= 0 && option < 2 ? formatNumber(fields[option]) + kMax : QString();
}

// The texts composed from a record before the captions are written.
struct Values {
    QString runOut;
    QString undercut;
    QString grooveWidth;
    QString grooveDiameter;
    std::optional<double> chamfer; // none: "-"
    bool found = false;
};

// The grooves and chamfer of a metric record, alike on both sides.
template <class Record> void metricGrooves(Values& v, const Record& r, const RunOutInput& in)
{
    if (in.grooveType == 0)
        v.grooveWidth = chosen(r.grooveWidth, in.grooveWidth);
    else if (in.grooveType == 1)
        v.grooveWidth = shown(r.grooveType2);
    v.grooveDiameter = shown(r.grooveDiameter);
    if (in.grooveType == 1)
        v.chamfer = r.chamferType2;
    else if (in.grooveType == 0)
        v.chamfer = r.chamferType1;
}

Values metricValues(const MetricRunOutRow& row, bool external, const RunOutInput& in)
{
    Values v;
    v.found = true;
    if (external) {
        if (in.angle >= 0 && in.angle <= 2)
            v.runOut = chosen(row.external.runOut, in.angle) + kMax;
        if (in.undercut == 0 || in.undercut == 1)
            v.undercut = chosen(row.external.undercut, in.undercut) + kMax;
        metricGrooves(v, row.external, in);
        return v;
    }
    if (in.undercut == 0 || in.undercut == 1) {
        v.runOut = chosen(row.internal.runOut, in.undercut) + kMax;
        v.undercut = chosen(row.internal.undercut, in.undercut) + kMax;
    }
    metricGrooves(v, row.internal, in);
    return v;
}

Values cylindricalValues(const CylindricalRunOutRow& row, bool external, const RunOutInput& in)
{
    Values v;
    v.found = true;
    if (external) {
        v.runOut = numberWithMax(row.external.runOut, in.angle);
        v.undercut = numberWithMax(row.external.undercut, in.undercut);
        v.grooveWidth = chosen(row.external.grooveWidth, in.grooveWidth);
        v.chamfer = row.external.chamfer;
        return v;
    }
    v.runOut = numberWithMax(row.internal.runOut, in.undercut);
    v.undercut = numberWithMax(row.internal.undercut, in.undercut);
    v.grooveWidth = chosen(row.internal.grooveWidth, in.grooveWidth);
    // The chamfer of an internal pipe thread goes by the size alone.
    v.chamfer = in.sizePosition <= 3 ? 1 : 1.6;
    return v;
}

Values conicalValues(const ConicalRunOut& record)
{
    Values v;
    v.found = true;
    v.runOut = shown(record.runOut);
    v.undercut = shown(record.undercut);
    v.grooveWidth = shown(record.grooveWidth);
    v.chamfer = record.chamfer;
    return v;
}

Values trapezoidalValues(const TrapezoidalGroove& record)
{
    Values v;
    v.found = true;
    v.grooveWidth = shown(record.grooveWidth);
    v.grooveDiameter = shown(record.grooveDiameter);
    v.chamfer = record.chamfer;
    return v;
}

// The record of the cylindrical pipe thread: the first two groups by the
// size text, the others (internal side) by the list position.
const CylindricalRunOutRow& cylindricalRecord(const RunOutInput& in, bool external)
{
    static const QStringList first = { u"   1/16"_s, u"   1/8"_s };
    static const QStringList second = { u"   1/4"_s, u"   3/8"_s };
    static const QStringList third = { u"   1/2"_s, u"   5/8"_s, u"   3/4"_s, u"   7/8"_s };
    int group = 3;
    if (first.contains(in.size))
        group = 0;
    else if (second.contains(in.size))
        group = 1;
    else if (external ? third.contains(in.size) : (in.sizePosition >= 4 && in.sizePosition <= 7))
        group = 2;
    return kCylindricalPipeRunOuts[group];
}

const ConicalRunOut& conicalRecord(const RunOutInput& in, bool external)
{
    const int group = in.sizePosition <= 1 ? 0 : in.sizePosition <= 3 ? 1 : in.sizePosition <= 5 ? 2 : 3;
    const ConicalRunOutRecord& row = kConicalRunOuts[group];
    if (in.type == kRunOutConicalPipe)
        return external ? row.pipeExternal : row.pipeInternal;
    return external ? row.inchExternal : row.inchInternal;
}

QString pipeGrooveDiameter(const RunOutInput& in, bool external)
{
    const GrooveDiameterRow* row = findKeyed(kPipeGrooveDiameters, &GrooveDiameterRow::size, in.size);
    if (!row)
        return QString();
    switch (in.type) {
    case kRunOutCylindricalPipe:
        return QString::fromUtf16(external ? row->cylindricalExternal : row->cylindricalInternal);
    case kRunOutConicalPipe:
        return QString::fromUtf16(external ? row->conicalExternal : row->conicalInternal);
    default:
        return QString::fromUtf16(external ? row->inchExternal : row->inchInternal);
    }
}

} // namespace

const QStringList& runOutTypes()
{
    static const QStringList types = { u"Метрическая"_s, u"Трубная цилиндрическая"_s, u"Трубная коническая"_s,
        u"Коническая дюймовая"_s, u"Трапецеидальная"_s };
    return types;
}

QStringList runOutSizes(int type)
{
    switch (type) {
    case kRunOutMetric:
        return kMetricPitches;
    case kRunOutCylindricalPipe:
        return kCylindricalPipeSizes;
    case kRunOutConicalPipe:
        return kConicalPipeSizes;
    case kRunOutConicalInch:
        return kConicalPipeSizes.mid(0, 10);
    case kRunOutTrapezoidal:
        return kTrapezoidalPitches;
    default:
        return {};
    }
}

QString runOutSizeCaption(int type)
{
    return type == kRunOutMetric || type == kRunOutTrapezoidal ? u"Шаг резьбы"_s : u"Обозначение"_s;
}

const QStringList& runOutSides()
{
    static const QStringList sides = { u"наружная"_s, u"внутренняя"_s };
    return sides;
}

RunOutLayout runOutLayout(int type, int side, int grooveType)
{
    RunOutLayout l;
    const bool external = side == 0;
    const bool metricOrCylindrical = type == kRunOutMetric || type == kRunOutCylindricalPipe;
    const bool conical = type == kRunOutConicalPipe || type == kRunOutConicalInch;
    if (metricOrCylindrical)
        l.runOutSketch = external ? 0 : 2;
    else if (conical)
        l.runOutSketch = external ? 1 : 3;
    l.runOutFrameShown = type != kRunOutTrapezoidal;

    if (type == kRunOutMetric) {
        if (grooveType == 0)
            l.grooveSketch = external ? 0 : 3;
        else if (grooveType == 1)
            l.grooveSketch = external ? 1 : 4;
    } else if (type == kRunOutCylindricalPipe || type == kRunOutTrapezoidal) {
        l.grooveSketch = external ? 0 : 3;
    } else if (conical) {
        l.grooveSketch = external ? 2 : 5;
    }

    l.grooveTypeShown = type == kRunOutMetric;
    l.grooveCaptionShown = metricOrCylindrical;
    l.grooveWidthShown = type == kRunOutCylindricalPipe || (type == kRunOutMetric && grooveType != 1);

    l.angles = { u"20°"_s };
    if (type == kRunOutMetric)
        l.angles << u"30°"_s << u"45°"_s;
    else if (type == kRunOutCylindricalPipe)
        l.angles << u"30°"_s;
    l.angleCaption = metricOrCylindrical ? u"Угол заборной\nчасти инструмента"_s
                                         : u"Угол заборной\nчасти инструмента 20° (не более)"_s;
    l.angleListShown = metricOrCylindrical && side != 1;
    l.angleCaptionShown = type != kRunOutTrapezoidal && side != 1;
    l.undercutShown = metricOrCylindrical;
    return l;
}

RunOutOutcome computeRunOuts(const RunOutInput& in)
{
    RunOutOutcome out;
    if (in.side != 0 && in.side != 1)
        return out;
    const bool external = in.side == 0;
    Values v;
    switch (in.type) {
    case kRunOutMetric:
        if (const MetricRunOutRow* row = findKeyed(kMetricRunOuts, &MetricRunOutRow::key, in.size))
            v = metricValues(*row, external, in);
        break;
    case kRunOutCylindricalPipe:
    case kRunOutConicalPipe:
    case kRunOutConicalInch:
        // Every size of the list has a record; a text of no size has none.
        if (!runOutSizes(in.type).contains(in.size))
            break;
        v = in.type == kRunOutCylindricalPipe ? cylindricalValues(cylindricalRecord(in, external), external, in)
                                              : conicalValues(conicalRecord(in, external));
        v.grooveDiameter = u"ф"_s + pipeGrooveDiameter(in, external);
        break;
    case kRunOutTrapezoidal:
        if (const TrapezoidalGrooveRow* row = findKeyed(kTrapezoidalGrooves, &TrapezoidalGrooveRow::key, in.size))
            v = trapezoidalValues(external ? row->external : row->internal);
        break;
    default:
        break;
    }
    if (!v.found)
        return {};

    out.found = true;
    out.undercut = v.undercut;
    out.runOut = v.runOut;
    out.grooveWidth = v.grooveWidth;
    out.grooveDiameter = v.grooveDiameter;
    out.footnoteShown = out.grooveWidth.endsWith(u'*');
    out.chamfer = v.chamfer ? formatNumber(*v.chamfer) + u"x45°"_s : u"-"_s;
    // A groove the standard does not give shows the same dash as its
    // diameter.
    for (const QString& dash : { u" - "_s, u"- "_s, u" -  "_s }) {
        if (out.grooveWidth == dash) {
            out.grooveDiameter = dash;
            break;
        }
    }
    return out;
}
