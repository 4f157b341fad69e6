#pragma once
// What the three rivet windows share on screen: the head type chosen by its
// option, its small picture or its standard number; the material group box
// with its grade and kind; the count, mass and designation boxes.
#include "fasteners/rivets.h"

#include <QList>
#include <QString>
#include <functional>
#include <span>

class ClickableLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// One head type's controls: its option, small picture and number label.
struct RivetHeadControls {
    QRadioButton* option;
    ClickableLabel* picture;
    ClickableLabel* number;
    QString pictureResource;
};

// A click on a head type's picture or number selects its option; an option
// that becomes selected runs chosen(index). Choosing the head type already
// selected changes nothing, so the diameter and the length stay.
void connectRivetHeads(const QList<RivetHeadControls>& heads, QWidget* window, std::function<void(int)> chosen);
// The index of the selected head type's option.
int chosenRivetHead(const QList<RivetHeadControls>& heads);

// The key filters and the double click of the boxes every rivet window has:
// the group box takes only Backspace and completes nothing, the count takes
// digits, the mass and the designation only Backspace; a double click on the
// mass sends it to register X.
void setUpRivetBoxes(QComboBox* group, QLineEdit* count, QLineEdit* mass, QLineEdit* designation, QWidget* window);

// Runs chosen on a group picked from the list or a text edited to a code,
// and recompute on a text edited to none (Backspace), which leaves no mass.
void onRivetGroupChosen(QComboBox* group, QWidget* window, std::function<void()> chosen,
                        std::function<void()> recompute);

// Gruppa: the grade and kind labels of the code; a text that is no code
// changes neither. The group found, if any.
const RivetGroup* showRivetGroup(std::span<const RivetGroup> groups, const QString& code, QLabel* grade,
                                 QLabel* kind);
