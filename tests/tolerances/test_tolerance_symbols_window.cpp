#include "tests/support/test_support.h"

#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

using testing_support::open;

namespace {

QString group(QWidget* w) { return child<QLabel>(w, u"Метка2"_s)->text(); }
QString name(QWidget* w) { return child<QLabel>(w, u"Метка3"_s)->text(); }

// The window opened and shown, the pointer with no button held. QTest's
// double click sends no release after it, so a class run before in the same
// program (a double click sends a value to register X) can leave the
// application holding the left button; a move with a button held is a drag,
// which Qt gives to the widget that took the press and not to the symbol
// under the pointer.
QWidget* openSymbols()
{
    QWidget* w = open(u"Форма61"_s);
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
void pointAt(QWidget* w, const QString& control)
{
    QWidget* target = child<QWidget>(w, control);
    QTest::mouseMove(target, target->rect().center());
    QCoreApplication::processEvents();
}

const QString kPrompt = u"Подведите курсор мышки к нужному знаку"_s;

} // namespace

class ToleranceSymbolsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testing_support::closeAllWindows(); }

    void opensWithThePrompt()
    {
        QWidget* w = openSymbols();
        QCOMPARE(w->windowTitle(), u"Допуски (знаки)"_s);
        QCOMPARE(group(w), QString());
        QCOMPARE(name(w), kPrompt);
        for (int n = 1; n <= 15; ++n)
            QVERIFY(!child<QLabel>(w, u"Изображение%1"_s.arg(n))->pixmap().isNull());
    }

    void pointingShowsGroupAndName_data()
    {
        QTest::addColumn<int>("symbol");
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
        QFETCH(int, symbol);
        QFETCH(QString, group);
        QFETCH(QString, name);
        QWidget* w = openSymbols();
        pointAt(w, u"Изображение%1"_s.arg(symbol));
        QCOMPARE(::group(w), group);
        QCOMPARE(::name(w), name);
    }

    void pointingElsewhere()
    {
        QWidget* w = openSymbols();
        pointAt(w, u"Изображение5"_s);
        pointAt(w, u"Изображение6"_s);
        QCOMPARE(name(w), u" Допуск перпендикулярности"_s);
        // The heading and the two text labels change nothing.
        for (const char* label : { "Метка1", "Метка2", "Метка3" }) {
            pointAt(w, QString::fromUtf8(label));
            QCOMPARE(name(w), u" Допуск перпендикулярности"_s);
        }
        // The window's own background restores the prompt at once.
        QTest::mouseMove(w, QPoint(3, w->height() - 3));
        QCoreApplication::processEvents();
        QCOMPARE(group(w), QString());
        QCOMPARE(name(w), kPrompt);
        // So does a frame between the symbols.
        pointAt(w, u"Изображение6"_s);
        auto* frame = child<QGroupBox>(w, u"Рамка1"_s);
        QTest::mouseMove(frame, QPoint(5, frame->height() - 5));
        QCoreApplication::processEvents();
        QCOMPARE(name(w), kPrompt);
    }
};

LARBEN_TEST_MAIN(ToleranceSymbolsWindowTest)
#include "test_tolerance_symbols_window.moc"
