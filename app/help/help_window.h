#pragma once
// The help window: the topic list on the left, the selected topic's text on
// the right. It keeps nothing between openings and always starts at the
// first topic. The controls are the form help_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class HelpWindow;
}

class HelpWindow : public QWidget {
public:
    HelpWindow();
    ~HelpWindow() override;

    // Shows the text of the selected entry, or the general hint when none
    // is selected.
    void showSelectedTopic();

private:
    void fillList();
    void connectControls();
    void load();

    std::unique_ptr<Ui::HelpWindow> m_ui;
};
