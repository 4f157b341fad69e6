#pragma once
// The keys a box for a decimal number lets through.
#include <QString>

using namespace Qt::StringLiterals;

inline const QString kNumberKeys = u"0123456789.,"_s;
