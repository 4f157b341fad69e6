/*
 * Makes a line edit emit clicked() on a left-button release inside it, and keep a selection shown,
 * in its active colours, after losing the focus.
 */
#include "app/about/mail_box_ui.h"

#include <QMouseEvent>

void MailBox::keepSelectionColours()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

void MailBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void MailBox::focusOutEvent(QFocusEvent* event)
{
    // Taken before the base handler runs, so a selection that handler drops can be restored.
    const int start = selectionStart();
    const int length = selectedText().size();
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && length > 0)
        setSelection(start, length);
}
