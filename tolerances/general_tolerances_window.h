#pragma once
// General tolerances of form and position: the kind of tolerance sets the
// interval list and the notes; the interval and the degree then give the
// value in millimetres.
#include <QWidget>

#include <memory>

namespace Ui {
class GeneralTolerancesWindow;
}

class GeneralTolerancesWindow : public QWidget {
public:
    GeneralTolerancesWindow();
    ~GeneralTolerancesWindow() override; // defined where Ui::GeneralTolerancesWindow is complete

    // Stores the kind state of the kind shown in its hidden boxes and shows
    // its notes.
    void storeKind();
    // The interval list of the kind state, its first entry shown.
    void refillIntervalList();
    // The value of the shown interval and degree.
    void compute();

private:
    void chooseKind();

    std::unique_ptr<Ui::GeneralTolerancesWindow> m_ui;
};
