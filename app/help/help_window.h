#pragma once
// The help window: the topic list on the left, the selected topic's text on
// the right. It keeps nothing between openings and always starts at the
// first topic. The controls are the form help_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class Форма26;
}

class Форма26 : public QWidget {
public:
    Форма26();
    ~Форма26() override;

    // Shows the text of the selected entry, or the general hint when none
    // is selected.
    void Подсказки();

private:
    void fillList();
    void connectControls();
    void load();

    std::unique_ptr<Ui::Форма26> m_ui;
};
