#pragma once
// Bent angles: kind of angle and steel class choose the size list; a picked
// size shows its dimensions on the sketch, its area, and the mass of a number
// of pieces of a given length or the length of each piece for a total mass.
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
    // Fills the size list for the chosen kind and steel class and shows
    // "не выбрано".
    void refillSizes();

private:
    void connectControls();
    void load();

    void fillSizes(const QStringList& rows);
    void massFromLengthClicked();
    void lengthFromMassClicked();
    void equalLegsClicked();
    void unequalLegsClicked();
    void lowStrengthClicked();
    void highStrengthClicked();

    std::unique_ptr<Ui::BentAnglesWindow> m_ui;
};
