/*
 * Keeps the two interval lists as function-local statics, built on the first call and then
 * returned by reference, and picks one of them from a kind's interval set. It also looks up a
 * tolerance kind in the caller's array by its exact name, or lists the names of all kinds in array
 * order.
 */
#include "tolerances/size_intervals.h"

using namespace Qt::StringLiterals;

const QStringList& shortSizeIntervals()
{
    // The list is built once and kept for the rest of the run, so every caller shares the same
    // QStringList instance.
    static const QStringList list {
        u"до 3"_s,
        u"свыше 3 до 10"_s,
        u"свыше 10 до 18"_s,
        u"свыше 18 до 30"_s,
        u"свыше 30 до 50"_s,
        u"свыше 50 до 120"_s,
        u"свыше 120 до 250"_s,
        u"свыше 250 до 400"_s,
        u"свыше 400 до 630"_s,
        u"свыше 630 до 1000"_s,
        u"свыше 1000 до 1600"_s,
        u"свыше 1600 до 2500"_s,
    };
    return list;
}

const QStringList& longSizeIntervals()
{
    static const QStringList list {
        u"до 10"_s,
        u"свыше 10 до 16"_s,
        u"свыше 16 до 25"_s,
        u"свыше 25 до 40"_s,
        u"свыше 40 до 63"_s,
        u"свыше 63 до 100"_s,
        u"свыше 100 до 160"_s,
        u"свыше 160 до 250"_s,
        u"свыше 250 до 400"_s,
        u"свыше 400 до 630"_s,
        u"свыше 630 до 1000"_s,
        u"свыше 1000 до 1600"_s,
        u"свыше 1600 до 2500"_s,
        u"свыше 2500 до 4000"_s,
        u"свыше 4000 до 6300"_s,
        u"свыше 6300 до 10000"_s,
    };
    return list;
}

const QStringList& sizeIntervalsOf(int intervalSet)
{
    return intervalSet == kLongIntervalSet ? longSizeIntervals() : shortSizeIntervals();
}

std::optional<ToleranceKind> kindNamed(std::span<const ToleranceKind> kinds, const QString& text)
{
    for (const ToleranceKind& kind : kinds) {
        // The first kind whose name matches wins, so a later kind with the same name is never
        // returned. The compare is exact: a text with a trailing blank finds nothing.
        if (text == QStringView(kind.name))
            return kind;
    }
    return std::nullopt;
}

QStringList kindNames(std::span<const ToleranceKind> kinds)
{
    QStringList names;
    for (const ToleranceKind& kind : kinds)
        names << QString::fromUtf16(kind.name);
    return names;
}
