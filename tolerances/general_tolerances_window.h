#pragma once
// General tolerances of form and position: the kind of tolerance sets the
// interval list and the notes; the interval and the degree then give the
// value in millimetres.
#include "common/ui/list_chain_ui.h"
#include "tolerances/size_intervals.h"

#include <QWidget>

#include <memory>

namespace Ui {
class GeneralTolerancesWindow;
}

class GeneralTolerancesWindow : public QWidget {
public:
    GeneralTolerancesWindow();
    ~GeneralTolerancesWindow() override; // defined where Ui::GeneralTolerancesWindow is complete

    // The value of the shown interval and degree.
    void compute();

private:
    // The kind shown becomes the window's kind and shows its notes (a text
    // that names no kind changes nothing).
    void takeShownKind();

    std::unique_ptr<Ui::GeneralTolerancesWindow> m_ui;
    // The kind fills the interval list.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_kindLink;
    ToleranceKind m_kind {};
};
