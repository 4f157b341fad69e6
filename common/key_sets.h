#pragma once
// The sets of typed characters a field's key filter lets through
// (installKeyFilter and setAllowedKeys in common/ui/key_filter_ui.h, screenedKey in
// common/input_helpers.h). A field that takes no typed character at all (a
// result box) gets an empty set, QString().
#include <QString>

// A whole number: a count of pieces, of links, of elements.
inline const QString kDigitKeys = QString::fromUtf16(u"0123456789");
// A decimal number typed with either separator: a length, a mass, a density.
inline const QString kNumberKeys = QString::fromUtf16(u"0123456789.,");
// A decimal number that may be negative: the cut cylinder's angle.
inline const QString kSignedNumberKeys = QString::fromUtf16(u"-0123456789.,");
