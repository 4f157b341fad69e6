/*
 * On a double click on a line edit, an event filter parented to that field, and so deleted with
 * it, passes the field's text and the given window to sendResultToX.
 */
#include "rolled/section_double_click_ui.h"

#include "common/send_to_x_ui.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

class DoubleClickToX : public QObject {
public:
    DoubleClickToX(QLineEdit* field, QWidget* window)
        : QObject(field)
        , m_field(field)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The double click is consumed after sending; any other event passes on unhandled.
        if (watched == m_field && event->type() == QEvent::MouseButtonDblClick) {
            sendResultToX(m_window, m_field->text());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_field;
    QPointer<QWidget> m_window;
};

} // namespace

void sendToXOnDoubleClick(QLineEdit* field, QWidget* window)
{
    field->installEventFilter(new DoubleClickToX(field, window));
}
