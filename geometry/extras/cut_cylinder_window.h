#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class Форма65;
}

// A cylinder or pipe cut by an oblique plane: typed sizes take effect on
// "Считать", any change of an input empties the results.
class Форма65 : public QWidget {
public:
    Форма65();
    ~Форма65() override;

    // Checks the inputs and computes all results.
    void AA();
    // Empties the five result boxes; the unit captions stay.
    void Очистить();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void connectControls();
    void load();
    void choosePipe(bool pipe);
    // The always-on-top switch: its caption names the next click's action.
    void toggleOnTop();
    void showSwitchColour(QRgb colour);

    std::unique_ptr<Ui::Форма65> m_ui;
};
