/*
 * Turns the thread-exit choices into caption texts. The list functions give the entries the window
 * shows, and the At functions turn a list position back into a side or groove, with none outside
 * the entries. computeThreadExit looks up the row for the pitch text in the external or internal
 * table. It then picks each field by the position chosen in its list and formats it as a number
 * with its suffix. Any choice it cannot resolve leaves that caption empty.
 */
#include "fasteners/thread_exit/thread_exit.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "fasteners/thread_exit/thread_exit_tables.h"

#include <iterator>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A field as number text, with the text after it; empty for no field.
QString shown(const char16_t* field, const QString& after)
{
    // A field that parseTableNumber rejects gives an empty caption, so the suffix never appears
    // without a number.
    const std::optional<double> value = parseTableNumber(QString::fromUtf16(field));
    return value ? formatNumber(*value) + after : QString();
}

// The field of the option chosen, shown; empty for no choice.
QString option(int chosen, std::initializer_list<const char16_t*> fields, const QString& after)
{
    // Position -1, meaning no choice, and any position past the fields offered both give an empty
    // caption.
    if (chosen < 0 || chosen >= int(fields.size()))
        return QString();
    return shown(fields.begin()[chosen], after);
}

const QString kMax = u" max"_s;
const QString kMin = u" min"_s;

} // namespace

QStringList threadExitPitches()
{
    // The pitches come from the external table only. The internal table is searched with the same
    // text, and a pitch it lacks leaves every internal caption empty.
    return keysOf(kExternalExits, &ExternalExitRow::pitch);
}

const QStringList& threadExitSides()
{
    static const QStringList sides = { u"наружная"_s, u"внутренняя"_s };
    return sides;
}

std::optional<ThreadExitSide> threadExitSideAt(int place)
{
    constexpr ThreadExitSide kSides[] = { ThreadExitSide::External, ThreadExitSide::Internal };
    return entryAt(kSides, place);
}

std::optional<ThreadExitGroove> threadExitGrooveAt(int place)
{
    constexpr ThreadExitGroove kGrooves[] = { ThreadExitGroove::Normal, ThreadExitGroove::Narrow };
    return entryAt(kGrooves, place);
}

QStringList threadExitRunOuts(int side)
{
    // Any position that is not the external side, -1 included, gets the three internal lengths.
    if (threadExitSideAt(side) == ThreadExitSide::External)
        return { u"нормальный"_s, u"короткий"_s };
    return { u"нормальный"_s, u"короткий"_s, u"длинный"_s };
}

const QStringList& threadExitUndercuts()
{
    static const QStringList lengths = { u"нормальный"_s, u"короткий"_s, u"длинный"_s };
    return lengths;
}

const QStringList& threadExitGrooves()
{
    static const QStringList grooves = { u"нормальная"_s, u"узкая"_s };
    return grooves;
}

ThreadExitOutcome computeThreadExit(const ThreadExitInput& in)
{
    ThreadExitOutcome out;
    const std::optional<ThreadExitSide> side = threadExitSideAt(in.side);
    if (side == ThreadExitSide::External) {
        const ExternalExitRow* row = findKeyed(kExternalExits, &ExternalExitRow::pitch, in.pitch);
        // The pitch text itself is parsed as well, because the external undercut is a multiple of
        // the pitch rather than a table field.
        const std::optional<double> pitch = parseNumber(in.pitch, u',');
        if (!row || !pitch)
            return out;
        const double P = *pitch;
        out.runOut = option(in.runOut, { row->runOutNormal, row->runOutShort }, kMax);
        // By undercut position: normal is 3·P, short 2·P and long 4·P. For pitch "1,5" and the
        // first position this gives the value 4.5 with " max".
        const double undercuts[] = { 3 * P, P + P, 4 * P };
        if (in.undercut >= 0 && in.undercut < int(std::size(undercuts)))
            out.undercut = formatNumber(undercuts[in.undercut]) + kMax;
        out.grooveDiameter = u"d - "_s + shown(row->grooveDepth, QString());
        out.widthMin = shown(row->widthMin, kMin);
        out.widthMax = shown(row->widthMax, kMax);
        out.radius = u"R"_s + shown(row->radius, QString());
        return out;
    }
    if (side != ThreadExitSide::Internal)
        return out;
    const InternalExitRow* row = findKeyed(kInternalExits, &InternalExitRow::pitch, in.pitch);
    if (!row)
        return out;
    out.runOut = option(in.runOut, { row->runOutNormal, row->runOutShort, row->runOutLong }, kMax);
    out.undercut = option(in.undercut, { row->undercutNormal, row->undercutShort, row->undercutLong }, kMin);
    // Only the internal side reads the groove choice; the window hides the groove list for the
    // external side.
    out.widthMin = option(in.groove, { row->widthMinNormal, row->widthMinNarrow }, kMin);
    out.widthMax = option(in.groove, { row->widthMaxNormal, row->widthMaxNarrow }, kMax);
    // A maximum the standard's row does not give soundly is shown as
    // unknown.
    if (threadExitGrooveAt(in.groove) == ThreadExitGroove::Narrow && QStringView(row->widthMaxNarrow).isEmpty())
        out.widthMax = u"-"_s;
    out.grooveDiameter = u"d + "_s + shown(row->grooveRise, QString());
    out.radius = u"R"_s + shown(row->radius, QString());
    return out;
}
