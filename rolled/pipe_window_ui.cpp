/*
 * Builds the pipe windows' shared controls by calling the common builders and then adjusting each
 * result. Captions wrap and shrink to fit, text boxes centre their text, and option buttons wrap
 * and colour only their caption. Frames are repainted in the application's window colour, and the
 * exit key gets a bold sans font and its face colour.
 */
#include "rolled/pipe_window_ui.h"

#include "common/form_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

QLabel* pipeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
    Qt::Alignment align, QRgb colour)
{
    QLabel* label = makeLabel(parent, name, text, left, top, width, height, align);
    // Wrapping is switched on before fitting, because fitLabel measures the text as the label will
    // wrap it.
    label->setWordWrap(true);
    setTextColour(label, colour);
    fitLabel(label, label->font());
    return label;
}

void fitLabel(QLabel* label, const QFont& base)
{
    // The word-wrap flag is added to the label's own alignment, so the text is measured inside the
    // contents rectangle the same way the label lays it out.
    label->setFont(fittingFont(base, label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text()));
}

QLineEdit* pipeField(
    QWidget* parent, const QString& name, const QString& text, int left, int top, int width, const QString& allowedKeys)
{
    QLineEdit* field = makeField(parent, name, text, left, top, width, 285, allowedKeys);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

QRadioButton* pipeOption(
    QWidget* frame, const QString& name, const QString& text, int left, int top, int width, int height, QRgb colour)
{
    auto* option = makeControl<WrappingRadioButton>(frame, name);
    option->setText(text);
    placeTw(option, left, top, width, height);
    // Only the caption takes the colour; the check mark keeps the style's.
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    option->setPalette(palette);
    return option;
}

void onChosen(QRadioButton* option, QObject* context, std::function<void()> action)
{
    // toggled also fires for the option that loses the selection; acting only on checked runs the
    // action once per switch.
    QObject::connect(option, &QRadioButton::toggled, context, [action = std::move(action)](bool checked) {
        if (checked)
            action();
    });
}

QGroupBox* pipeFrame(
    QWidget* parent, const QString& name, const QString& title, int left, int top, int width, int height)
{
    QGroupBox* frame = makeFrame(parent, name, title, left, top, width, height);
    setBackgroundColour(frame, QApplication::palette().color(QPalette::Window).rgb());
    return frame;
}

QListWidget* pipeList(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* list = makeControl<QListWidget>(parent, name);
    placeTw(list, left, top, width, height);
    return list;
}

QPushButton* pipeExitButton(
    QWidget* window, const QString& name, int left, int top, int width, int height, QRgb face, double pointSize)
{
    QPushButton* exit = makeExitButton(window, name, left, top, width, height);
    exit->setFont(sansFont(pointSize, true));
    setButtonColour(exit, face);
    return exit;
}
