#include "tests/support/test_support.h"
#include "tolerances/tolerance_symbols_readers.h"

#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tolerance_symbols_window_test {

using namespace tolerance_symbols_controls;
using testing_support::open;

// The window opened and shown, the pointer with no button held. QTest's
// double click sends no release after it, so a class run before in the same
// program (a double click sends a value to register X) can leave the
// application holding the left button; a move with a button held is a drag,
// which Qt gives to the widget that took the press and not to the symbol
// under the pointer.
QWidget* openSymbols()
{
    QWidget* w = open(kWindow);
    if (!QTest::qWaitForWindowExposed(w))
        qFatal("the window is not shown");
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        if (held.testFlag(button))
            QTest::mouseRelease(w, button, {}, QPoint(3, w->height() - 3));
    }
    return w;
}

// Moves the pointer onto the middle of a control, as the user does.
void pointAt(QWidget* target)
{
    QTest::mouseMove(target, target->rect().center());
    QCoreApplication::processEvents();
}

const QString kPrompt = u"Подведите курсор мышки к нужному знаку"_s;

class ToleranceSymbolsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithThePrompt()
    {
        QWidget* w = openSymbols();
        QCOMPARE(w->windowTitle(), u"Допуски (знаки)"_s);
        QCOMPARE(symbolGroup(w)->text(), QString());
        QCOMPARE(toleranceName(w)->text(), kPrompt);
        for (int n = 1; n <= 15; ++n)
            QVERIFY(!symbol(w, n)->pixmap().isNull());
    }

    void pointingShowsGroupAndName_data()
    {
        QTest::addColumn<int>("pointed");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::newRow("flatness") << 2 << "Допуск формы" << " Допуск плоскостности";
        QTest::newRow("straightness, two lines") << 1 << "Допуск формы"
                                                 << "1. Допуск прямолинейности\n2. Допуск профиля продольного сечения";
        QTest::newRow("position") << 10 << "Допуск расположения" << " Позиционный допуск";
        QTest::newRow("runout, three lines")
            << 12 << "Суммарный допуск формы и расположения"
            << "1. Допуск радиального биения\n2. Допуск торцевого биения\n3. Допуск биения в заданном направлении";
        QTest::newRow("surface") << 15 << "Суммарный допуск формы и расположения" << "Допуск формы заданной поверхности";
    }

    void pointingShowsGroupAndName()
    {
        QFETCH(int, pointed);
        QFETCH(QString, group);
        QFETCH(QString, name);
        QWidget* w = openSymbols();
        pointAt(symbol(w, pointed));
        QCOMPARE(symbolGroup(w)->text(), group);
        QCOMPARE(toleranceName(w)->text(), name);
    }

    void pointingElsewhere()
    {
        QWidget* w = openSymbols();
        pointAt(symbol(w, 5));
        pointAt(symbol(w, 6));
        QCOMPARE(toleranceName(w)->text(), u" Допуск перпендикулярности"_s);
        // The heading and the two text labels change nothing.
        for (QLabel* label : { heading(w), symbolGroup(w), toleranceName(w) }) {
            pointAt(label);
            QCOMPARE(toleranceName(w)->text(), u" Допуск перпендикулярности"_s);
        }
        // The window's own background restores the prompt at once.
        QTest::mouseMove(w, QPoint(3, w->height() - 3));
        QCoreApplication::processEvents();
        QCOMPARE(symbolGroup(w)->text(), QString());
        QCOMPARE(toleranceName(w)->text(), kPrompt);
        // So does a frame between the symbols.
        pointAt(symbol(w, 6));
        QGroupBox* frame = symbolsFrame(w);
        QTest::mouseMove(frame, QPoint(5, frame->height() - 5));
        QCoreApplication::processEvents();
        QCOMPARE(toleranceName(w)->text(), kPrompt);
    }
};

} // namespace tolerance_symbols_window_test

using tolerance_symbols_window_test::ToleranceSymbolsWindowTest;
LARBEN_TEST_MAIN(ToleranceSymbolsWindowTest)
#include "test_tolerance_symbols_window.moc"
