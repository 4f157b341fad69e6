#pragma once
// The boxes every pipe window has, and how each window wires them: the
// length or mass typed, the count of pieces, the designation and the result,
// the two options that say which of length and mass is typed, and the wall
// list, the last of the window's chain of lists.
#include <QString>

#include <functional>

class ListChain;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

struct PipeBoxes {
    QLineEdit* lengthOrMass;
    QLineEdit* pieceCount;
    QLineEdit* designation;
    QLineEdit* result;
    QRadioButton* massFromLength;
    QRadioButton* lengthFromMass;
    QListWidget* wallList;
};

// The boxes of a pipe window's form, which names them alike.
template <class Form>
PipeBoxes pipeBoxesOf(const Form& form)
{
    return { form.lengthOrMass, form.pieceCount, form.designation, form.result, form.massFromLength,
             form.lengthFromMass, form.wallList };
}

// The key filters of the boxes: a number in the length or mass box,
// `countKeys` in the count box, no key in the designation and the result,
// which are only shown.
void filterPipeKeys(const PipeBoxes& boxes, const QString& countKeys);

// The wall list joins the window's chain last, filled by `fillWalls`; each
// option chooses its mode (true: mass from length), a length, mass or count
// typed computes, and a double click on the result sends it to register X.
void connectPipeBoxes(QWidget* window, ListChain& lists, const PipeBoxes& boxes, const std::function<void()>& fillWalls,
                      const std::function<void(bool)>& chooseMode, const std::function<void()>& compute);
