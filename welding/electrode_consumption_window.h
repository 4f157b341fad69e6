#pragma once
// Electrode consumption: the joint, the thickness of its parts, the welding
// position, a continuous or intermittent weld, the electrode grade and the
// length of the welds give an approximate electrode mass, recomputed at every
// choice and keystroke, with the joint's section sketch. The controls are
// the form electrode_consumption_window.ui; the numbers come from
// welding/electrode_consumption.h.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма39;
}

class Форма39 : public QWidget {
public:
    explicit Форма39(QWidget* parent = nullptr);
    ~Форма39() override;

private:
    void connectControls();
    void load();
    void chooseGrade();
    // Sets up the chosen joint: its thickness list with the first one
    // chosen, its sketch centred in the frame and its description.
    void Соединение();
    void AA();

    std::unique_ptr<Ui::Форма39> m_ui;
};
