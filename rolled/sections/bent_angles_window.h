#pragma once
// Bent angles: kind of angle and steel class choose the size list; a picked
// size shows its dimensions on the sketch, its area, and the mass of a number
// of pieces of a given length or the length of each piece for a total mass.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class BentAnglesWindow;
}

class BentAnglesWindow : public QWidget {
public:
    BentAnglesWindow();
    ~BentAnglesWindow() override;

    // Recomputes the window from its controls.
    void compute();

private:
    void connectControls();
    void load();

    // The kind of angle and the steel class fill the size list: its rows
    // for them, and "не выбрано" shown. It does not compute.
    void fillSizes();
    // The order of the dimensions in a size row, for the kind of angle.
    void showSizeOrder();
    void massFromLengthClicked();
    void lengthFromMassClicked();

    std::unique_ptr<Ui::BentAnglesWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
};
