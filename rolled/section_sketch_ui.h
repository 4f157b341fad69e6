#pragma once
// The sketch of a section and the borderless boxes that lie on its
// dimension lines, shared by the rolled-section windows.
#include <QLabel>
#include <QLineEdit>
#include <QSize>

// A picture box showing a built-in sketch drawn at pixelSize from its top
// left corner, placed at left, top, width, height in twips.
QLabel* makeSketch(QWidget* parent, const QString& name, const QString& resource, QSize pixelSize, int left, int top,
                   int width, int height);

// A borderless text box that lets the sketch show through, placed in twips.
QLineEdit* makeSketchField(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           Qt::Alignment align = Qt::AlignCenter);
