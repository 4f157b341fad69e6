#pragma once
// Controls shared by the rolled-section windows: the sketch of a section,
// the borderless boxes that lie on its dimension lines, option captions
// that keep to their designed widths.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRgb>
#include <QSize>

#include <initializer_list>

// A picture box showing a built-in sketch drawn at pixelSize from its top
// left corner, placed at left, top, width, height in twips.
QLabel* makeSketch(QWidget* parent, const QString& name, const QString& resource, QSize pixelSize, int left, int top,
    int width, int height);

// A borderless text box that lets the sketch show through, placed in twips.
QLineEdit* makeSketchField(QWidget* parent, const QString& name, int left, int top, int width, int height,
    Qt::Alignment align = Qt::AlignCenter);

// Gives a group of placed option buttons one caption size at which each
// fits its box (fitCaptionGroup), so no caption is cut.
void fitOptionCaptions(std::initializer_list<QRadioButton*> options);
