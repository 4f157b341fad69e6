#pragma once
// The e-mail box of the about box: a click opens the mail link, and a
// selection made in it stays shown after the box loses the focus. A
// promoted line edit of the about box's form; connect to clicked().
#include <QLineEdit>

class MailBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // The selection looks the same whether or not the box has the focus;
    // call once the box has its colours.
    void keepSelectionColours();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
