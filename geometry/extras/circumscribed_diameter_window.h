#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class Diametr;
}

// Diameter of the circle circumscribed about a bar's cross-section.
class Diametr : public QWidget {
public:
    Diametr();
    ~Diametr() override;

    // Captions and shown boxes of the chosen section.
    void Wid();
    // The diameter.
    void AA();

private:
    void chooseSection(int section);

    int m_sectionType = 0;
    std::unique_ptr<Ui::Diametr> m_ui;
};
