#pragma once
// Sheet blank: the theoretical blank from the finished dimensions, then the
// masses of the blank as the user edits it.
#include "blanks/sheet_blank.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SheetBlankWindow;
}

class SheetBlankWindow : public QWidget {
public:
    SheetBlankWindow();
    ~SheetBlankWindow() override; // defined where Ui::SheetBlankWindow is complete

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void load();
    // The blank from the finished dimensions ("Теоретическая заготовка").
    void makeTheoreticalBlank();
    // "Считать": the masses of the blank as it stands, or the theoretical
    // blank while none has been made.
    void compute();
    // Shows the layout sketch that fits the count and the chosen layout.
    void showLayoutSketch();
    void layoutChosen(bool across);
    void countLeft();
    void write(const SheetBlankOutcome& out);
    SheetBlankInput input() const;

    std::unique_ptr<Ui::SheetBlankWindow> m_ui;
    // The theoretical blank stands: "Считать" computes its masses. The
    // form's hidden box shows the same.
    bool m_blankComputed = false;
};
