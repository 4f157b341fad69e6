#pragma once
// A run of the solids window's computation as the window makes it, for the
// engine tests of the solids: the solid, its variant, the texts typed and
// the extra choice, with 3 decimals unless told, angles in degrees and steel.
#include "geometry/solids/solids.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/frame/computing_values.h"
#include "tests/geometry/solids/solid_test_types.h"

#include <QStringList>
#include <QTest>

#include <optional>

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

// Every solid the window offers: those of the menu, and the second variants
// their choice lists give.
inline QList<Solid> offeredSolids()
{
    QList<Solid> solids;
    for (const SolidMenuItem& item : solidsMenu()) {
        if (!item.solid)
            continue;
        for (Solid solid : { *item.solid, solidOfChoice(*item.solid, 1) }) {
            if (!solids.contains(solid))
                solids << solid;
        }
    }
    return solids;
}

// A run of the solid's variant that computes: its choice lists at the first
// entry that stands for the solid, and the first values of the search typed
// into its inputs with which it does.
inline std::optional<SolidsInput> computingRun(Solid solid, int variant)
{
    const SolidEntry& entry = solidEntry(solid);
    SolidsInput in = solidInput(solid, variant, {}, u"3"_s);
    if (entry.choice) {
        const QStringList choices = choiceEntries(*entry.choice);
        qsizetype choice = 0;
        while (choice < choices.size() && solidOfChoice(solid, static_cast<int>(choice)) != solid)
            ++choice;
        in.choiceText = choices.value(choice);
        if (entry.choice->faces)
            in.facesText = faceEntries(in.choiceText.toInt()).value(0);
    }
    const auto typed = [&in](const QStringList& values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            in.given[static_cast<std::size_t>(i)] = values[i];
    };
    const std::optional<QStringList> values
        = computing_values::firstComputing(entry.lastInput + 1, [&](const QStringList& tried) {
              typed(tried);
              const SolidsOutcome out = computeSolid(in);
              return out.message.isEmpty() && !out.rows[0].isEmpty() && !out.mass.isEmpty();
          });
    if (!values)
        return std::nullopt;
    typed(*values);
    return in;
}

// Runs near a computing one that a limit of the solver may refuse
// (computing_values::limitTries over its given values).
inline QList<SolidsInput> limitRuns(const SolidsInput& computing)
{
    const int last = solidEntry(computing.solidNo)->lastInput;
    QStringList given;
    for (int i = 0; i <= last; ++i)
        given << computing.given[static_cast<std::size_t>(i)];
    QList<SolidsInput> runs;
    for (const QStringList& values : computing_values::limitTries(given)) {
        runs << computing;
        for (int i = 0; i <= last; ++i)
            runs.back().given[static_cast<std::size_t>(i)] = values[i];
    }
    return runs;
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
