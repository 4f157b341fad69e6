/*
 * Cuts 1-based inclusive column ranges out of fixed-width rows and reads the number in such a
 * range with its blanks removed.
 */
#include "common/fixed_row.h"

#include "common/number_text.h"

QString cutColumns(const QString& row, int first, int last)
{
    if (first < 1 || last < first || first > row.size())
        return QString();
    return row.mid(first - 1, last - first + 1);
}

std::optional<double> readColumns(const QString& row, int first, int last)
{
    QString field = cutColumns(row, first, last);
    field.remove(u' ');
    if (field.isEmpty())
        return std::nullopt;
    return parseTableNumber(field);
}
