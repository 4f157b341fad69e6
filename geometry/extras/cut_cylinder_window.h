#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class CutCylinderWindow;
}

// A cylinder or pipe cut by an oblique plane: typed sizes take effect on
// "Считать", any change of an input empties the results; a pick from a list,
// or a material typed to one of its names, computes at once.
class CutCylinderWindow : public QWidget {
public:
    CutCylinderWindow();
    ~CutCylinderWindow() override;

    // Checks the inputs and computes all results.
    void compute();
    // Empties the five result boxes; the unit captions stay.
    void clearResults();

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

    std::unique_ptr<Ui::CutCylinderWindow> m_ui;
    bool m_onTop = false;
};
