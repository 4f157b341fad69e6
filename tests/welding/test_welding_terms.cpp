// The glossary of welding terms as its user meets it.
#include "common/ui/window_registry_ui.h"
#include "tests/support/test_support.h"
#include "welding/welding_terms.h"

#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

using namespace testing_support;

namespace {

// The sketches the window shows, by number.
QList<int> shownSketches(const QWidget* w)
{
    QList<int> shown;
    for (int i = 1; i <= 13; ++i) {
        if (child<QLabel>(w, u"Изображение%1"_s.arg(i))->isVisible())
            shown << i;
    }
    return shown;
}

} // namespace

class WeldingTermsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllWindows();
    }

    void opensOnTheFirstTerm()
    {
        QWidget* w = open(u"Форма33"_s);
        auto* list = child<QListWidget>(w, u"Список1"_s);
        QCOMPARE(list->count(), 36);
        QCOMPARE(list->currentItem()->text(), u"Сварное соединение"_s);
        QCOMPARE(child<QLabel>(w, u"Метка1"_s)->text(), u" Неразъемное соединение, выполненное сваркой."_s);
        QVERIFY(shownSketches(w).isEmpty());
    }

    void clickedTermsShowTheirDefinitionAndSketch_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("sketch");
        QTest::addRow("butt joint") << QStringList{ u"Стыковое соединение"_s } << 1;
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
        QWidget* w = open(u"Форма33"_s);
        auto* list = child<QListWidget>(w, u"Список1"_s);
        for (const QString& term : clicks)
            clickEntry(list, term);
        QCOMPARE(child<QLabel>(w, u"Метка1"_s)->text(), findWeldingTerm(clicks.last())->definition);
        QCOMPARE(shownSketches(w), sketch ? QList<int>{ sketch } : QList<int>{});
    }

    // Down the whole list with the arrow key: each step shows the term's
    // definition and no more than its own sketch; every sketch turns up once.
    void arrowKeysWalkThroughTheTerms()
    {
        QWidget* w = open(u"Форма33"_s);
        auto* list = child<QListWidget>(w, u"Список1"_s);
        QMap<int, QString> termOfSketch;
        for (int row = 1; row < list->count(); ++row) {
            chooseEntryByKeys(list, row);
            const WeldingTerm& term = weldingTerms().at(row);
            QCOMPARE(child<QLabel>(w, u"Метка1"_s)->text(), term.definition);
            const QList<int> shown = shownSketches(w);
            QCOMPARE(shown, term.sketch ? QList<int>{ term.sketch } : QList<int>{});
            if (term.sketch) {
                QVERIFY(!termOfSketch.contains(term.sketch));
                termOfSketch[term.sketch] = term.term;
                QVERIFY(!child<QLabel>(w, u"Изображение%1"_s.arg(term.sketch))->pixmap().isNull());
            }
        }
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
        QWidget* w = open(u"Форма33"_s);
        clickEntry(child<QListWidget>(w, u"Список1"_s), term);
        auto* definition = child<QLabel>(w, u"Метка1"_s);
        QVERIFY(definition->wordWrap());
        QVERIFY(definition->heightForWidth(definition->contentsRect().width()) <= definition->contentsRect().height());
    }
};

LARBEN_TEST_MAIN(WeldingTermsTest)
#include "test_welding_terms.moc"
