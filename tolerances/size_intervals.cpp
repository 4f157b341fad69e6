#include "tolerances/size_intervals.h"

const QStringList& shortSizeIntervals()
{
    static const QStringList list {
        QStringLiteral("до 3"),
        QStringLiteral("свыше 3 до 10"),
        QStringLiteral("свыше 10 до 18"),
        QStringLiteral("свыше 18 до 30"),
        QStringLiteral("свыше 30 до 50"),
        QStringLiteral("свыше 50 до 120"),
        QStringLiteral("свыше 120 до 250"),
        QStringLiteral("свыше 250 до 400"),
        QStringLiteral("свыше 400 до 630"),
        QStringLiteral("свыше 630 до 1000"),
        QStringLiteral("свыше 1000 до 1600"),
        QStringLiteral("свыше 1600 до 2500"),
    };
    return list;
}

const QStringList& longSizeIntervals()
{
    static const QStringList list {
        QStringLiteral("до 10"),
        QStringLiteral("свыше 10 до 16"),
        QStringLiteral("свыше 16 до 25"),
        QStringLiteral("свыше 25 до 40"),
        QStringLiteral("свыше 40 до 63"),
        QStringLiteral("свыше 63 до 100"),
        QStringLiteral("свыше 100 до 160"),
        QStringLiteral("свыше 160 до 250"),
        QStringLiteral("свыше 250 до 400"),
        QStringLiteral("свыше 400 до 630"),
        QStringLiteral("свыше 630 до 1000"),
        QStringLiteral("свыше 1000 до 1600"),
        QStringLiteral("свыше 1600 до 2500"),
        QStringLiteral("свыше 2500 до 4000"),
        QStringLiteral("свыше 4000 до 6300"),
        QStringLiteral("свыше 6300 до 10000"),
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
