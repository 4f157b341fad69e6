#pragma once
// Keeping a window above all others, and the pin that switches it.
#include "common/ui/clickable_label_ui.h"

#include <QCheckBox>

// Puts a window on top of all others (on) or back among them, keeping its
// place and size; putting it on top does not activate it.
void setTopmost(QWidget* window, bool on);
bool isTopmost(const QWidget* window);

// A dialog the program opens (a message, the print dialog) stands above the
// windows that stay on top, so that it is never hidden under one while it
// holds the keyboard; the dialogs it opens in turn stand above it. When it
// closes, the keyboard focus goes back to the control that had it, as Qt
// gives it back to the window's focus control. Called before it is shown.
void keepAboveOnTopWindows(QWidget* dialog);

// The control that has the keyboard focus now, or, where the program is not
// the active one, the control its window last gave the focus to.
QWidget* focusedControl(const QWidget* window = nullptr);
// Gives the focus back to a control that had it, where it is still there to
// take it (shown and enabled); the focus of a window that is not active
// waits there until it is.
void giveFocusBack(QWidget* control);

// The always-on-top pin: a 380 x 380 twips picture with a hidden check box
// that holds the state (1 on top). Pictures 106 (on top) and 107 (not on top)
// at rest, 108 and 109 pressed; the tooltip offers the opposite action. It
// switches the window it belongs to, at a click or, with the focus, at Space
// or Enter (a clickable label).
class TopmostPin : public ClickableLabel {
public:
    // A pin of a Qt Designer form (a promoted label, usually "Рисунок3"):
    // the form holds its hidden state box ("Проверка1") too; setUpForm joins
    // the two with attach(), and the window's load step calls start().
    explicit TopmostPin(QWidget* parent = nullptr);
    void attach(QCheckBox* stateBox);

    // Load step: state 1 and on top, or state 0 and not on top.
    void start(bool onTop);
    bool state() const;
    // The picture now shown: 106, 107, 108 or 109.
    int bitmap() const { return m_bitmap; }
    QCheckBox* stateBox() const { return m_state; }

    static QString toolTipFor(bool state);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void showBitmap(int bitmap);
    void click();

    QCheckBox* m_state = nullptr;
    int m_bitmap = 107;
};

