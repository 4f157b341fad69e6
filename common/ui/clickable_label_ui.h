#pragma once
// A picture or caption that takes a click: the left button released over it.
// A promoted label of the forms; connect to clicked().
#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
