#pragma once
// The I-beams window: beam sizes on a sketch, the cross-section area, and
// the mass of pieces of a length or the length of pieces of a mass.
#include <QWidget>

#include <memory>

namespace Ui {
class IBeamsWindow;
}

class IBeamsWindow : public QWidget {
public:
    IBeamsWindow();
    ~IBeamsWindow() override;

    // Recomputes the window from its controls.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();
    void chooseMassFromLength();
    void chooseLengthFromMass();

    std::unique_ptr<Ui::IBeamsWindow> m_ui;
};
