/*
 * Holds the hexagon-head bolt standards, the thread series and the length range for each diameter,
 * and answers lookups on them by key. A standard's threads are the series from its first thread
 * on, and ranges are found by diameter within the fasteners' residue.
 */
#include "fasteners/length/bolt_length_table.h"

#include "common/keyed_rows.h"
#include "fasteners/metiz.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Hexagon-head bolts: the standard's key, the kind of bolt, and the first
// thread the standard offers.
struct BoltStandard {
    const char16_t* standard;
    const char16_t* kind;
    // Matched by text against kBoltThreads to find where the standard's threads begin.
    const char16_t* firstThread;
};
const BoltStandard kStandards[] = {
    {u"7795-70", u"Болты с шестигранной уменьшенной головкой и направляющим подголовком (нормальной точности)", u"М6"},
    {u"7796-70", u"Болты с шестигранной уменьшенной головкой (нормальной точности)", u"М8"},
    {u"7798-70", u"Болты с шестигранной головкой (нормальной точности)", u"М6"},
    {u"7805-70", u"Болты с шестигранной головкой (повышенной точности)", u"М2"},
    {u"7808-70", u"Болты с шестигранной уменьшенной головкой (повышенной точности)", u"М8"},
    {u"7811-70", u"Болты с шестигранной уменьшенной головкой и направляющим подголовком (повышенной точности)", u"М6"},
    {u"15589-70", u"Болты с шестигранной головкой грубой точности)", u"М20"},
    {u"15590-70", u"Болты с шестигранной уменьшенной головкой и направляющим подголовком грубой точности)", u"М20"},
    {u"15591-70", u"Болты с шестигранной уменьшенной головкой грубой точности)", u"М20"},
};

// clang-format off
const QStringList kBoltThreads = {
    u"М2"_s,  u"М2,5"_s, u"М3"_s,  u"М4"_s,  u"М5"_s,  u"М6"_s,  u"М8"_s,  u"М10"_s, u"М12"_s, u"М14"_s,
    u"М16"_s, u"М18"_s,  u"М20"_s, u"М22"_s, u"М24"_s, u"М27"_s, u"М30"_s, u"М36"_s, u"М42"_s, u"М48"_s,
};
// clang-format on

// Shortest and longest bolt by nominal diameter d, mm.
struct RangeRow {
    double d;
    LengthRange range;
};
// clang-format off
constexpr RangeRow kRanges[] = {
    {2,   {3, 18}},   {2.5, {3, 25}},   {3,  {4, 30}},   {4,  {6, 60}},   {5,  {6, 80}},
    {6,   {8, 90}},   {8,   {8, 100}},  {10, {10, 200}}, {12, {14, 260}}, {14, {16, 300}},
    {16,  {18, 300}}, {18,  {20, 300}}, {20, {25, 300}}, {22, {30, 300}}, {24, {32, 300}},
    {27,  {35, 300}}, {30,  {40, 300}}, {36, {50, 300}}, {42, {55, 300}}, {48, {65, 300}},
};
// clang-format on

} // namespace

const QStringList& boltStandards()
{
    // Built once, on the first call.
    static const QStringList list = keysOf(kStandards, &BoltStandard::standard);
    return list;
}

QString boltKind(const QString& standard)
{
    return textOfKey(kStandards, &BoltStandard::standard, standard, &BoltStandard::kind);
}

QString boltDefaultStandard()
{
    // One of the keys of kStandards, so boltKind and boltThreads find it.
    return u"7798-70"_s;
}

QStringList boltThreads(const QString& standard)
{
    const BoltStandard* found = findKeyed(kStandards, &BoltStandard::standard, standard);
    // An unknown standard offers no threads, so computeBoltLength reports UnknownThread for it.
    if (!found)
        return {};
    // For 7796-70, whose first thread is М8, the list runs from М8 to М48, 14 threads of the 20.
    return kBoltThreads.mid(kBoltThreads.indexOf(QString::fromUtf16(found->firstThread)));
}

QStringList boltNuts(const QString& thread)
{
    const std::optional<double> d = threadDiameter(thread);
    // A thread with no known diameter has no nuts.
    return d ? Fasteners::nutStandardsFor(*d) : QStringList();
}

std::optional<LengthRange> boltLengthRange(double d)
{
    for (const RangeRow& row : kRanges) {
        // Compared within Fasteners::kResidue rather than exactly, so a computed 2.5 still finds
        // its row.
        if (std::fabs(row.d - d) <= Fasteners::kResidue)
            return row.range;
    }
    // A diameter outside the table has no range.
    return std::nullopt;
}
