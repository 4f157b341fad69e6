// Every layout of the plane figures and the solids, checked by one rule on
// the frame's names: each result row the window shows and each input the
// user types names a quantity of its own, once across the rows and inputs,
// so that a solver's write by name reaches every row, its reading every
// input, and no quantity stands in two places. A figure's hand-off to the
// prism window names a quantity it shows or holds.
#include "geometry/figures/figure_solver.h"
#include "geometry/solids/solids_catalogue.h"
#include "tests/geometry/figures/figure_runs.h"
#include "tests/support/test_core.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The quantities of the chosen rows and inputs, in order, with what is
// wrong with them: a place that names none, or a quantity named twice.
QStringList faultsOf(const std::vector<int>& rows, const QList<int>& shownRows, const std::vector<int>& inputs,
                     const QList<int>& typedInputs, QSet<int>& named)
{
    QStringList faults;
    const auto take = [&](const std::vector<int>& names, const QList<int>& places, const QString& what) {
        for (int place : places) {
            const int quantity = place < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(place)] : -1;
            if (quantity < 0)
                faults << u"%1 %2 names no quantity"_s.arg(what).arg(place);
            else if (named.contains(quantity))
                faults << u"%1 %2 names quantity %3 again"_s.arg(what).arg(place).arg(quantity);
            named.insert(quantity);
        }
    };
    take(rows, shownRows, u"row"_s);
    take(inputs, typedInputs, u"input"_s);
    return faults;
}

QList<int> upTo(int last)
{
    QList<int> places;
    for (int i = 0; i <= last; ++i)
        places << i;
    return places;
}

// Every solid of the catalogue by its number.
QList<int> solidNumbers()
{
    QList<int> numbers;
    for (int solid = 0; solid < 200; ++solid) {
        if (solidEntry(solid))
            numbers << solid;
    }
    return numbers;
}

} // namespace

class QuantityLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void eachPlaceNamesAQuantityOnce_data()
    {
        QTest::addColumn<bool>("isFigure");
        QTest::addColumn<int>("number");
        for (int figure = 0; figure < kFigureCount; ++figure)
            QTest::addRow("figure %d", figure) << true << figure;
        for (int solid : solidNumbers())
            QTest::addRow("solid %d", solid) << false << solid;
    }

    void eachPlaceNamesAQuantityOnce()
    {
        QFETCH(bool, isFigure);
        QFETCH(int, number);
        QStringList faults;
        if (isFigure) {
            const FigureEntry& entry = figureEntry(number);
            QVERIFY(entry.lastVariant() >= 0);
            for (int v = 0; v <= entry.lastVariant(); ++v) {
                FigureRun run;
                run.figure = number;
                run.variant = v;
                const FigureContext context(run);
                QSet<int> named;
                for (const QString& fault : faultsOf(context.rowNames(), upTo(entry.lastRow), context.inputNames(),
                         figure_runs::typedRows(figureLayout(number, v)), named))
                    faults << u"variant %1: %2"_s.arg(v).arg(fault);
                const FigureVariant& variant = entry.variants[static_cast<std::size_t>(v)];
                for (const HandOffSource source : { variant.perimeter, variant.area }) {
                    if (!named.contains(source.quantity))
                        faults << u"variant %1 hands off quantity %2, which it neither shows nor holds"_s.arg(v).arg(
                                      source.quantity);
                }
            }
        } else {
            const SolidEntry& entry = *solidEntry(number);
            const int choices = entry.choice ? static_cast<int>(choiceEntries(*entry.choice).size()) : 1;
            const int variants = std::max(static_cast<int>(entry.variants.size()), 1);
            for (int v = 0; v < variants; ++v) {
                for (int choice = 0; choice < choices; ++choice) {
                    SolverInput in;
                    in.solid = solidOfChoice(entry.solid, entry.choice ? choice : -1);
                    in.variant = v;
                    in.choice = entry.choice ? choice : -1;
                    const std::optional<SolidChoiceEntry> chosen
                        = entry.choice ? choiceEntryAt(*entry.choice, choice) : std::nullopt;
                    in.choiceNumber = chosen ? chosen->number : 0;
                    in.faces = 2;
                    in.given.fill(1);
                    SolidContext context(in);
                    entry.solver(context);
                    int lastRow = entry.lastRow;
                    if (chosen && chosen->lastRow > 0)
                        lastRow = chosen->lastRow;
                    QSet<int> named;
                    for (const QString& fault : faultsOf(context.rowNames(), upTo(lastRow), context.inputNames(),
                             upTo(entry.lastInput), named))
                        faults << u"variant %1, choice %2: %3"_s.arg(v).arg(choice).arg(fault);
                }
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A figure's captions, hand-off sources and variant solvers name the
    // quantities of one enum: a caption that names another figure's
    // quantity compiles, as its number, but reaches no row of this one.
    void figureNamesTheQuantitiesOfOneEnum_data()
    {
        QTest::addColumn<int>("figure");
        for (int figure = 0; figure < kFigureCount; ++figure)
            QTest::addRow("figure %d", figure) << figure;
    }

    void figureNamesTheQuantitiesOfOneEnum()
    {
        QFETCH(int, figure);
        const FigureEntry& entry = figureEntry(figure);
        QSet<QuantityFamily> families;
        QStringList namers;
        const auto take = [&](QuantityFamily family, const QString& what) {
            if (!family)
                return;
            if (!families.isEmpty() && !families.contains(family))
                namers << what;
            families.insert(family);
        };
        for (int v = 0; v <= entry.lastVariant(); ++v) {
            const FigureVariant& variant = entry.variants[static_cast<std::size_t>(v)];
            take(variant.derive.quantities, u"variant %1's solver"_s.arg(v));
            for (std::size_t i = 0; i < kInputRows; ++i)
                take(variant.inputs[i].family, u"variant %1's input caption %2"_s.arg(v).arg(i));
            for (std::size_t i = 0; i < kResultRows; ++i)
                take(variant.results[i].family, u"variant %1's row caption %2"_s.arg(v).arg(i));
            take(variant.perimeter.family, u"variant %1's perimeter hand-off"_s.arg(v));
            take(variant.area.family, u"variant %1's area hand-off"_s.arg(v));
        }
        QVERIFY2(!families.isEmpty(), "the figure names no quantity");
        QVERIFY2(namers.isEmpty(), qPrintable(u"another enum than the first named: "_s + namers.join(u", "_s)));
    }
};

LARBEN_TEST_MAIN(QuantityLayoutsTest)
#include "test_quantity_layouts.moc"
