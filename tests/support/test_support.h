#pragma once
// Shared fixture, widget half, for window tests: the core half
// (tests/support/test_core.h) under a QApplication, message boxes recorded
// instead of shown, and the windows under test in the registry. The build
// gives each window test program a registrar of the test's folder
// (registerTestedWindows, calling e.g. registerRolledWindows, or
// registerProgramWindows for the tests of the whole program); until it
// enters the real main window, a stand-in main window with register X
// (tests/support/window_readers.h reads both) receives what the windows send
// there.
#include "common/ui/messages_ui.h"
#include "tests/support/test_core.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace testing_support {

// Prepares the application and the register X stand-in; called by the
// window test programs' main before the tested windows are entered.
void setUp();

// The windows the test program opens, entered by their folder's registrar
// (a file the build writes for each window test program).
void registerTestedWindows();

// Messages are recorded in place of their boxes (setUp starts it).
void recordMessages();
// The real message boxes show while it lives (the real-desktop test watches
// where they stand); messages are recorded again after it.
class RealMessageBoxes {
public:
    RealMessageBoxes();
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;
};

// While one stands, the windows are not drawn on the screen (or drawn once,
// as they come on it): the repaints a window asks for as its controls change
// are dropped. For the checks that read places, the focus, texts and
// signals, never what a window draws: drawing a scaled window anew after
// every key and scroll took half of such a check's time, and drawing each
// window as it opens a sixth of the keyboard checks'. A check of what is
// drawn (a box's text as scrolled within it, a picture on the screen) goes
// without it; a grab() draws afresh either way. What it leaves out is the
// drawing only: the program acts on no paint (a result box's cursor goes to
// its beginning where the program writes the result and as the user leaves
// the box, common/ui/result_beginning_ui.h), so the windows read the same
// under it as drawn, which the window contract's
// resultBoxesReadTheSameDrawnOrNot holds. Left out with the drawing are the
// pixels (a text as scrolled within its box, a picture) and whatever Qt
// itself settles as it draws: a check of those draws.
class NoRepaints : public QObject {
public:
    // Whether a window is drawn once as it comes on the screen: a check of
    // what Qt settles as it first draws a window (the looks of its captions,
    // lists and pictures) keeps that first drawing and drops only the
    // repaints after it.
    enum class FirstDrawing { kept, dropped };
    explicit NoRepaints(FirstDrawing first = FirstDrawing::dropped);
    ~NoRepaints() override;
    NoRepaints(const NoRepaints&) = delete;
    NoRepaints& operator=(const NoRepaints&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstDrawing m_first;
};

// What a check's rows need around them, said by the check itself as it
// starts, never by its name written out in init() or cleanup(), so that a
// renamed check keeps it: undrawn() drops the windows' repaints until the
// row ends (NoRepaints; undrawn(NoRepaints::FirstDrawing::kept) keeps the
// drawing of a window as it comes on the screen), and a check that does
// not say so draws as the program does; keepWindows(__func__) keeps the
// window a row leaves open for the check's next row. A test class calls
// beginRow() from its init() and endRow() from its cleanup(): a row of
// another check starts with no window open, and every row starts and ends
// with no message waiting.
class RowRegime {
public:
    void undrawn(NoRepaints::FirstDrawing first = NoRepaints::FirstDrawing::dropped) { m_noRepaints.emplace(first); }
    void keepWindows(const char* check) { m_keptBy = check; }
    void beginRow();
    void endRow();

private:
    std::optional<NoRepaints> m_noRepaints;
    QByteArray m_keptBy;
};

// Messages shown since the last call, oldest first.
QList<ShownMessage> takeMessages();
// Texts only.
QStringList takeMessageTexts();

// Finds a control by objectName; a missing one ends the test program with
// its name.
QObject* requireChild(const QObject* parent, const QString& name);

// Opens a window through the registry, as the menu does.
QWidget* open(const QString& className);
// Closes every top-level window (and lets deleteLater run).
void closeAllWindows();
// Opens a window through the registry afresh, what stood open closed.
QWidget* openAfresh(const QString& className);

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

// Clicks an option with the mouse as a user does: near its mark.
void clickOption(QRadioButton* option);

// Moves a list box to an entry with the arrow keys from where it stands
// (Home first when no entry is current).
void chooseEntryByKeys(QListWidget* list, int row);

// Picks an entry of a drop-down list from its opened list: a click on the
// box's arrow opens it, the pointer moves onto the entry, a click picks it.
// By text: the entry that reads exactly so (the test fails without one).
void pickEntry(QComboBox* box, int index);
void pickEntry(QComboBox* box, const QString& text);

// Opens the menus of a main window along the path of objectNames with the
// mouse (the first a menu of the menu bar) and clicks its last item.
void chooseFromMenu(QWidget* window, const QStringList& path);

// Turns the mouse wheel over the widget (over a list's viewport for a list)
// by whole notches, away from the user for positive ones.
void turnWheel(QWidget* widget, int notches);

// Empties a text box or a list's text with End and Backspace, then types the
// text key by key.
void retype(QWidget* field, const QString& text);

// The entries of a drop-down list or a list box in their order.
QStringList entries(const QComboBox* box);
QStringList entries(const QListWidget* list);

} // namespace testing_support

template <class T>
T* child(const QObject* parent, const QString& name)
{
    auto* obj = dynamic_cast<T*>(testing_support::requireChild(parent, name));
    if (!obj)
        qFatal("control %s is not of the expected kind", qPrintable(name));
    return obj;
}
