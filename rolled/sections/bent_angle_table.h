#pragma once
// Sizes of bent steel angles, equal-leg and unequal-leg, in two steel classes.
// Each row is at once the text of the size list and the record of the size.
#include <QStringList>

enum class AngleLegs { Equal, Unequal };
enum class AngleSteel { UpTo460, Over460 };

// The rows of one kind and class, in list order.
const QStringList& bentAngleRows(AngleLegs legs, AngleSteel steel);
