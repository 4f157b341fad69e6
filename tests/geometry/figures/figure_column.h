#pragma once
// A figure as a column of a test table, named as the program names it.
#include "geometry/figures/figure.h"

#include <QMetaType>

Q_DECLARE_METATYPE(Figure)
