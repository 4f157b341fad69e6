#pragma once
// Tolerances of form and position: the kind of tolerance sets the interval
// list, the table and the window's height with its notes; interval and
// degree then give the value in micrometres or millimetres.
#include <QWidget>

#include <memory>

namespace Ui {
class FormPositionTolerancesWindow;
}

class FormPositionTolerancesWindow : public QWidget {
public:
    FormPositionTolerancesWindow();
    ~FormPositionTolerancesWindow() override; // defined where Ui::FormPositionTolerancesWindow is complete

    // Stores the kind state of the kind shown in its hidden boxes (none
    // changes for a text that names no kind).
    void storeKind();
    // The interval list of the kind state, its first entry shown.
    void refillIntervalList();
    // Shows or hides the notes of the kind state's table and sets the
    // window's height to match.
    void applyNotes();
    // The value and unit of the shown interval and degree.
    void compute();

protected:
    bool event(QEvent* event) override;

private:
    void chooseKind();
    void chooseIntervalOrDegree();
    void applyHeight();

    std::unique_ptr<Ui::FormPositionTolerancesWindow> m_ui;
};
