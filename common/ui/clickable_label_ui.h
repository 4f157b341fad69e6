#pragma once
// A picture or caption that takes a click: the left button pressed on it
// and released over it. A promoted label of the forms; connect to clicked().
// A double click acts once: its second press is no new click, and the
// release that ends it finds the label at rest. A look that shows the press
// follows pressed() and pressEnded() (the button released anywhere, or the
// press taken by a double click).
//
// The keyboard works it as a key: Tab and Shift+Tab reach it (a click with
// the mouse leaves the focus where it is), the arrow keys move the focus
// among the clickable labels beside it (those of the same parent, in their
// tab order), Space and Enter click it, and a focus frame shows while it has
// the focus. The pin, the picture keys and the rows of pictures build on it.
#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void pressed();
    void pressEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Moves the focus to the next (or previous) clickable label beside it.
    bool focusNeighbour(bool next);

    // The left button went down on the label and has not come up.
    bool m_pressed = false;
};
