#pragma once
// Roughness by operation: the chosen operation fills the list of its
// characters of processing; the two choices give the economical roughness
// and, where there is one, the achievable one.
#include <QWidget>

#include <memory>

namespace Ui {
class OperationRoughnessWindow;
}

class OperationRoughnessWindow : public QWidget {
public:
    OperationRoughnessWindow();
    ~OperationRoughnessWindow() override; // defined where Ui::OperationRoughnessWindow is complete

    // The operation fills the character list. A change refills the list
    // after the changed one and computes once.
    enum class List { Operation, Character };
    void refresh(List from);
    // Refills the character list for the chosen operation, its first entry
    // chosen; it does not compute.
    void refillCharacters();
    // The roughness texts of the two choices.
    void compute();

private:
    void showRoughness(const QString& economical, const QString& achievable);

    std::unique_ptr<Ui::OperationRoughnessWindow> m_ui;
};
