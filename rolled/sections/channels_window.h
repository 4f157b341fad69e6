#pragma once
// The hot-rolled channels window: five series of sizes, the chosen size's
// dimensions on a sketch, and the mass of pieces of a length or the length
// of pieces of a mass.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма16;
}
enum class ChannelSeries;

class Форма16 : public QWidget {
public:
    Форма16();
    ~Форма16() override;

    // Fills the dimension fields of the chosen size and computes M.
    void AA();
    // Shows the series' sketch, empties the size list and every field.
    void Очистить();

private:
    void connectControls();
    void load();
    void chooseMode();
    void chooseSeries();
    ChannelSeries series() const;

    std::unique_ptr<Ui::Форма16> m_ui;
};
