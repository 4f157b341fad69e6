#pragma once
// Thread run-outs, undercuts, grooves and chamfers of five thread types:
// the choices decide which lists and sketches show (runOutLayout) and which
// record's fields the captions hold (computeRunOuts, threads/run_outs.h).
// The controls are the form run_outs_window.ui.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class RunOutsWindow;
}

class QComboBox;

class RunOutsWindow : public QWidget {
public:
    RunOutsWindow();
    ~RunOutsWindow() override;

    // The captions of both frames and the footnote.
    void compute();

private:
    void connectControls();
    void load();
    // The size list of the chosen type and its caption, the first size
    // chosen.
    void refillSizes();
    // Shows the lists, captions and sketches of the chosen type and side,
    // and refills the tool angle list with "20°" chosen; it does not
    // compute.
    void showLayout();
    // Empties the captions: the choices on screen name no record.
    void clearCaptions();
    QList<QComboBox*> lists() const;

    std::unique_ptr<Ui::RunOutsWindow> m_ui;
    // The lists hang one on another: the type fills the sizes; the type,
    // side and groove type choose the layout with its tool angles.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_sizeLink;
};
