#pragma once
// The one binding of the three rivet windows: the head type chosen by its
// option, its small picture or its standard number; the diameter and length
// lists; the material group box with its grade and kind; the count, mass and
// designation boxes. A change refills the lists that follow it, in one fixed
// order, and then computes once (refresh). Each window gives its form's
// controls, its drawings and what its lists hold.
#include "fasteners/rivets/rivets.h"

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
class QListWidget;
class QRadioButton;
class TopmostPin;

// One head type's controls: its option, small picture and number label.
struct RivetHeadControls {
    QRadioButton* option;
    ClickableLabel* picture;
    ClickableLabel* number;
    QString pictureResource;
};

// The controls of a rivet window.
struct RivetWindowControls {
    QList<RivetHeadControls> heads;
    QListWidget* diameters; // Комбо1
    QListWidget* lengths; // Комбо2
    QComboBox* group; // Комбо3
    QLineEdit* count; // K
    QLineEdit* mass; // Текст12
    QLineEdit* designation; // Текст1
    TopmostPin* pin; // Рисунок3
    QListWidget* executions = nullptr; // Комбо4, where the window has it
    QListWidget* walls = nullptr; // Комбо5, where the window has it
};

// What the user changed, in the order the lists follow one another: the
// head type, the diameter, the group (a code picked or typed, or a text
// edited to no code), the execution, and the entries nothing depends on
// (length, wall, count).
enum class RivetChange { Head, Diameter, GroupCode, GroupCleared, Execution, Entry };

class RivetWindow : public QWidget {
public:
    // The drawing of the head type and what it shows.
    virtual void showHeadDrawing() = 0;
    // The diameter list of the head type, from its first item.
    virtual void refillDiameters() = 0;
    // The length list of the diameter, from the shortest.
    virtual void refillLengths() = 0;
    // The grade and kind of the group's code; a text that is no code
    // empties both.
    virtual void showGroup() = 0;

    // Refills the lists that follow the change and computes once: a head
    // type refills its drawing, its diameters and what follows the
    // diameter; a diameter, group or execution what follows it.
    void refresh(RivetChange from);

protected:
    // Wires the controls. A click on a head type's picture or number
    // selects its option; an option that becomes selected refreshes from
    // the head type. Choosing the head type already selected changes
    // nothing, so the diameter and the length stay. The group box takes only
    // Backspace and completes nothing, the count takes digits, the mass and
    // the designation only Backspace; a double click on the mass sends it to
    // register X.
    void connectRivetWindow(const RivetWindowControls& controls);
    // The first steps of loading: the pin on, the count 1000 (raising nothing).
    void startRivetWindow();
    // The index of the selected head type's option.
    int head() const;
    // The drawings of a picture box, drawn at its inside size.
    void loadDrawings(const QLabel* box, std::span<const QString> resources);
    // showGroup: the grade and kind labels of the code; the group found, if any.
    const RivetGroup* showRivetGroup(std::span<const RivetGroup> groups, QLabel* grade, QLabel* kind);

    // What follows a diameter (the lengths), a group (its grade and kind) and
    // an execution (nothing) in a window that does not say otherwise.
    virtual void refillAfterDiameter() { refillLengths(); }
    virtual void refillAfterGroup() { showGroup(); }
    virtual void refillAfterExecution() { }
    // The computation: labels, designation and mass from the outcome.
    virtual void compute() = 0;

    RivetWindowControls m_controls;
    std::vector<QPixmap> m_drawings;
};
