/*
 * Creates the pipe windows' controls in code. Each maker builds the widget on its parent and sets
 * its object name, places it in twips with placeTw, and applies the colour it was given.
 */
#include "rolled/welded_pipe_controls_ui.h"

#include "common/form_ui.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QString cssColour(QRgb colour)
{
    // The alpha is dropped: qRgb(128, 0, 0) becomes "rgb(128, 0, 0)".
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

QLabel* pipeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
    Qt::Alignment align, QRgb colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColour(colour)));
    placeTw(label, left, top, width, height);
    // The font is fitted after placeTw, so contentsRect has the final size, and it uses the same
    // wrap flag the label shows the text with.
    label->setFont(fittingFont(label->font(), label->contentsRect(), int(align) | Qt::TextWordWrap, text));
    return label;
}

QLineEdit* pipeField(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, const QString& allowedKeys)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromUtf8(name));
    field->setAlignment(Qt::AlignCenter);
    // Every field has a fixed height of 285 twips; only its width varies.
    placeTw(field, left, top, width, 285);
    installKeyFilter(field, allowedKeys);
    return field;
}

QRadioButton* pipeOption(
    QGroupBox* frame, const char* name, const QString& text, int left, int top, int width, int height, QRgb colour)
{
    // WrappingRadioButton lets long captions wrap. The text colour goes through the palette's
    // WindowText.
    auto* option = new WrappingRadioButton(text, frame);
    option->setObjectName(QString::fromUtf8(name));
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    option->setPalette(palette);
    placeTw(option, left, top, width, height);
    return option;
}

QGroupBox* pipeFrame(QWidget* parent, const char* name, const QString& title, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromUtf8(name));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    frame->setPalette(palette);
    // autoFill paints the frame with the application's window colour, so a tinted window
    // background stops at the frame's edge.
    frame->setAutoFillBackground(true);
    placeTw(frame, left, top, width, height);
    return frame;
}
