/*
 * Turns the run-out window's choices into captions and into what the window shows. Each thread
 * type has its own list of pitch or size texts. computeRunOuts maps the type and side positions to
 * enums and finds the record by size text: metric and trapezoidal rows by key, pipe sizes by group
 * index. The angle, undercut and groove positions then pick fields through chosen. The composed
 * Values become a RunOutOutcome, with the chamfer formatted and dash grooves copied to the
 * diameter. runOutLayout decides visibility from type, side and groove type alone, without reading
 * any record.
 */
#include "threads/run_outs.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "threads/run_out_tables.h"

using namespace Qt::StringLiterals;

namespace {

// A pitch is found only through an equal key text in kMetricRunOuts; a pitch with no equal key
// gives no record.
const QStringList kMetricPitches = { u"0,2"_s, u"0,25"_s, u"0,3"_s, u"0,35"_s, u"0,4"_s, u"0,45"_s, u"0,5"_s,
    u"0,6"_s, u"0,7"_s, u"0,75"_s, u"0,8"_s, u"1"_s, u"1,25"_s, u"1,5"_s, u"1,75"_s, u"2"_s, u"2,5"_s,
    u"3"_s, u"3,5"_s, u"4"_s, u"4,5"_s, u"5"_s, u"5,5"_s, u"6"_s };

// Fractional sizes carry three leading blanks; the group lists and the groove-diameter lookup
// compare these texts as they stand, blanks included.
const QStringList kCylindricalPipeSizes = { u"   1/16"_s, u"   1/8"_s, u"   1/4"_s, u"   3/8"_s, u"   1/2"_s,
    u"   5/8"_s, u"   3/4"_s, u"   7/8"_s, u"1"_s, u"1 1/8"_s, u"1 1/4"_s, u"1 3/8"_s, u"1 1/2"_s,
    u"1 3/4"_s, u"2"_s, u"2 1/4"_s, u"2 1/2"_s, u"2 3/4"_s, u"3"_s, u"3 1/4"_s, u"3 1/2"_s, u"3 3/4"_s,
    u"4"_s, u"4 1/2"_s, u"5"_s, u"5 1/2"_s, u"6"_s };

// ConicalInch offers only the first ten of these, ending at "2".
const QStringList kConicalPipeSizes = { u"   1/16"_s, u"   1/8"_s, u"   1/4"_s, u"   3/8"_s, u"   1/2"_s,
    u"   3/4"_s, u"1"_s, u"1 1/4"_s, u"1 1/2"_s, u"2"_s, u"2 1/2"_s, u"3"_s, u"3 1/2"_s, u"4"_s, u"5"_s,
    u"6"_s };

const QStringList kTrapezoidalPitches = { u"1,5"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
    u"9"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s, u"28"_s, u"32"_s,
    u"36"_s, u"40"_s, u"44"_s, u"48"_s };

const QString kMax = u" max"_s;

// These overloads let chosen() show both text fields (as written, blanks kept) and number fields
// (through formatNumber).
QString shown(const char16_t* text) { return QString::fromUtf16(text); }
QString shown(double number) { return formatNumber(number); }

// The field of the option chosen, the option's position in its list
// choosing among the fields in the list's order, with `after` after it;
// none for no choice.
template <class Field, std::size_t N>
QString chosen(const Field (&fields)[N], int option, const QString& after = QString())
{
    // A position of -1 or past the fields gives an empty string, without `after`, so no bare "
    // max" appears.
    const std::optional<Field> field = entryAt(fields, option);
    return field ? shown(*field) + after : QString();
}

// The texts composed from a record before the captions are written.
struct Values {
    QString runOut;
    QString undercut;
    QString grooveWidth;
    QString grooveDiameter;
    std::optional<double> chamfer; // none: "-"
    // Stays false until a record is found; computeRunOuts then returns an empty outcome.
    bool found = false;
};

// The grooves and chamfer of a metric record, alike on both sides.
template <class Record> void metricGrooves(Values& v, const Record& r, const RunOutInput& in)
{
    // A groove type of -1 leaves the width and chamfer unset, so the chamfer reads "-". The groove
    // diameter is set for any groove type, even none.
    const std::optional<RunOutGroove> groove = runOutGrooveAt(in.grooveType);
    if (groove == RunOutGroove::Type1)
        v.grooveWidth = chosen(r.grooveWidth, in.grooveWidth);
    else if (groove == RunOutGroove::Type2)
        v.grooveWidth = shown(r.grooveType2);
    v.grooveDiameter = shown(r.grooveDiameter);
    // The type 2 chamfer field may itself be none and then also reads "-".
    if (groove == RunOutGroove::Type2)
        v.chamfer = r.chamferType2;
    else if (groove == RunOutGroove::Type1)
        v.chamfer = r.chamferType1;
}

Values metricValues(const MetricRunOutRow& row, bool external, const RunOutInput& in)
{
    Values v;
    v.found = true;
    // Outside, the angle picks among the three run-outs and the undercut picks between normal and
    // reduced.
    if (external) {
        v.runOut = chosen(row.external.runOut, in.angle, kMax);
        v.undercut = chosen(row.external.undercut, in.undercut, kMax);
        metricGrooves(v, row.external, in);
        return v;
    }
    // Inside, the undercut chooses the run-out too.
    v.runOut = chosen(row.internal.runOut, in.undercut, kMax);
    v.undercut = chosen(row.internal.undercut, in.undercut, kMax);
    metricGrooves(v, row.internal, in);
    return v;
}

// The cylindrical pipe thread's values of the record of a group of sizes.
Values cylindricalValues(int group, bool external, const RunOutInput& in)
{
    // group comes from cylindricalGroup, 0 to 3, one per row of the four-row table.
    const CylindricalRunOutRow& row = kCylindricalPipeRunOuts[group];
    Values v;
    v.found = true;
    if (external) {
        v.runOut = chosen(row.external.runOut, in.angle, kMax);
        v.undercut = chosen(row.external.undercut, in.undercut, kMax);
        v.grooveWidth = chosen(row.external.grooveWidth, in.grooveWidth);
        v.chamfer = row.external.chamfer;
        return v;
    }
    v.runOut = chosen(row.internal.runOut, in.undercut, kMax);
    v.undercut = chosen(row.internal.undercut, in.undercut, kMax);
    v.grooveWidth = chosen(row.internal.grooveWidth, in.grooveWidth);
    // The chamfer of an internal pipe thread goes by the size alone: 1 up to
    // 3/8, the first two groups.
    v.chamfer = group < 2 ? 1 : 1.6;
    return v;
}

// A conical record has one field of each kind, so no option chooses among them; computeRunOuts
// adds the groove diameter afterwards.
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

// Trapezoidal records hold no run-out or undercut, so those captions stay empty.
Values trapezoidalValues(const TrapezoidalGroove& record)
{
    Values v;
    v.found = true;
    v.grooveWidth = shown(record.grooveWidth);
    v.grooveDiameter = shown(record.grooveDiameter);
    v.chamfer = record.chamfer;
    return v;
}

// The group of a pipe size's record (0 to 3): the first of the groups that
// holds the size's text, the last past them (a size of the type's list).
int pipeSizeGroup(const QString& size, std::initializer_list<QStringList> groups)
{
    int group = 0;
    for (const QStringList& sizes : groups) {
        if (sizes.contains(size))
            return group;
        ++group;
    }
    // With cylindricalGroup's three groups, "1" is in none of them and returns 3, the last record.
    return group;
}

// The groups of the cylindrical pipe thread's records, of the conical pipe
// and inch threads' records.
int cylindricalGroup(const QString& size)
{
    // 1/16 and 1/8 give 0, 1/4 and 3/8 give 1, 1/2 to 7/8 give 2, and "1" and above give 3.
    return pipeSizeGroup(size, { { u"   1/16"_s, u"   1/8"_s }, { u"   1/4"_s, u"   3/8"_s },
                                   { u"   1/2"_s, u"   5/8"_s, u"   3/4"_s, u"   7/8"_s } });
}
int conicalGroup(const QString& size)
{
    // The conical list has no 5/8 or 7/8, so its third group holds only 1/2 and 3/4.
    return pipeSizeGroup(size, { { u"   1/16"_s, u"   1/8"_s }, { u"   1/4"_s, u"   3/8"_s },
                                   { u"   1/2"_s, u"   3/4"_s } });
}

const ConicalRunOut& conicalRecord(RunOutType type, const QString& size, bool external)
{
    // Each of the four rows holds the pipe and inch records for both sides; type and side pick
    // one.
    const ConicalRunOutRecord& row = kConicalRunOuts[conicalGroup(size)];
    if (type == RunOutType::ConicalPipe)
        return external ? row.pipeExternal : row.pipeInternal;
    return external ? row.inchExternal : row.inchInternal;
}

// The groove diameter of a pipe thread's size; none of the metric and
// trapezoidal threads, whose records hold their own.
QString pipeGrooveDiameter(RunOutType type, const QString& size, bool external)
{
    // A size missing from kPipeGrooveDiameters gives an empty text, so the caption reads "ф"
    // alone.
    const GrooveDiameterRow* row = findKeyed(kPipeGrooveDiameters, &GrooveDiameterRow::size, size);
    if (!row)
        return QString();
    switch (type) {
    case RunOutType::CylindricalPipe:
        return QString::fromUtf16(external ? row->cylindricalExternal : row->cylindricalInternal);
    case RunOutType::ConicalPipe:
        return QString::fromUtf16(external ? row->conicalExternal : row->conicalInternal);
    case RunOutType::ConicalInch:
        return QString::fromUtf16(external ? row->inchExternal : row->inchInternal);
    case RunOutType::Metric:
    case RunOutType::Trapezoidal:
        break;
    }
    return QString();
}

} // namespace

const QStringList& runOutTypes()
{
    // Positions in this list are read back through runOutTypeAt, so its order must match kTypes
    // there.
    static const QStringList types = { u"Метрическая"_s, u"Трубная цилиндрическая"_s, u"Трубная коническая"_s,
        u"Коническая дюймовая"_s, u"Трапецеидальная"_s };
    return types;
}

const QStringList& runOutSides()
{
    static const QStringList sides = { u"наружная"_s, u"внутренняя"_s };
    return sides;
}

std::optional<RunOutType> runOutTypeAt(int place)
{
    constexpr RunOutType kTypes[] = { RunOutType::Metric, RunOutType::CylindricalPipe, RunOutType::ConicalPipe,
        RunOutType::ConicalInch, RunOutType::Trapezoidal };
    return entryAt(kTypes, place);
}

std::optional<RunOutSide> runOutSideAt(int place)
{
    constexpr RunOutSide kSides[] = { RunOutSide::External, RunOutSide::Internal };
    return entryAt(kSides, place);
}

std::optional<RunOutGroove> runOutGrooveAt(int place)
{
    constexpr RunOutGroove kGrooves[] = { RunOutGroove::Type1, RunOutGroove::Type2 };
    return entryAt(kGrooves, place);
}

QStringList runOutSizes(int type)
{
    // Takes a position, not the enum, so an unchosen type (-1) gives an empty list.
    const std::optional<RunOutType> chosenType = runOutTypeAt(type);
    if (!chosenType)
        return {};
    switch (*chosenType) {
    case RunOutType::Metric:
        return kMetricPitches;
    case RunOutType::CylindricalPipe:
        return kCylindricalPipeSizes;
    case RunOutType::ConicalPipe:
        return kConicalPipeSizes;
    case RunOutType::ConicalInch:
        return kConicalPipeSizes.mid(0, 10);
    case RunOutType::Trapezoidal:
        return kTrapezoidalPitches;
    }
    return {};
}

QString runOutSizeCaption(int type)
{
    const std::optional<RunOutType> chosenType = runOutTypeAt(type);
    // An unchosen type falls to "Обозначение", since none equals neither of the pitched types.
    return chosenType == RunOutType::Metric || chosenType == RunOutType::Trapezoidal ? u"Шаг резьбы"_s
                                                                                     : u"Обозначение"_s;
}

RunOutLayout runOutLayout(int typePlace, int sidePlace, int groovePlace)
{
    // For example, metric, external and groove type 2 give run-out sketch 0, groove sketch 1, the
    // width hidden, angles 20°, 30°, 45° and the angle list shown.
    const std::optional<RunOutType> type = runOutTypeAt(typePlace);
    const std::optional<RunOutSide> side = runOutSideAt(sidePlace);
    const std::optional<RunOutGroove> groove = runOutGrooveAt(groovePlace);
    RunOutLayout l;
    const bool external = side == RunOutSide::External;
    const bool metricOrCylindrical = type == RunOutType::Metric || type == RunOutType::CylindricalPipe;
    const bool conical = type == RunOutType::ConicalPipe || type == RunOutType::ConicalInch;
    // Trapezoidal or no type sets no run-out sketch, so the previous one stays; trapezoidal also
    // hides the frame.
    if (metricOrCylindrical)
        l.runOutSketch = external ? 0 : 2;
    else if (conical)
        l.runOutSketch = external ? 1 : 3;
    l.runOutFrameShown = type != RunOutType::Trapezoidal;

    // Metric with no groove type chosen leaves the groove sketch unset.
    if (type == RunOutType::Metric) {
        if (groove == RunOutGroove::Type1)
            l.grooveSketch = external ? 0 : 3;
        else if (groove == RunOutGroove::Type2)
            l.grooveSketch = external ? 1 : 4;
    } else if (type == RunOutType::CylindricalPipe || type == RunOutType::Trapezoidal) {
        l.grooveSketch = external ? 0 : 3;
    } else if (conical) {
        l.grooveSketch = external ? 2 : 5;
    }

    l.grooveTypeShown = type == RunOutType::Metric;
    l.grooveCaptionShown = metricOrCylindrical;
    // Metric with no groove type (-1) still shows the width, since none differs from Type2.
    l.grooveWidthShown
        = type == RunOutType::CylindricalPipe || (type == RunOutType::Metric && groove != RunOutGroove::Type2);

    // Conical, trapezoidal and unchosen types get only 20°.
    l.angles = { u"20°"_s };
    if (type == RunOutType::Metric)
        l.angles << u"30°"_s << u"45°"_s;
    else if (type == RunOutType::CylindricalPipe)
        l.angles << u"30°"_s;
    l.angleCaption = metricOrCylindrical ? u"Угол заборной\nчасти инструмента"_s
                                         : u"Угол заборной\nчасти инструмента 20° (не более)"_s;
    // Comparing with Internal lets an unchosen side (-1) keep the list shown.
    l.angleListShown = metricOrCylindrical && side != RunOutSide::Internal;
    l.angleCaptionShown = type != RunOutType::Trapezoidal && side != RunOutSide::Internal;
    l.undercutShown = metricOrCylindrical;
    return l;
}

RunOutOutcome computeRunOuts(const RunOutInput& in)
{
    const std::optional<RunOutType> type = runOutTypeAt(in.type);
    const std::optional<RunOutSide> side = runOutSideAt(in.side);
    // With the type or side unchosen, the default outcome has every caption empty and found false.
    if (!type || !side)
        return {};
    const bool external = side == RunOutSide::External;
    Values v;
    switch (*type) {
    case RunOutType::Metric:
        if (const MetricRunOutRow* row = findKeyed(kMetricRunOuts, &MetricRunOutRow::key, in.size))
            v = metricValues(*row, external, in);
        break;
    case RunOutType::CylindricalPipe:
    case RunOutType::ConicalPipe:
    case RunOutType::ConicalInch:
        // Every size of the list has a record; a text of no size has none.
        if (!runOutSizes(in.type).contains(in.size))
            break;
        // Cylindrical records are picked by group and then by the options; conical records by
        // group, type and side, with no options.
        v = type == RunOutType::CylindricalPipe ? cylindricalValues(cylindricalGroup(in.size), external, in)
                                                : conicalValues(conicalRecord(*type, in.size, external));
        v.grooveDiameter = u"ф"_s + pipeGrooveDiameter(*type, in.size, external);
        break;
    case RunOutType::Trapezoidal:
        if (const TrapezoidalGrooveRow* row = findKeyed(kTrapezoidalGrooves, &TrapezoidalGrooveRow::key, in.size))
            v = trapezoidalValues(external ? row->external : row->internal);
        break;
    }
    if (!v.found)
        return {};

    RunOutOutcome out;
    out.found = true;
    out.undercut = v.undercut;
    out.runOut = v.runOut;
    out.grooveWidth = v.grooveWidth;
    out.grooveDiameter = v.grooveDiameter;
    // Only a table width text ending in '*' shows the footnote.
    out.footnoteShown = out.grooveWidth.endsWith(u'*');
    // A chamfer of 1 reads "1x45°"; none, from the record or from no groove type, reads "-".
    out.chamfer = v.chamfer ? formatNumber(*v.chamfer) + u"x45°"_s : u"-"_s;
    // A groove the standard does not give shows the same dash as its
    // diameter.
    for (const QString& dash : { u" - "_s, u"- "_s, u" -  "_s }) {
        // Only these three dash spellings count, compared exactly with their blanks.
        if (out.grooveWidth == dash) {
            out.grooveDiameter = dash;
            break;
        }
    }
    return out;
}
