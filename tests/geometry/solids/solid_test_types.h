#pragma once
// Table-row types the solid tests share (declared once for the test program
// that compiles them together).
#include "common/angle_text.h"
#include "geometry/solids/solid.h"

#include <QMap>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(AngleUnit)
Q_DECLARE_METATYPE(Solid)

// Expected texts by row number.
using RowTexts = QMap<int, QString>;
Q_DECLARE_METATYPE(RowTexts)
