#pragma once
// The hot-rolled channels window: five series of sizes, the chosen size's
// dimensions on a sketch, and the mass of pieces of a length or the length
// of pieces of a mass.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ChannelsWindow;
}
enum class ChannelSeries;

class ChannelsWindow : public QWidget {
public:
    ChannelsWindow();
    ~ChannelsWindow() override;

    // Fills the dimension fields of the chosen size and computes M.
    void compute();

private:
    void connectControls();
    void load();
    void chooseMode();
    // The series fills the size list: its sketch shown, every field
    // emptied, its sizes listed and the first chosen. It does not compute.
    void fillSizes();
    // Shows the series' sketch, empties the size list and every field.
    void clearSize();
    ChannelSeries series() const;

    std::unique_ptr<Ui::ChannelsWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
};
