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
// shows the box from its end. A box the user edits (a result shortened by
// hand) is marked modified as its text changes; a text the program writes
// leaves it unmarked.
void keepBoxCursorAtBeginning(QLineEdit* box)
{
    // The text its form gave it, once the window that is being built has
    // made the box a result box.
    QMetaObject::invokeMethod(box, [box] { toBeginning(box); }, Qt::QueuedConnection);
    box->installEventFilter(leavingShowsTheBeginning());
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box] { toBeginningUnlessTheUserIsIn(box); },
        Qt::QueuedConnection);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (box->isModified())
            return;
        toBeginning(box);
        QMetaObject::invokeMethod(box, [box] { toBeginning(box); }, Qt::QueuedConnection);
    });
}

void moveResultCursorsToBeginningAfterThisStep(QWidget* window)
{
    QMetaObject::invokeMethod(window, [window] {
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            toBeginning(box);
        scrollViewToWrittenResults(window);
    }, Qt::QueuedConnection);
}

void writingResults(QWidget* window)
{
    countComputation(window);
    moveResultCursorsToBeginningAfterThisStep(window);
}
