#pragma once
// Rivets: solid, semi-tubular and tubular. Each window chooses a head type,
// a diameter and a length from lists that follow the head type's table, a
// material group by its code and a count; its computation cuts the table rows
// of the choice into the drawing's labels, writes the designation and weighs
// the count of rivets in the group's density. What the three kinds share
// lives here: the material groups, the length lists, the mass of 1000
// pieces between a row's shortest and longest length, and the rounding of
// the mass by its size. The kinds themselves are fasteners/rivets/rivets_solid.h,
// fasteners/rivets/rivets_semi_tubular.h and fasteners/rivets/rivets_tubular.h.
#include "common/keyed_rows.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <span>

// A material group of a rivet standard: its code, the grade and kind texts
// shown under "Марка" and "Вид", the density in g/cm3 and, where the wall
// lists depend on it, the kind of material.
struct RivetGroup {
    const char16_t* code;
    const char16_t* grade;
    const char16_t* kind;
    double density;
    const char16_t* material = u"";
};

// The codes in list order.
QStringList rivetGroupCodes(std::span<const RivetGroup> groups);
// The group of a code (exact text); none for any other text.
const RivetGroup* findRivetGroup(std::span<const RivetGroup> groups, const QString& code);

// The members of a length series in [lmin, lmax], both ends included, in
// increasing order, as list texts ("2", "45", "2,5").
QStringList rivetLengths(std::span<const double> series, double lmin, double lmax);

// The range and masses of a head type's diameter: 1000 steel rivets weigh
// m1 kg at the shortest length and m2 kg at the longest.
struct RivetMassRow {
    double lmin = 0;
    double lmax = 0;
    double m1 = 0;
    double m2 = 0;
};

// The row of a diameter's list text (exact text) among rows keyed by their
// member `diameter`, and those keys in row order.
template <class Row> const Row* findRivetRow(std::span<const Row> rows, const QString& diameter)
{
    for (const Row& row : rows) {
        if (diameter == QStringView(row.diameter))
            return &row;
    }
    return nullptr;
}

template <class Row> QStringList rivetDiameters(std::span<const Row> rows)
{
    QStringList diameters;
    for (const Row& row : rows)
        diameters << QString::fromUtf16(row.diameter);
    return diameters;
}

// The head type of the option at the place (0 for the first) among a kind's
// head types in the order of their options; none outside them.
template <class Head, std::size_t n> std::optional<Head> rivetHeadTypeAt(const Head (&heads)[n], int place)
{
    return entryAt(heads, place);
}

// A head type's standard: its number (10299 for ГОСТ 10299-80) and its rows.
template <class Head, class Row> struct RivetStandard {
    Head head;
    int number;
    std::span<const Row> rows;
};

// The standard of a head type among the standards of every head type of a
// kind of rivet.
template <class Standards, class Head> const auto& findRivetStandard(const Standards& standards, Head head)
{
    return *std::ranges::find(standards, head, &std::ranges::range_value_t<Standards>::head);
}

// The mass of 1000 steel rivets of the length, on the straight line through
// the row's two masses (the slope formed first).
double rivetMass1000(const RivetMassRow& row, double length);

// The mass of `count` rivets of a material whose 1000 steel pieces (density
// 7.85) weigh mass1000 kg.
double rivetMassOfCount(double mass1000, double count, double density);

// A count as typed: digits (a pasted text may be anything else: no count).
std::optional<double> rivetCount(const QString& text);

// The mass text: rounded by its size (5 decimals below 0.001, 4 below 0.01,
// 3 below 1, 2 below 10, 1 below 100, whole from 100 up; a band holds its
// lower bound) and written in plain decimals. None for a value that cannot
// be shown so (not finite, negative, 1e15 and more).
std::optional<QString> rivetMassText(double kg);

// A rivet's list text read as a number ("1,0" is 1, "2,5" is 2.5).
std::optional<double> rivetListNumber(const QString& text);
