#pragma once
// A run of the solids window's computation as its controls would give it:
// degrees, the default material.
#include "geometry/solids/solids.h"

#include <QStringList>

inline SolidsInput solidInput(int number, int variant, const QStringList& given, const QString& decimals,
    const QString& choice = QString(), const QString& faces = QString())
{
    SolidsInput in;
    in.solidNo = number;
    in.variant = variant;
    for (int i = 0; i < given.size() && i < kSolidInputs; ++i)
        in.given[i] = given[i];
    in.decimalsText = decimals;
    in.angleUnit = AngleUnit::Degrees;
    in.material = QStringLiteral("Сталь конструкционная");
    in.choiceText = choice;
    in.facesText = faces;
    return in;
}
