#include "threads/run_outs.h"

#include "common/fixed_row.h"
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

// Columns of a field, 1-based and inclusive.
struct Columns {
    int first;
    int last;
};

QString field(const QString& record, Columns c)
{
    return cutColumns(record, c.first, c.last);
}

// A field read as a number and written back as number text.
std::optional<QString> asNumber(const QString& record, Columns c)
{
    const std::optional<double> value = readColumns(record, c.first, c.last);
    if (!value)
        return std::nullopt;
    return formatNumber(*value);
}

const QString kMax = u" max"_s;

// The texts composed from a record before the captions are written.
struct Values {
    QString runOut;
    QString undercut;
    QString grooveWidth;
    QString grooveDiameter;
    double chamfer = 0;
    bool readable = true;
};

double readChamfer(const QString& record, Columns c, bool& readable)
{
    const std::optional<double> value = readColumns(record, c.first, c.last);
    if (!value)
        readable = false;
    return value.value_or(0);
}

// Picks the field of the option chosen; none for no choice.
QString chosen(const QString& record, int option, std::initializer_list<Columns> fields)
{
    if (option < 0 || option >= int(fields.size()))
        return QString();
    return field(record, fields.begin()[option]);
}

Values metricValues(const QString& record, bool external, const RunOutInput& in)
{
    Values v;
    if (external) {
        const QString runOut = chosen(record, in.angle, { { 1, 3 }, { 4, 6 }, { 7, 9 } });
        if (in.angle >= 0 && in.angle <= 2)
            v.runOut = runOut + kMax;
        if (in.undercut == 0 || in.undercut == 1)
            v.undercut = chosen(record, in.undercut, { { 10, 12 }, { 13, 15 } }) + kMax;
        if (in.grooveType == 0)
            v.grooveWidth = chosen(record, in.grooveWidth, { { 16, 18 }, { 19, 21 } });
        else if (in.grooveType == 1)
            v.grooveWidth = field(record, { 22, 25 });
        v.grooveDiameter = field(record, { 26, 30 });
        if (in.grooveType == 1)
            v.chamfer = readChamfer(record, { 31, 34 }, v.readable);
        else if (in.grooveType == 0)
            v.chamfer = readChamfer(record, { 35, 37 }, v.readable);
        return v;
    }
    if (in.undercut == 0 || in.undercut == 1) {
        v.runOut = chosen(record, in.undercut, { { 1, 3 }, { 4, 6 } }) + kMax;
        v.undercut = chosen(record, in.undercut, { { 7, 9 }, { 10, 13 } }) + kMax;
    }
    if (in.grooveType == 0)
        v.grooveWidth = chosen(record, in.grooveWidth, { { 14, 15 }, { 16, 19 } });
    else if (in.grooveType == 1)
        v.grooveWidth = field(record, { 20, 23 });
    v.grooveDiameter = field(record, { 24, 28 });
    if (in.grooveType == 1)
        v.chamfer = readChamfer(record, { 29, 31 }, v.readable);
    else if (in.grooveType == 0)
        v.chamfer = readChamfer(record, { 32, 34 }, v.readable);
    return v;
}

// A run-out or undercut of the cylindrical pipe thread: the chosen field
// as a number, " max" after it.
void numberWithMax(QString& target, const QString& record, int option, std::initializer_list<Columns> fields,
    bool& readable)
{
    if (option < 0 || option >= int(fields.size()))
        return;
    const std::optional<QString> number = asNumber(record, fields.begin()[option]);
    if (!number) {
        readable = false;
        return;
    }
    target = *number + kMax;
}

Values cylindricalValues(const QString& record, bool external, const RunOutInput& in)
{
    Values v;
    if (external) {
        numberWithMax(v.runOut, record, in.angle, { { 1, 3 }, { 4, 6 } }, v.readable);
        numberWithMax(v.undercut, record, in.undercut, { { 7, 9 }, { 10, 12 } }, v.readable);
        v.grooveWidth = chosen(record, in.grooveWidth, { { 13, 15 }, { 16, 18 } });
        v.chamfer = readChamfer(record, { 19, 21 }, v.readable);
        return v;
    }
    numberWithMax(v.runOut, record, in.undercut, { { 1, 3 }, { 4, 6 } }, v.readable);
    numberWithMax(v.undercut, record, in.undercut, { { 7, 8 }, { 9, 11 } }, v.readable);
    v.grooveWidth = chosen(record, in.grooveWidth, { { 7, 8 }, { 9, 11 } });
    // The chamfer of an internal pipe thread goes by the size alone.
    v.chamfer = in.sizePosition <= 3 ? 1 : 1.6;
    return v;
}

Values conicalValues(const QString& record, bool inchInternal)
{
    Values v;
    const Columns undercut = inchInternal ? Columns { 4, 5 } : Columns { 4, 6 };
    const int width = inchInternal ? 6 : 7;
    v.runOut = field(record, { 1, 3 });
    v.undercut = field(record, undercut);
    v.grooveWidth = field(record, { width, width });
    v.chamfer = readChamfer(record, { width + 1, width + 3 }, v.readable);
    return v;
}

Values trapezoidalValues(const QString& record)
{
    Values v;
    v.grooveWidth = field(record, { 1, 3 });
    v.grooveDiameter = field(record, { 4, 11 });
    v.chamfer = readChamfer(record, { 12, 14 }, v.readable);
    return v;
}

QString recordOf(const RunOutRecord* row, bool external)
{
    if (!row)
        return QString();
    return QString::fromUtf16(external ? row->external : row->internal);
}

// The record of the cylindrical pipe thread: the first two groups by the
// size text, the others (internal side) by the list position.
QString cylindricalRecord(const RunOutInput& in, bool external)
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
    return recordOf(&kCylindricalPipeRunOuts[group], external);
}

QString conicalRecord(const RunOutInput& in, bool external)
{
    const int group = in.sizePosition <= 1 ? 0 : in.sizePosition <= 3 ? 1 : in.sizePosition <= 5 ? 2 : 3;
    const ConicalRunOutRecord& row = kConicalRunOuts[group];
    if (in.type == kRunOutConicalPipe)
        return QString::fromUtf16(external ? row.pipeExternal : row.pipeInternal);
    return QString::fromUtf16(external ? row.inchExternal : row.inchInternal);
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
        out.record = recordOf(findKeyed(kMetricRunOuts, &RunOutRecord::key, in.size), external);
        if (!out.record.isEmpty())
            v = metricValues(out.record, external, in);
        break;
    case kRunOutCylindricalPipe:
    case kRunOutConicalPipe:
    case kRunOutConicalInch:
        // Every size of the list has a record; a text of no size has none.
        if (!runOutSizes(in.type).contains(in.size))
            break;
        out.record = in.type == kRunOutCylindricalPipe ? cylindricalRecord(in, external) : conicalRecord(in, external);
        v = in.type == kRunOutCylindricalPipe
            ? cylindricalValues(out.record, external, in)
            : conicalValues(out.record, in.type == kRunOutConicalInch && !external);
        v.grooveDiameter = u"ф"_s + pipeGrooveDiameter(in, external);
        break;
    case kRunOutTrapezoidal:
        out.record = recordOf(findKeyed(kTrapezoidalGrooves, &RunOutRecord::key, in.size), external);
        if (!out.record.isEmpty())
            v = trapezoidalValues(out.record);
        break;
    default:
        break;
    }
    if (out.record.isEmpty() || !v.readable)
        return {};

    out.undercut = v.undercut;
    out.runOut = v.runOut;
    out.grooveWidth = v.grooveWidth;
    out.grooveDiameter = v.grooveDiameter;
    out.footnoteShown = out.grooveWidth.endsWith(u'*');
    out.chamfer = v.chamfer == 0 ? u"-"_s : formatNumber(v.chamfer) + u"x45°"_s;
    // A groove the standard does not give shows the same dash as its
    // diameter.
    for (const QString dash : { u" - "_s, u"- "_s, u" -  "_s }) {
        if (out.grooveWidth == dash) {
            out.grooveDiameter = dash;
            break;
        }
    }
    return out;
}
