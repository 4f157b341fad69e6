#pragma once
// Keeping a window above all others, and the pin that switches it.
#include <QCheckBox>
#include <QLabel>

// Puts a window on top of all others (on) or back among them, keeping its
// place and size; putting it on top does not activate it.
void SetTopmost(QWidget* window, bool on);
bool isTopmost(const QWidget* window);

// The always-on-top pin: a 380 x 380 twips picture with a hidden check box
// that holds the state (1 on top). Pictures 106 (on top) and 107 (not on top)
// at rest, 108 and 109 pressed; the tooltip offers the opposite action.
class TopmostPin : public QLabel {
public:
    // The pin and its check box take the names the window's design gives
    // (usually "Рисунок3" and "Проверка1").
    TopmostPin(QWidget* window, const QString& pictureName, const QString& stateName);

    // Load step: state 1 and on top, or state 0 and not on top.
    void start(bool onTop);
    bool state() const;
    // The picture now shown: 106, 107, 108 or 109.
    int bitmap() const { return m_bitmap; }
    QCheckBox* stateBox() const { return m_state; }

    static QString toolTipFor(bool state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void showBitmap(int bitmap);
    void click();

    QWidget* m_window;
    QCheckBox* m_state;
    int m_bitmap = 107;
    bool m_pressed = false;
};
