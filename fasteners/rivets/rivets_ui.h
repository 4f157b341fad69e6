#pragma once
// What the three rivet windows share on screen: the head type chosen by its
// option, its small picture or its standard number; the material group box
// with its grade and kind; the count, mass and designation boxes.
#include "fasteners/rivets/rivets.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>
#include <span>
#include <vector>

class ClickableLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;
class TopmostPin;

// One head type's controls: its option, small picture and number label.
struct RivetHeadControls {
    QRadioButton* option;
    ClickableLabel* picture;
    ClickableLabel* number;
    QString pictureResource;
};

// The controls every rivet window has.
struct RivetWindowControls {
    QList<RivetHeadControls> heads;
    QListWidget* diameters; // Комбо1
    QListWidget* lengths; // Комбо2
    QComboBox* group; // Комбо3
    QLineEdit* count; // K
    QLineEdit* mass; // Текст12
    QLineEdit* designation; // Текст1
    TopmostPin* pin; // Рисунок3
};

// What the window does when the user chooses.
struct RivetWindowSteps {
    std::function<void()> headChosen;
    std::function<void()> diameterChosen;
    std::function<void()> groupChosen;
    std::function<void()> groupLeft; // the group's text edited to no code
    std::function<void()> recompute; // the computation, also after a length or a count
};

// Wires the shared controls. A click on a head type's picture or number
// selects its option; an option that becomes selected runs headChosen.
// Choosing the head type already selected changes nothing, so the diameter
// and the length stay. A group picked from the list, or a text edited to a
// code, runs groupChosen; a text edited to none (Backspace) runs groupLeft,
// which leaves no grade, kind, designation or mass. The group box takes only Backspace and completes
// nothing, the count takes digits, the mass and the designation only
// Backspace; a double click on the mass sends it to register X.
void connectRivetWindow(const RivetWindowControls& controls, QWidget* window, const RivetWindowSteps& steps);
// The first steps of loading: the pin on, the count 1000 (raising nothing).
void startRivetWindow(const RivetWindowControls& controls);
// The index of the selected head type's option.
int chosenRivetHead(const QList<RivetHeadControls>& heads);
// The drawings of a picture box, drawn at its inside size.
std::vector<QPixmap> rivetDrawings(const QLabel* box, std::span<const QString> resources);

// Gruppa: the grade and kind labels of the code; a text that is no code
// empties both. The group found, if any.
const RivetGroup* showRivetGroup(std::span<const RivetGroup> groups, const QString& code, QLabel* grade,
                                 QLabel* kind);
