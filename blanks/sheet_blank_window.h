#pragma once
// Sheet blank: the theoretical blank from the finished dimensions, then the
// masses of the blank as the user edits it.
#include "blanks/sheet_blank.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Форма53;
}

class Форма53 : public QWidget {
public:
    Форма53();
    ~Форма53() override; // defined where Ui::Форма53 is complete

    void Теория();
    void Схема();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void load();
    void computeMasses();
    void layoutChosen(bool across);
    void countLeft();
    void write(const SheetBlankOutcome& out);
    SheetBlankInput input() const;

    std::unique_ptr<Ui::Форма53> m_ui;
};
