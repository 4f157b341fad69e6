#pragma once
// What the windows' forms cannot say about their controls: named controls
// made from data (keys, thumbnails), the double click that sends a result to
// register X, colours, fitting captions, and an option button whose caption
// wraps.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

struct AngleForX;

// A new control of type T named `name`, child of parent.
template <class T>
T* makeControl(QWidget* parent, const QString& name)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    return control;
}

// A key placed at left, top, width, height in twips (the keypad of the main
// window is built from its table).
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                        int height);

// Runs the action on every left double click on the widget.
void onDoubleClick(QWidget* widget, std::function<void()> action);
// A double click on a result field sends its text to register X (an empty
// field is refused with the usual message); the field is marked with the
// property "sendsToX", a result box.
void sendToXOnDoubleClick(QLineEdit* field, QWidget* window);
// Empties result boxes for good: Ctrl+Z in one does not bring back the
// result it showed, which belonged to other inputs. (QLineEdit::clear()
// keeps the old text in the box's undo history; setText does not.)
void emptyResultBoxes(std::initializer_list<QLineEdit*> boxes);
// Writes a run's text into an input box where it differs from the box's
// text: writing a box ends its undo history, so a run that leaves a text as
// typed leaves the user's own edits to Ctrl+Z.
void writeInput(QLineEdit* box, const QString& text);
// A double click on an angle box sends the angle the window gives (value and
// text) to the main window (sendAngleToX); the box is marked with the
// property "sendsAngle", so that checks over every window know it.
void sendAngleToXOnDoubleClick(QLineEdit* field, std::function<AngleForX()> angle);

// Colours through the palette (cheaper than style sheets and kept by the
// style): text; the background of a text box or list (its field and its
// surround, filled); a window's or frame's own colour (filled; the text
// boxes inside keep theirs); and a key's face.
void setTextColour(QWidget* widget, QRgb colour);
void setBackgroundColour(QWidget* widget, QRgb colour);
void setWindowColour(QWidget* widget, QRgb colour);
void setButtonColour(QWidget* button, QRgb colour);

// Shrinks a font until the text fits the area (where the window's face is
// missing and the desktop's sans face runs wider), down to 6 points.
QFont fittingFont(QFont font, const QRect& area, int flags, const QString& text);

// Where a control shows its caption, in its own pixels, and how it lays it
// out (alignment and wrapping): a key's face inside its bevel, a label's
// contents, an option's or check box's text beside its mark (a single line
// keeps its height whatever the designed box gives it).
QRect captionArea(const QWidget* control);
int captionFlags(const QWidget* control);

// The texts a control of a caption group shows over time (a key whose
// caption follows the active register); its own text where none is given.
using CaptionTexts = std::function<QStringList(const QWidget* control)>;
// Gives every control of a group one font: the largest, no larger than the
// smallest designed one, at which each caption shows whole in its control,
// so a group never shows mixed sizes. Shrinks only where a caption needs it.
void fitCaptionGroup(const QList<QWidget*>& controls, const CaptionTexts& texts = {});

// An option button whose caption wraps onto several lines inside its box;
// the whole box takes the click. The wrapping options of one container are
// one group: they show their captions in one size, the largest at which
// each fits (fitCaptionGroup), whatever their designed sizes.
class WrappingRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Where the caption wraps: the box beside the mark, full height.
    QRect textRect() const;
    static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    // The font the caption shows in: the button's own, at the group's size.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
