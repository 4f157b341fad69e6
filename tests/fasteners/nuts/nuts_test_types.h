#pragma once
// Table-row types the nut tests share (declared once for the test program
// that compiles them together).
#include "fasteners/nuts/nut_compute.h"

#include <QMetaType>

Q_DECLARE_METATYPE(NutsInput)
Q_DECLARE_METATYPE(NutGroup)
Q_DECLARE_METATYPE(NutsFailure)
