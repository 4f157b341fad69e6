#pragma once
// Controls and events the pipe windows need beyond Qt's own.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "common/controls_ui.h"

// A colour as a style sheet value.
QString cssColour(QRgb colour);

// Controls of the pipe windows, named and placed in twips as their design
// gives; fields centre their text and screen keys with the allowed set.
QLabel* pipeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
    Qt::Alignment align, QRgb colour = qRgb(0, 0, 0));
QLineEdit* pipeField(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, const QString& allowedKeys);
// An option button in a frame, with its own text colour.
QRadioButton* pipeOption(
    QGroupBox* frame, const char* name, const QString& text, int left, int top, int width, int height, QRgb colour);
// A frame in the system's window colour, whatever the window's background.
QGroupBox* pipeFrame(QWidget* parent, const char* name, const QString& title, int left, int top, int width, int height);
