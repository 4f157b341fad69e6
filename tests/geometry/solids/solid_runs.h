#pragma once
// Runs of the solids computation for the engine tests: the input of a solid
// with its given texts, and the check that a run left nothing shown.
#include "geometry/solids/solids.h"

#include <QStringList>
#include <QTest>

inline SolidsInput pyramidInput(int solid, int variant, const QStringList& given, const QString& decimals = u"6"_qs)
{
    SolidsInput in;
    in.solidNo = solid;
    in.variant = variant;
    for (int i = 0; i < given.size(); ++i)
        in.given[i] = given[i];
    in.decimalsText = decimals;
    in.angleUnit = AngleUnit::Degrees;
    in.material = u"Сталь конструкционная"_qs;
    return in;
}

// Every row and the mass empty.
inline void verifyEmpty(const SolidsOutcome& out)
{
    for (int i = 0; i < kSolidRows; ++i)
        QVERIFY2(out.rows[i].isEmpty(), qPrintable(QStringLiteral("row %1: %2").arg(i).arg(out.rows[i])));
    QCOMPARE(out.mass, QString());
}
