#include "tests/support/test_support.h"

#include "app/startup_ui.h"
#include "app/window_registry_ui.h"
#include "common/settings_file.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTemporaryDir>

namespace testing_support {

namespace {
QList<ShownMessage> g_messages;
QTemporaryDir* g_dir = nullptr;
} // namespace

void setUp()
{
    // The program's font; the locale is the tests' own.
    setUpApplication();
    const QByteArray locale = qgetenv("LARBEN_TEST_LOCALE");
    QLocale::setDefault(locale.isEmpty() ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale(QString::fromLatin1(locale)));
    g_dir = new QTemporaryDir();
    SettingsFile::setFolder(g_dir->path());
    setMessageHook([](const ShownMessage& m) {
        g_messages.append(m);
    });
    installApplicationHooks();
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

QString settingsFolder()
{
    return g_dir->path();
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
