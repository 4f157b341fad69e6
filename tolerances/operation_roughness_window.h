#pragma once
// Roughness by operation: the chosen operation fills the list of its
// characters of processing; the two choices give the economical roughness
// and, where there is one, the achievable one.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

namespace Ui {
class OperationRoughnessWindow;
}

class OperationRoughnessWindow : public QWidget {
public:
    OperationRoughnessWindow();
    ~OperationRoughnessWindow() override; // defined where Ui::OperationRoughnessWindow is complete

    // The roughness texts of the two choices.
    void compute();

private:
    // The character list of the chosen operation, its heading and its first
    // entry chosen; it does not compute.
    void refillCharacters();
    void showRoughness(const QString& economical, const QString& achievable);

    std::unique_ptr<Ui::OperationRoughnessWindow> m_ui;
    // The operation fills the character list.
    ListChain m_lists { this, [this] { compute(); } };
};
