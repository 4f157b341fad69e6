#pragma once
// Texts written with CR LF, LF CR or a lone CR between lines (message and
// caption texts) show each of these as one line break.
#include <QString>

QString normalizeLineBreaks(QString text);
