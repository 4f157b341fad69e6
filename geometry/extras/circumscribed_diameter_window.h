#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class CircumscribedDiameterWindow;
}

// Diameter of the circle circumscribed about a bar's cross-section.
class CircumscribedDiameterWindow : public QWidget {
public:
    CircumscribedDiameterWindow();
    ~CircumscribedDiameterWindow() override;

    // Captions and shown boxes of the chosen section.
    void showSectionInputs();
    // The diameter.
    void compute();

private:
    void chooseSection(int section);

    int m_sectionType = 0;
    std::unique_ptr<Ui::CircumscribedDiameterWindow> m_ui;
};
