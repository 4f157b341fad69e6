#include "common/ui/key_filter_ui.h"

#include "common/input_helpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

const char* const kAllowedKeys = "allowedKeys";

// The keys of a text box's own editing menu (Ctrl+C, Ctrl+X, Ctrl+V,
// Ctrl+A, Ctrl+Z and their other bindings): they carry a control character
// as their text, but edit as the menu's items do.
bool isEditingMenuKey(const QKeyEvent* key)
{
    for (const QKeySequence::StandardKey editing : { QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
             QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo }) {
        if (key->matches(editing))
            return true;
    }
    return false;
}

// Reads the field's allowed set at each key, so that a window may change it
// with the mode.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab:
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt:
        case Qt::Key_F4:
            return false;
        case Qt::Key_Backspace:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        if (text.isEmpty())
            return false;
        const QString allowed = watched->property(kAllowedKeys).toString();
        for (QChar c : text) {
            // A key the set refuses still passes where it is one of the
            // editing menu's: asked only then, not at every typed digit.
            if (screenedKey(c.unicode(), allowed) == 0)
                return !isEditingMenuKey(key);
        }
        return false;
    }
};

} // namespace

void installKeyFilter(QWidget* field, const QString& allowed)
{
    setAllowedKeys(field, allowed);
    field->installEventFilter(new KeyFilter(field));
}

void setAllowedKeys(QWidget* field, const QString& allowed)
{
    field->setProperty(kAllowedKeys, allowed);
}
