#pragma once
// The hot-rolled channels window: five series of sizes, the chosen size's
// dimensions on a sketch, and the mass of pieces of a length or the length
// of pieces of a mass.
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
    // Shows the series' sketch, empties the size list and every field.
    void clearSize();

private:
    void connectControls();
    void load();
    void chooseMode();
    void chooseSeries();
    ChannelSeries series() const;

    std::unique_ptr<Ui::ChannelsWindow> m_ui;
};
