#pragma once
// Table-row types the rivet tests share (declared once for the test program
// that compiles them together).
#include "fasteners/rivets/rivets_types.h"

#include <QMetaType>

Q_DECLARE_METATYPE(SolidRivetHeadType)
Q_DECLARE_METATYPE(SemiTubularRivetHeadType)
Q_DECLARE_METATYPE(SemiTubularRivetExecution)
Q_DECLARE_METATYPE(TubularRivetHeadType)
Q_DECLARE_METATYPE(TubularRivetExecution)
