#pragma once
// A run of the solids window's computation as the window makes it, for the
// engine tests of the solids: the solid, its variant, the texts typed and
// the extra choice, with 3 decimals unless told, angles in degrees and steel.
#include "geometry/solids/solids.h"
#include "tests/geometry/solids/solid_test_types.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

// The input the window's controls would give: degrees, the default material.
inline SolidsInput solidInput(Solid solid, int variant, const QStringList& given, const QString& decimals,
    const QString& choice = QString(), const QString& faces = QString())
{
    SolidsInput in;
    in.solidNo = number(solid);
    in.variant = variant;
    for (int i = 0; i < given.size() && i < kSolidInputs; ++i)
        in.given[i] = given[i];
    in.decimalsText = decimals;
    in.angleUnit = AngleUnit::Degrees;
    in.material = u"Сталь конструкционная"_s;
    in.choiceText = choice;
    in.facesText = faces;
    return in;
}

inline SolidsOutcome runSolid(Solid solid, int variant, const QStringList& given, const QString& choice = QString(),
    const QString& decimals = u"3"_s)
{
    return computeSolid(solidInput(solid, variant, given, decimals, choice));
}

// The row texts up to the last one written, joined by "; ".
inline QString rowsText(const SolidsOutcome& out)
{
    QStringList texts(out.rows.begin(), out.rows.end());
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts.join(u"; "_s);
}

// The columns of a table of refusals: solid, variant, the texts typed, the
// message and the input it focuses.
inline void addRefusalColumns()
{
    QTest::addColumn<Solid>("solid");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
}

// The current row of such a table run with the extra choice: its message
// and input, and no row and no mass.
inline void verifyRefusal(const QString& choice)
{
    QFETCH(Solid, solid);
    QFETCH(int, variant);
    QFETCH(QStringList, given);
    QFETCH(QString, message);
    QFETCH(int, focus);
    const SolidsOutcome out = runSolid(solid, variant, given, choice);
    QCOMPARE(out.message, message);
    QCOMPARE(out.focus, focus);
    QCOMPARE(rowsText(out), QString());
    QCOMPARE(out.mass, QString());
}

// The input of a pyramid run, at 6 decimals unless told.
inline SolidsInput pyramidInput(Solid solid, int variant, const QStringList& given, const QString& decimals = u"6"_s)
{
    return solidInput(solid, variant, given, decimals);
}

// Every row and the mass empty.
inline void verifyEmpty(const SolidsOutcome& out)
{
    for (int i = 0; i < kSolidRows; ++i)
        QVERIFY2(out.rows[i].isEmpty(), qPrintable(u"row %1: %2"_s.arg(i).arg(out.rows[i])));
    QCOMPARE(out.mass, QString());
}
