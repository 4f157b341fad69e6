#pragma once
// Results of the calculation windows go into register X of the main window.
#include <QString>
#include <functional>

class QWidget;

// Shows the main window (creating it anew if it was closed) and writes the
// text into register X unchanged; nothing in the main window reacts.
void SendToX(const QString& text);

// The double click on a result field: an empty field is refused with
// "выполните сначала расчет!", anything else goes to register X.
void sendResultToX(QWidget* parent, const QString& text);

// The main window installs the receiver at program start.
void setRegisterXReceiver(std::function<void(const QString&)> receiver);
