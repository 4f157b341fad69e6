/*
 * Holds the general tolerance tables as constant data and finds one cell from texts.
 * computeGeneralTolerance turns the interval text into a row index within the list the table
 * number chooses: the long list for tables 1 and 2, the short list for any other number. It turns
 * the degree text into a column index the same way, then reads the cell through
 * generalToleranceValue. Both lookups use QStringList::indexOf, so a text that is not an exact
 * entry gives -1, and the range check turns that into no value and an empty outcome. Tables 3 and
 * 4 share one table of values but keep their own notes.
 */
#include "tolerances/general_tolerances.h"

#include "common/number_text.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The third field is the table number that tableRows and generalToleranceNotes switch on. The
// entries numbered 1 and 2 use the long interval set and their own tables. The other four use the
// short set and the shared kAxes table, split between notes 3 and 4.
const ToleranceKind kGeneralKinds[] = {
    { u"пересечения осей", kShortIntervalSet, 4 },
    { u"перпендикулярности", kLongIntervalSet, 1 },
    { u"радиального биения", kShortIntervalSet, 4 },
    { u"симметричности", kShortIntervalSet, 3 },
    { u"соосности", kShortIntervalSet, 4 },
    { u"торцевого биения", kLongIntervalSet, 2 },
};

// This is the column count of every table, and generalToleranceDegrees must list as many texts,
// because its positions are used as column indices.
constexpr int kDegrees = 4;
using DegreeRow = std::array<double, kDegrees>;

// General tolerances of form and position, mm. Rows: the intervals in list
// order; columns: the degrees "12", "13 - 14", "15 - 16", "17".
// Perpendicularity, long list.
const DegreeRow kPerpendicularity[16] = {
    { 0.06, 0.1, 0.16, 0.25 }, { 0.08, 0.12, 0.2, 0.3 }, { 0.1, 0.16, 0.25, 0.4 }, { 0.12, 0.2, 0.3, 0.5 },
    { 0.16, 0.25, 0.4, 0.6 }, { 0.2, 0.3, 0.5, 0.8 }, { 0.25, 0.4, 0.6, 1 }, { 0.3, 0.5, 0.8, 1.2 },
    { 0.4, 0.6, 1, 1.6 }, { 0.5, 0.8, 1.2, 2 }, { 0.6, 1, 1.6, 2.5 }, { 0.8, 1.2, 2, 3 },
    { 1, 1.6, 2.5, 4 }, { 1.2, 2, 3, 5 }, { 1.6, 2.5, 4, 6 }, { 2, 3, 5, 8 },
};
// Axial runout, long list.
const DegreeRow kAxialRunout[16] = {
    { 0.025, 0.04, 0.1, 0.16 }, { 0.03, 0.05, 0.12, 0.2 }, { 0.04, 0.06, 0.16, 0.25 }, { 0.05, 0.08, 0.2, 0.3 },
    { 0.06, 0.1, 0.25, 0.4 }, { 0.08, 0.12, 0.3, 0.5 }, { 0.1, 0.16, 0.4, 0.6 }, { 0.12, 0.2, 0.5, 0.8 },
    { 0.16, 0.25, 0.6, 1 }, { 0.2, 0.3, 0.8, 1.2 }, { 0.25, 0.4, 1, 1.6 }, { 0.3, 0.5, 1.2, 2 },
    { 0.4, 0.6, 1.6, 2.5 }, { 0.5, 0.8, 2, 3 }, { 0.6, 1, 2.5, 4 }, { 0.8, 1.2, 3, 5 },
};
// Symmetry, coaxiality, intersection of axes and radial runout, short list.
const DegreeRow kAxes[12] = {
    { 0.2, 0.3, 0.5, 0.8 }, { 0.25, 0.4, 0.6, 1 }, { 0.3, 0.5, 0.8, 1.2 }, { 0.4, 0.6, 1, 1.6 },
    { 0.5, 0.8, 1.2, 2 }, { 0.6, 1, 1.6, 2.5 }, { 0.8, 1.2, 2, 3 }, { 1, 1.6, 2.5, 4 },
    { 1.2, 2, 3, 5 }, { 1.6, 2.5, 4, 6 }, { 2, 3, 5, 8 }, { 2.5, 4, 6, 10 },
};

// Rows are indexed by position in the list that generalIntervalsOfTable gives for the same number,
// so each table's row count and its list's length go together. An unknown number gives an empty
// span, which fails every index in the range check.
std::span<const DegreeRow> tableRows(int table)
{
    switch (table) {
    case 1:
        return kPerpendicularity;
    case 2:
        return kAxialRunout;
    case 3:
    case 4:
        return kAxes;
    default:
        return {};
    }
}

const QStringList& generalIntervalsOfTable(int table)
{
    // Any number other than 1 or 2, including 0 for a kind not yet taken, gets the short list;
    // tableRows still has no rows for it, so no value results.
    return table == 1 || table == 2 ? longSizeIntervals() : shortSizeIntervals();
}

} // namespace

std::span<const ToleranceKind> generalToleranceKinds() { return kGeneralKinds; }

QStringList generalToleranceDegrees()
{
    return { u"12"_s, u"13 - 14"_s, u"15 - 16"_s, u"17"_s };
}

QString generalToleranceNotes(int table)
{
    QStringList notes;
    switch (table) {
    case 1:
        notes << u"1. За базу, к которой относится допуск перпендикулярности, принимается поверхность "
                                "(или ось поверхности), образующая большую сторону прямого угла, а при одинаковых "
                                "размерах сторон угла - поверхность, имеющую меньшую шероховатость."_s
              << u"2. Если с короткой стороной угла связано несколько координирующих размеров разной "
                                "точности, то неуказанный допуск перпендикулярности выбирается по более точному "
                                "квалитету."_s;
        break;
    case 2:
        notes << u"1. Если с данным торцом связано несколько осевых размеров разной точности, то "
                                "неуказанный допуск торцевого биения выбирается по более точному квалитету."_s
              << u"2. За базу, к которой относится неуказанный допуск торцевого биения, принимается "
                                "ось поверхности, имеющей большую длину, при одинаковых длинах - поверхности с "
                                "допуском диаметра по более точному квалитету, при одинаковых квалитетах - "
                                "поверхности с большим диаметром."_s;
        break;
    case 3:
        notes << u"1. Допуски симметричности приведены в диаметральном выражении. "_s
              << u"2. За базу, к которой относится допуск, принимается ось (плоскость симметрии) "
                                "поверхности, имеющей большую длину, при одинаковых длинах - элемента, имеющего "
                                "допуск размера по более точному квалитету, при одинаковых квалитетах - элемента "
                                "с большим размером."_s;
        break;
    case 4:
        notes << u"1. Допуски соосности и пересечения осей приведены в диаметральном выражении."_s
              << u"2. Под определяющем допуском размера понимается допуск размера рассматриваемого "
                                "или базового элемента по более грубому квалитету или классу точности."_s
              << u"3. За базу, к которой относится допуск, принимается ось поверхности, имеющей "
                                "большую длину, при одинаковых длинах - элемента, имеющего допуск размера по более "
                                "точному квалитету, при одинаковых квалитетах - элемента с большим размером."_s;
        break;
    default:
        break;
    }
    return notes.join(u"\n\r"_s);
}

std::optional<double> generalToleranceValue(int table, int interval, int degree)
{
    const std::span<const DegreeRow> rows = tableRows(table);
    // Example: table 3 with interval index 11 and degree 3 gives kAxes[11][3] = 10. Interval 12 in
    // that table, or degree 4, is out of range and gives no value.
    if (interval < 0 || interval >= int(rows.size()) || degree < 0 || degree >= kDegrees)
        return std::nullopt;
    return rows[interval][degree];
}

GeneralToleranceOutcome computeGeneralTolerance(const GeneralToleranceInput& input)
{
    // indexOf compares whole texts exactly, so a typed text with an extra space gives -1.
    const int interval = generalIntervalsOfTable(input.table).indexOf(input.interval);
    const int degree = generalToleranceDegrees().indexOf(input.degree);
    const std::optional<double> value = generalToleranceValue(input.table, interval, degree);
    if (!value)
        return {};
    // An empty value text is what marks "no cell" to the window, so a found value always produces
    // non-empty text.
    return { formatNumber(*value) };
}
