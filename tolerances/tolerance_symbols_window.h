#pragma once
// The symbols of tolerances of form and position: pointing at a symbol shows
// its group and name; pointing elsewhere asks the user to point at one.
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class ToleranceSymbolsWindow;
}

class ToleranceSymbolsWindow : public QWidget {
public:
    ToleranceSymbolsWindow();
    ~ToleranceSymbolsWindow() override; // defined where Ui::ToleranceSymbolsWindow is complete

    // Empties the group and shows the prompt in place of a name.
    void showPrompt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::ToleranceSymbolsWindow> m_ui;
    QList<QLabel*> m_symbols;
};
