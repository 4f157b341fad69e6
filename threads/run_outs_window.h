#pragma once
// Thread run-outs, undercuts, grooves and chamfers of five thread types:
// the choices decide which lists and sketches show (runOutLayout) and which
// record's fields the captions hold (computeRunOuts, threads/run_outs.h).
// The controls are the form run_outs_window.ui.
#include <QWidget>

#include <memory>

namespace Ui {
class Сбеги;
}

class QComboBox;

class Сбеги : public QWidget {
public:
    Сбеги();
    ~Сбеги() override;

    // Shows the lists, captions and sketches of the chosen type and side,
    // and refills the tool angle list with "20°" chosen, which recomputes.
    void tip();
    // The captions of both frames and the footnote.
    void AA();

private:
    void connectControls();
    void load();
    void typeClicked();
    // Empties the captions: the choices on screen name no record.
    void clearCaptions();
    QList<QComboBox*> lists() const;

    std::unique_ptr<Ui::Сбеги> m_ui;
};
