#pragma once
// Roughness reference: the signs and their meaning, the replacement of the
// old classes, the lay directions, and the Ra range a machining method
// gives for a kind of surface and a finish class.
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class Форма27;
}

class Форма27 : public QWidget {
public:
    Форма27();
    ~Форма27() override; // defined where Ui::Форма27 is complete

    // The methods of the chosen kind of surface, the first one chosen.
    void Oper();
    // The classes of the chosen method, the first one chosen; the class list
    // shows only for a method with named classes.
    void SSS();
    // The Ra range of the chosen kind, method and class.
    void SSS_S();

private:
    void layChosen();

    std::unique_ptr<Ui::Форма27> m_ui;
    QList<QLabel*> m_laySketches;
    QList<QLabel*> m_laySymbols;
};
