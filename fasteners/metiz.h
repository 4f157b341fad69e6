#pragma once
// The tables shared by the fastener windows (namespace Fasteners). The length
// calculators pass a length or a nominal diameter (and the standard's text as
// their lists hold it) and get a number back, or no value where the table has
// none; the studs' lengths come from the stud length series, and the screws,
// studs and nuts compare sizes within kResidue. Nothing is kept between calls.
#include "common/rounding.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace Fasteners {

// Lengths, diameters and sums that differ by less than this are equal: a sum
// such as 80.6 + 9.4 finds the series value 90, and 0.4 * 3 finds the
// diameter 1.2.
inline constexpr double kResidue = kTableResidue;

// The stud length series (10 to 500 mm), ascending.
std::span<const int> studLengthSeries();

// The smallest length of the stud or the bolt series (3 to 300 mm) that is
// not below the given length; no value for a length of 0 or less or beyond
// the series' last length.
std::optional<int> roundUpStudLength(double length);
std::optional<int> roundUpBoltLength(double length);

// Height of a nut and thickness of a washer by the standard's text ("5915-70",
// "6402-70": exactly as the windows list it, no "ГОСТ", no blanks) and the
// nominal diameter; no value for any other text or an untabulated diameter.
std::optional<double> nutHeight(const QString& standard, double d);
std::optional<double> washerThickness(const QString& standard, double d);

// The nut standards a length calculator's nut list offers for a diameter,
// in list order, and the kind of nut a standard stands for (the list's
// tooltip; empty for a text that is no standard).
QStringList nutStandardsFor(double d);
QString nutKind(const QString& standard);

// The washer standards of the length calculators' washer lists, in list
// order, and the kind of washer each stands for (the tooltip).
const QStringList& washerStandards();
QString washerKind(const QString& standard);

} // namespace Fasteners
