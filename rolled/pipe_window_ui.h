#pragma once
// What the four pipe windows build alike on top of the common control
// builders: captions that shrink to their box, option buttons that wrap,
// frames that keep the system face on a coloured window, and the exit key.
#include "common/controls_ui.h"
#include "common/list_refill_ui.h"
#include "common/mode_captions_ui.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QListWidget;

// A caption that wraps and, where the desktop's sans face runs wider than
// the one the window was laid out with, shrinks until it fits its box.
QLabel* pipeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QRgb colour = qRgb(0, 0, 0));
// Sets the caption's font: `base`, or smaller where the text needs it.
void fitLabel(QLabel* label, const QFont& base);

// A text box of the standard height (285 twips) with its text centred.
QLineEdit* pipeField(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
    const QString& allowedKeys);

// An option button whose caption wraps inside its box, in its own colour.
QRadioButton* pipeOption(QWidget* frame, const QString& name, const QString& text, int left, int top, int width,
    int height, QRgb colour = qRgb(0, 0, 0));

// Runs the action when the option becomes selected, by the user or by code
// with its signals open; choosing the option already selected changes
// nothing, so what was typed stays.
void onChosen(QRadioButton* option, QObject* context, std::function<void()> action);

// A frame in the system's window face, whatever the window's background.
QGroupBox* pipeFrame(
    QWidget* parent, const QString& name, const QString& title, int left, int top, int width, int height);

// A list box of sizes.
QListWidget* pipeList(QWidget* parent, const QString& name, int left, int top, int width, int height);

// The "Выход" key in its coloured face.
QPushButton* pipeExitButton(
    QWidget* window, const QString& name, int left, int top, int width, int height, QRgb face, double pointSize);
