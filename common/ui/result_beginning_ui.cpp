#include "common/ui/result_beginning_ui.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/screen_scroll_ui.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace {

// Brings a result box's cursor to 0, where the box has the keyboard too.
void toBeginning(QLineEdit* box)
{
    if (isResultBox(box) && box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

// A text the user's own edit or undo left in a result box: a text the
// program writes ends the box's undo history, an edit of the user's
// (Ctrl+Z and Ctrl+Shift+Z included) leaves one.
bool editedByItsUser(const QLineEdit* box)
{
    return box->isModified() || box->isUndoAvailable() || box->isRedoAvailable();
}

// What the user sees of the result box the keyboard is in as a step
// starts: its text, its cursor and whether its undo history holds a step.
struct SeenBox {
    QPointer<QLineEdit> box;
    QString text;
    int cursor = 0;
    bool undo = false;
    bool redo = false;
};

SeenBox seenNow(QWidget* window)
{
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || box->window() != window || !isResultBox(box))
        return {};
    return { box, box->text(), box->cursorPosition(), box->isUndoAvailable(), box->isRedoAvailable() };
}

// True where the step wrote the box the keyboard was in as it started: the
// box shows the user something new (its text, its cursor or its undo
// history changed) and holds no edit of its user's (a key the window takes
// as its step's start may edit the box too). A write that leaves text,
// cursor and history as they were shows nothing new.
bool writtenSince(const SeenBox& seen)
{
    const QLineEdit* box = seen.box;
    if (editedByItsUser(box))
        return false;
    return box->text() != seen.text || box->cursorPosition() != seen.cursor || seen.undo || seen.redo;
}

// Brings a result box's cursor to 0 unless the user is in the box (it has
// the keyboard): the cursor the user moves stays.
void toBeginningUnlessTheUserIsIn(QLineEdit* box)
{
    if (!box->hasFocus())
        toBeginning(box);
}

// As the user leaves a result box: the keyboard gone elsewhere, also with
// the window left (a menu opened from the box leaves it the keyboard). Once
// the step that took the keyboard away is done: a step that takes it for a
// moment and gives it back leaves the cursor.
class LeavingShowsTheBeginning : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto* box = static_cast<QLineEdit*>(watched);
            QMetaObject::invokeMethod(box, [box] { toBeginningUnlessTheUserIsIn(box); }, Qt::QueuedConnection);
        }
        return false;
    }
};

LeavingShowsTheBeginning* leavingShowsTheBeginning()
{
    static QPointer<LeavingShowsTheBeginning> shared;
    if (!shared)
        shared = new LeavingShowsTheBeginning(qApp);
    return shared;
}

} // namespace

// Each once the step that made, wrote or left the box is done (a write
// puts the cursor at the end); a text the program writes also at once, so
// that a drawing before the step is done (one the window had pending) never
// shows the box from its end. A text the user's edit or undo gives the box
// (a result shortened by hand, or given back by Ctrl+Z) is the user's: its
// cursor stands where the edit puts it (editedByItsUser).
void keepBoxCursorAtBeginning(QLineEdit* box)
{
    // The text its form gave it, once the window that is being built has
    // made the box a result box.
    QMetaObject::invokeMethod(box, [box] { toBeginning(box); }, Qt::QueuedConnection);
    box->installEventFilter(leavingShowsTheBeginning());
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box] { toBeginningUnlessTheUserIsIn(box); },
        Qt::QueuedConnection);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (editedByItsUser(box))
            return;
        toBeginning(box);
        QMetaObject::invokeMethod(box, [box] { toBeginning(box); }, Qt::QueuedConnection);
    });
}

void moveResultCursorsToBeginningAfterThisStep(QWidget* window)
{
    const SeenBox in = seenNow(window);
    QMetaObject::invokeMethod(window, [window, in] {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box != in.box || !box->hasFocus() || writtenSince(in))
                toBeginning(box);
        }
        scrollViewToWrittenResults(window);
    }, Qt::QueuedConnection);
}

void writingResults(QWidget* window)
{
    countComputation(window);
    moveResultCursorsToBeginningAfterThisStep(window);
}
