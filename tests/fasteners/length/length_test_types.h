#pragma once
// Table-row types the length tests share (declared once for the test
// program that compiles them together).
#include "fasteners/length/fastener_length.h"

#include <QMetaType>

Q_DECLARE_METATYPE(LengthFailure)
