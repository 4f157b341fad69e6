#pragma once
// Designation examples of hot-rolled bar and shaped steel: a coloured diagram
// of the designation, lists that look up product standards, grades and
// groups, and worked examples with their written form. Nothing is computed.
// The controls are the form designation_examples_window.ui.
#include <QWidget>

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class DesignationExamplesWindow;
}

class DesignationExamplesWindow : public QWidget {
public:
    DesignationExamplesWindow();
    ~DesignationExamplesWindow() override;

private:
    void fillLists();
    void connectControls();
    void load();

    // The standard of the chosen product, the meaning of the chosen group,
    // the text and picture of the chosen example.
    void showStandard();
    void showGroupMeaning();
    void showExample();

    // Изображение1 to Изображение5, one per example.
    std::array<QLabel*, 5> pictures() const;

    std::unique_ptr<Ui::DesignationExamplesWindow> m_ui;
};
