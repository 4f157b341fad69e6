#pragma once
// Table-row types the solid tests share (declared once for the test program
// that compiles them together).
#include "common/angle_text.h"
#include "geometry/solids/solid.h"
#include "geometry/solids/solids.h"

#include <QMap>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(AngleUnit)
Q_DECLARE_METATYPE(Solid)
Q_DECLARE_METATYPE(SolidsInput)

// Expected texts by row number.
using RowTexts = QMap<int, QString>;
Q_DECLARE_METATYPE(RowTexts)
