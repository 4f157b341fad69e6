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

class QComboBox;
class QLineEdit;
class QListWidget;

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

// Replaces the text box's text by pasting the text from the clipboard, as
// the box's own Paste does (key filters do not see it).
void pasteText(QLineEdit* field, const QString& text);

// Clicks an entry of a list box with the mouse as a user does: the entry is
// scrolled into view, then pressed and released on its rectangle. By text:
// the one entry that reads exactly so (the test fails without one).
void clickEntry(QListWidget* list, int row);
void clickEntry(QListWidget* list, const QString& text);

// Moves a list box to an entry with the arrow keys from where it stands
// (Home first when no entry is current).
void chooseEntryByKeys(QListWidget* list, int row);

// Picks an entry of a drop-down list from its opened list: a click on the
// box's arrow opens it, the pointer moves onto the entry, a click picks it.
// By text: the entry that reads exactly so (the test fails without one).
void pickEntry(QComboBox* box, int index);
void pickEntry(QComboBox* box, const QString& text);

// Turns the mouse wheel over the widget (over a list's viewport for a list)
// by whole notches, away from the user for positive ones.
void turnWheel(QWidget* widget, int notches);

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
