#pragma once
// The I-beams window: beam sizes on a sketch, the cross-section area, and
// the mass of pieces of a length or the length of pieces of a mass.
#include <QWidget>

#include <memory>

namespace Ui {
class Dwutawr_1;
}

class Dwutawr_1 : public QWidget {
public:
    Dwutawr_1();
    ~Dwutawr_1() override;

    // Recomputes the window from its controls.
    void AA();

private:
    void fillLists();
    void connectControls();
    void load();
    void chooseMassFromLength();
    void chooseLengthFromMass();

    std::unique_ptr<Ui::Dwutawr_1> m_ui;
};
