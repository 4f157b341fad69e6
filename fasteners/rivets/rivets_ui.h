#pragma once
// The one binding of the three rivet windows: the head type chosen by its
// option, its small picture or its standard number; the material group box
// with its grade and kind; the count, mass and designation boxes; the chain
// the window's lists hang on. Each window adds to the chain, in the order
// they follow one another, its head options, its diameter list, the lists
// that follow the diameter and their refills, and gives its computation;
// a change refills the lists after it and then computes once.
#include "fasteners/rivets/rivets.h"

#include "common/ui/list_chain_ui.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

class ClickableLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TopmostPin;

// One head type's controls: its option, small picture and number label.
struct RivetHeadControls {
    QRadioButton* option;
    ClickableLabel* picture;
    ClickableLabel* number;
    QString pictureResource;
};

// The controls of a rivet window that are not on its chain of lists.
struct RivetWindowControls {
    QList<RivetHeadControls> heads;
    QComboBox* group; // Комбо3
    QLineEdit* count; // K
    QLineEdit* mass; // Текст12
    QLineEdit* designation; // Текст1
    TopmostPin* pin; // Рисунок3
};

class RivetWindow : public QWidget {
protected:
    // Wires the controls. A click on a head type's picture or number
    // selects its option; choosing the head type already selected changes
    // nothing, so the diameter and the length stay. The group box takes only
    // Backspace and completes nothing, the count takes digits and computes,
    // the mass and the designation take only Backspace; a double click on
    // the mass sends it to register X.
    void connectRivetWindow(const RivetWindowControls& controls);
    // The first steps of loading: the pin on, the count 1000 (raising nothing).
    void startRivetWindow();
    // The head types' options, in their order: the first link of the chain.
    QList<QRadioButton*> headOptions() const;
    // The place of the selected head type's option among them, from 0 (0
    // where none is selected). Each window turns it into its head type, once
    // (rivetHeadTypeAt).
    int headPlace() const;
    // The drawings of a picture box, drawn at its inside size.
    void loadDrawings(const QLabel* box, std::span<const QString> resources);
    // The grade and kind labels of the group's code, both empty for a text
    // that is no code; the group found, if any.
    const RivetGroup* showRivetGroup(std::span<const RivetGroup> groups, QLabel* grade, QLabel* kind);

    // The computation: labels, designation and mass from the outcome.
    virtual void compute() = 0;

    RivetWindowControls m_controls;
    std::vector<QPixmap> m_drawings;
    ListChain m_lists { this, [this] { compute(); } };
};
