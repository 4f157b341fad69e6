#pragma once
// Shared fixture of the window and engine tests: offscreen platform, Russian
// locale (decimal comma) unless LARBEN_TEST_LOCALE names another, a private
// settings folder, message boxes recorded instead of shown.
#include "app/single_instance.h"
#include "common/messages_ui.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace testing_support {

// Prepares the application; called by LARBEN_TEST_MAIN.
void setUp();

// Messages shown since the last call, oldest first.
QList<ShownMessage> takeMessages();
// Texts only.
QStringList takeMessageTexts();

// The temporary folder that holds the settings file during the tests.
QString settingsFolder();

// Finds a control by objectName; a missing one ends the test program with
// its name.
QObject* requireChild(const QObject* parent, const QString& name);

// Opens a window through the registry, as the menu does.
QWidget* open(const QString& className);
// Closes every top-level window (and lets deleteLater run).
void closeAllWindows();

// Types text into the focused-or-given widget key by key (through its key
// filter).
void typeKeys(QWidget* widget, const QString& text);

} // namespace testing_support

template <class T>
T* child(const QObject* parent, const QString& name)
{
    auto* obj = dynamic_cast<T*>(testing_support::requireChild(parent, name));
    if (!obj)
        qFatal("control %s is not of the expected kind", qPrintable(name));
    return obj;
}

#define LARBEN_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char** argv)                                                                                \
    {                                                                                                              \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")                   \
                                                                         : qgetenv("QT_QPA_PLATFORM"));             \
        prepareRuntimeFolder();                                                                                    \
        QApplication app(argc, argv);                                                                              \
        testing_support::setUp();                                                                                  \
        TestObject tc;                                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                      \
    }
