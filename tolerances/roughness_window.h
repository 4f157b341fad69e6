#pragma once
// Roughness reference: the signs and their meaning, the replacement of the
// old classes, the lay directions, and the Ra range a machining method
// gives for a kind of surface and a finish class.
#include "common/ui/list_chain_ui.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class RoughnessWindow;
}

class RoughnessWindow : public QWidget {
public:
    RoughnessWindow();
    ~RoughnessWindow() override; // defined where Ui::RoughnessWindow is complete

    // The Ra range of the chosen kind, method and class.
    void compute();

private:
    // The methods of the chosen kind of surface, the first one chosen.
    void refillMethods();
    // The classes of the chosen method, the first one chosen; the class list
    // shows only for a method with named classes.
    void refillClasses();
    void layChosen();

    std::unique_ptr<Ui::RoughnessWindow> m_ui;
    QList<QLabel*> m_laySketches;
    QList<QLabel*> m_laySymbols;
    // The kind of surface fills the methods, the method the classes.
    ListChain m_lists { this, [this] { compute(); } };
};
