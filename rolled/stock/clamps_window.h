#pragma once
// Clamps of ГОСТ 24137-80: the chosen pipe diameter gives the dimensions
// over the sketch, the developed length of the bar and the designation; a
// material or typed density and a count give the mass. The sketch prints.
// The controls are the form clamps_window.ui; the results come from
// computeClamps (rolled/stock/clamps.h).
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class ClampsWindow;
}

class QLabel;

class ClampsWindow : public QWidget {
public:
    ClampsWindow();
    ~ClampsWindow() override;

    // The computation: labels, designation and mass.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();
    void print();

    std::array<QLabel*, 6> dimensionLabels() const; // Метка0(0) to Метка0(5)

    std::unique_ptr<Ui::ClampsWindow> m_ui;
};
