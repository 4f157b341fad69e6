// The glossary of welding terms as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "tests/welding/welding_terms_controls.h"
#include "welding/welding_terms.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace welding_terms_test {

using namespace welding_terms_controls;
using namespace testing_support;

// The sketches the window shows, by number.
QList<int> shownSketches(QWidget* w)
{
    // Checks each sketch number from 1 to kSketches in turn and keeps the visible ones in
    // ascending order, so comparing the result with a one-element list also proves that no other
    // sketch is showing.
    QList<int> shown;
    for (int i = 1; i <= kSketches; ++i) {
        if (termSketch(w, i)->isVisible())
            shown << i;
    }
    return shown;
}

// Qt Test runs cleanup after each test function, so every test begins without windows left open by
// the test before it.
class WeldingTermsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
    }

    void opensOnTheFirstTerm()
    {
        QWidget* w = open(kWindow);
        QListWidget* list = termList(w);
        // The list holds 36 terms, and the window opens on the first one, which shows no sketch.
        QCOMPARE(list->count(), 36);
        QCOMPARE(list->currentItem()->text(), u"Сварное соединение"_s);
        QCOMPARE(definition(w)->text(), u" Неразъемное соединение, выполненное сваркой."_s);
        QVERIFY(shownSketches(w).isEmpty());
    }

    void clickedTermsShowTheirDefinitionAndSketch_data()
    {
        // A sketch of 0 means no sketch may be visible after the clicks.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("sketch");
        QTest::addRow("butt joint") << QStringList{ u"Стыковое соединение"_s } << 1;
        // Clicking a term without a sketch after one with sketch 1 must hide sketch 1 again.
        QTest::addRow("butt joint, then welded unit")
            << QStringList{ u"Стыковое соединение"_s, u"Сварной узел"_s } << 0;
        QTest::addRow("leg of a weld") << QStringList{ u"Катет шва"_s } << 9;
        QTest::addRow("concavity after convexity")
            << QStringList{ u"Выпуклость сварного шва"_s, u"Вогнутость углового шва"_s } << 13;
    }
    void clickedTermsShowTheirDefinitionAndSketch()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, sketch);
        QWidget* w = open(kWindow);
        QListWidget* list = termList(w);
        for (const QString& term : clicks)
            clickEntry(list, term);
        // The expected definition comes from the table entry of the last click, so the earlier
        // clicks matter only through what they leave behind.
        QCOMPARE(definition(w)->text(), findWeldingTerm(clicks.last())->definition);
        QCOMPARE(shownSketches(w), sketch ? QList<int>{ sketch } : QList<int>{});
    }

    // Down the whole list with the arrow key: each step shows the term's
    // definition and no more than its own sketch; every sketch turns up once.
    void arrowKeysWalkThroughTheTerms()
    {
        QWidget* w = open(kWindow);
        QListWidget* list = termList(w);
        QMap<int, QString> termOfSketch;
        // Starts at row 1 because the window already opens on row 0, which opensOnTheFirstTerm
        // covers.
        for (int row = 1; row < list->count(); ++row) {
            chooseEntryByKeys(list, row);
            // The row indexes weldingTerms() directly, so the list must keep the order of that
            // table.
            const WeldingTerm& term = weldingTerms().at(row);
            QCOMPARE(definition(w)->text(), term.definition);
            const QList<int> shown = shownSketches(w);
            QCOMPARE(shown, term.sketch ? QList<int>{ term.sketch } : QList<int>{});
            if (term.sketch) {
                // A sketch number claimed by two terms fails here, and the pixmap check makes sure
                // the shown label actually holds a picture.
                QVERIFY(!termOfSketch.contains(term.sketch));
                termOfSketch[term.sketch] = term.term;
                QVERIFY(!termSketch(w, term.sketch)->pixmap().isNull());
            }
        }
        // Thirteen distinct sketch numbers equal kSketches, so each sketch label is reached by
        // exactly one term.
        QCOMPARE(termOfSketch.size(), 13);
    }

    // The longest definitions wrap inside the definition box.
    void longDefinitionsFit_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addRow("design height") << u"Расчетная высота шва"_s;
        QTest::addRow("convexity") << u"Выпуклость сварного шва"_s;
        QTest::addRow("weld") << u"Сварной шов"_s;
    }
    void longDefinitionsFit()
    {
        QFETCH(QString, term);
        QWidget* w = open(kWindow);
        clickEntry(termList(w), term);
        QLabel* shown = definition(w);
        QVERIFY(shown->wordWrap());
        // heightForWidth at the contents width gives the height the wrapped text needs, and that
        // height must fit in the label's contents height, or the end of the definition would be
        // cut off.
        QVERIFY(shown->heightForWidth(shown->contentsRect().width()) <= shown->contentsRect().height());
    }
};

} // namespace welding_terms_test

using welding_terms_test::WeldingTermsTest;
LARBEN_TEST_MAIN(WeldingTermsTest)
#include "test_welding_terms.moc"
