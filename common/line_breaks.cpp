/*
 * Turns every CR LF, LF CR and lone CR into one LF, pairs first.
 */
#include "common/line_breaks.h"

using namespace Qt::StringLiterals;

QString normalizeLineBreaks(QString text)
{
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u"\n\r"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}
