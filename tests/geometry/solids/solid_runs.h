#pragma once
// A run of the solids window's computation as the window makes it, for the
// engine tests of the solids: the solid, its variant, the texts typed and
// the extra choice, with 3 decimals, angles in degrees and steel.
#include "geometry/solids/solids.h"

#include <QStringList>

inline SolidsOutcome runSolid(int solid, int variant, const QStringList& given, const QString& choice = QString())
{
    SolidsInput in;
    in.solidNo = solid;
    in.variant = variant;
    in.choiceText = choice;
    for (int i = 0; i < given.size() && i < kSolidInputs; ++i)
        in.given[i] = given[i];
    in.decimalsText = QStringLiteral("3");
    in.angleUnit = AngleUnit::Degrees;
    in.material = QStringLiteral("Сталь конструкционная");
    return computeSolid(in);
}

// The row texts up to the last one written, joined by "; ".
inline QString rowsText(const SolidsOutcome& out)
{
    QStringList texts(out.rows.begin(), out.rows.end());
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts.join(QStringLiteral("; "));
}
