#pragma once
// The bent channels window: equal- and unequal-flange channels of two steel
// classes; the chosen size row's dimensions on a sketch, the section's area,
// and the mass of pieces of a length or the length of pieces of a mass.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class BentChannelsWindow;
}
enum class BentChannelList;

class BentChannelsWindow : public QWidget {
public:
    BentChannelsWindow();
    ~BentChannelsWindow() override;

private:
    void connectControls();
    void load();
    void compute();
    void chooseMode();
    // The sketch, the order of the dimensions and the second flange's box
    // for the kind of flanges.
    void showFlanges();
    // The rows of one kind and steel in the size list, the first chosen;
    // it does not compute.
    void showSizes(BentChannelList list);
    // The rows of the chosen kind and steel.
    void refillSizes();

    std::unique_ptr<Ui::BentChannelsWindow> m_ui;
    ListChain m_lists { this, [this] { compute(); } };
};
