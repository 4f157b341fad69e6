/*
 * Turns a blank kind and a diameter item into its wall items, and builds a batch's outcome by
 * handing the sizes, amount, count and mode to steelPipeOutcome with a designation made here.
 */
#include "rolled/pipes/pipe_blanks.h"

#include "common/number_text.h"
#include "rolled/pipes/welded_range_pair.h"

using namespace Qt::StringLiterals;

QStringList blankWallItems(BlankKind kind, const QString& diameterItem)
{
    const auto diameter = parseTableNumber(diameterItem);
    if (!diameter)
        return {};
    const auto range = blankWallRange(kind, *diameter);
    return range ? wallsWithin(blankWallSeries(kind), *range) : QStringList();
}

PipeBlanksOutcome computePipeBlanks(const PipeBlanksInput& input)
{
    // An empty grade skips the designation but not the computation, so the mass or length is still
    // produced.
    QString designation = input.grade.isEmpty() ? QString() : blankDesignation(input.diameter, input.wall, input.grade);
    return steelPipeOutcome(std::move(designation), input.diameter, input.wall,
        input.amount, input.count, input.mode);
}

QString blankDesignation(const QString& diameterItem, const QString& wallItem, const QString& grade)
{
    const auto wall = parseTableNumber(wallItem);
    // A wall item that does not parse gives an empty designation rather than one with a missing
    // size.
    if (!wall)
        return {};
    return u"Труба "_s + diameterItem + u" x "_s + formatNumber(*wall) + u" - "_s
        + grade + u" ГОСТ 23270-89"_s;
}
