#pragma once
// The search the engine sweeps over every figure and every solid start from:
// values that make a variant compute, found without a table of them.
#include <QStringList>

#include <utility>

#include <optional>
#include <vector>

namespace computing_values {

// The first choice of values from a small pool of lengths and angles, one
// for each of `places` inputs, with which `computes` says the run computes;
// none when no choice does. The first input changes fastest.
template <class Computes> std::optional<QStringList> firstComputing(qsizetype places, Computes computes)
{
    using namespace Qt::StringLiterals;
    static const QStringList pool { u"10"_s, u"6"_s, u"3"_s, u"45"_s, u"30"_s, u"2"_s, u"60"_s, u"8"_s, u"1"_s, u"20"_s,
        u"80"_s, u"100"_s, u"0,5"_s, u"300"_s };
    std::vector<qsizetype> pick(static_cast<std::size_t>(places), 0);
    for (;;) {
        QStringList values;
        for (qsizetype choice : pick)
            values << pool[choice];
        if (computes(values))
            return values;
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == pool.size())
            pick[i++] = 0;
        if (i == pick.size())
            return std::nullopt;
    }
}

// Values near a computing choice that a limit of the solver may refuse: one
// value made much smaller, or much larger, then moved on through every other
// place in turn; and the computing values in reverse order.
inline QList<QStringList> limitTries(const QStringList& computing)
{
    using namespace Qt::StringLiterals;
    QList<QStringList> tries;
    for (qsizetype place = 0; place < computing.size(); ++place) {
        for (const QString& text : { u"0,001"_s, u"1000000"_s }) {
            tries << computing;
            tries.back()[place] = text;
            for (qsizetype other = 0; other < computing.size(); ++other) {
                if (other == place)
                    continue;
                QStringList moved = tries.back();
                std::swap(moved[place], moved[other]);
                tries << moved;
            }
        }
    }
    tries << QStringList(computing.rbegin(), computing.rend());
    return tries;
}

} // namespace computing_values
