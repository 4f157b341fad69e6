#pragma once
// The symbols of tolerances of form and position: pointing at a symbol shows
// its group and name; pointing elsewhere asks the user to point at one.
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class Форма61;
}

class Форма61 : public QWidget {
public:
    Форма61();
    ~Форма61() override; // defined where Ui::Форма61 is complete

    // Empties the group and shows the prompt in place of a name.
    void Имя();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::Форма61> m_ui;
    QList<QLabel*> m_symbols;
};
