#pragma once
// The bent channels window: equal- and unequal-flange channels of two steel
// classes; the chosen size row's dimensions on a sketch, the section's area,
// and the mass of pieces of a length or the length of pieces of a mass.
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

    // Refills the size list with the rows of one kind and steel, chooses the
    // first one and computes.
    void fillSizes(BentChannelList list);

private:
    void connectControls();
    void load();
    void compute();
    void chooseMode();
    void chooseEqualFlange();
    void chooseUnequalFlange();
    // The rows of the chosen kind and steel.
    void refillSizes();

    std::unique_ptr<Ui::BentChannelsWindow> m_ui;
};
