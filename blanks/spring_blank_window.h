#pragma once
// Blank of a coil spring: the kind, D, d, H and the pitch of a compression
// spring; "Считать" gives the wire's length and mass and the mandrel, and
// "Печатать" prints the window with them.
#include "blanks/spring_blank.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SpringBlankWindow;
}

class SpringBlankWindow : public QWidget {
public:
    explicit SpringBlankWindow(QWidget* parent = nullptr);
    ~SpringBlankWindow() override;

private:
    void connectControls();
    void load();

    void chooseKind(bool compression);
    void compute();
    void print();
    // The window's image as printed: no keys, no heading of the results and
    // only the chosen kind, on white; the screen look comes back after.
    QImage printImage();

    std::unique_ptr<Ui::SpringBlankWindow> m_ui;
};
