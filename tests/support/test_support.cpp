#include "tests/support/test_support.h"

#include "common/send_to_x_ui.h"
#include "common/window_registry_ui.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace testing_support {

namespace {
QList<ShownMessage> g_messages;

const QString kMainWindow = QStringLiteral("Форма1");
const QString kRegisterX = QStringLiteral("Поле1");

// Stands in for the main window in tests that do not link it: register X
// and nothing else.
QWidget* createMainWindowStandIn()
{
    auto* window = new QWidget();
    window->setObjectName(kMainWindow);
    auto* x = new QLineEdit(window);
    x->setObjectName(kRegisterX);
    return window;
}
} // namespace

void setUp()
{
    setUpCore();
    setMessageHook([](const ShownMessage& m) {
        g_messages.append(m);
    });
    registerWindow(kMainWindow, createMainWindowStandIn);
    setRegisterXReceiver([](const QString& text) {
        if (QWidget* main = openWindow(kMainWindow))
            child<QLineEdit>(main, kRegisterX)->setText(text);
    });
}

QList<ShownMessage> takeMessages()
{
    QList<ShownMessage> out;
    out.swap(g_messages);
    return out;
}

QStringList takeMessageTexts()
{
    QStringList texts;
    for (const ShownMessage& m : takeMessages())
        texts << m.text;
    return texts;
}

QObject* requireChild(const QObject* parent, const QString& name)
{
    if (!parent)
        qFatal("no window to look for control %s in", qPrintable(name));
    if (parent->objectName() == name)
        return const_cast<QObject*>(parent);
    QObject* found = parent->findChild<QObject*>(name);
    if (!found)
        qFatal("control %s not found in %s", qPrintable(name), qPrintable(parent->objectName()));
    return found;
}

QWidget* open(const QString& className)
{
    QWidget* w = openWindow(className);
    if (!w)
        qFatal("window %s is not available", qPrintable(className));
    return w;
}

void closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void typeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        int key = Qt::Key_unknown;
        if (c == u'\b')
            key = Qt::Key_Backspace;
        else if (c == u'\r')
            key = Qt::Key_Return;
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            key = QChar(c).toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace testing_support
