#pragma once
// Results of the calculation windows go into register X of the main window.
#include <QString>
#include <functional>

class QWidget;

// Shows the main window (creating it anew if it was closed) and writes the
// text into register X unchanged; nothing in the main window reacts.
void sendToX(const QString& text);

// The double click on a result field: the number its text reads goes to
// register X as the program writes numbers (formatNumber: "0," shortened by
// hand goes as "0", "+5" typed over a result as "5", "1e20" as "1E+20",
// a result written out as "100000000000000000000000" as "1E+23"); an empty
// text, or one that reads as no number, is refused with "выполните сначала
// расчет!" and sends nothing.
void sendResultToX(QWidget* parent, const QString& text);

// The main window installs the receiver at program start.
void setRegisterXReceiver(std::function<void(const QString&)> receiver);

// An angle for register X: its value as radian number text, as degree number
// text, and as the text that shows it ("5° 43' 29"").
struct AngleForX {
    QString radians;
    QString degrees;
    QString text;

    // What register X takes as the main calculator's angle switch stands.
    const QString& valueFor(bool radiansOn) const { return radiansOn ? radians : degrees; }
};

// Shows the main window (creating it anew if it was closed), writes the
// angle into register X in the unit its angle switch is on and shows the
// angle's text beside register X. Nothing gets the focus.
void sendAngleToX(const AngleForX& angle);

// The main window installs the receiver at program start.
void setAngleToXReceiver(std::function<void(const AngleForX&)> receiver);
