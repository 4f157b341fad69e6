/*
 * Helpers that build controls at positions given in twips, colour them, fit text to a box and
 * react to double-clicks. Each make function creates a control through makeControl, sets its text
 * and places it with placeTw. Double-clicks are caught by a filter object parented to the watched
 * widget, so the filter is destroyed with that widget. WrappingRadioButton paints its own
 * indicator and a wrapped label shrunk by fittingFont, and it accepts a click anywhere in its
 * rectangle.
 */
#include "common/controls_ui.h"

#include "common/form_ui.h"
#include "common/form_window_ui.h"
#include "common/send_to_x_ui.h"

#include <QEvent>
#include <algorithm>
#include <cmath>
#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Runs an action on a left double-click of the widget it watches; being the widget's child, it
// lives exactly as long as that widget.
class DoubleClickWatcher : public QObject {
public:
    DoubleClickWatcher(QWidget* widget, std::function<void()> action)
        : QObject(widget), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_action();
            // Consuming the event keeps the widget's own double-click handling from running; other
            // events and double-clicks of other buttons pass on.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

// Returns the largest size, in 0.25-point steps down from the given one, at which the text fits
// the area with these flags, but never below 6 points; a font already fitting or at 6 points or
// less comes back unchanged.
QFont fittingFont(QFont font, const QRect& area, int flags, const QString& text)
{
    constexpr double kSmallest = 6.0;
    constexpr double kStep = 0.25;
    const auto fits = [&](const QFont& f) {
        const QRect needed = QFontMetrics(f).boundingRect(area, flags, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    if (font.pointSizeF() <= kSmallest || fits(font))
        return font;
    // Every size asks the font system for a new face, so start near the size
    // that fits (text grows about in proportion to the size) instead of
    // walking down from the designed one, then step down to where it fits.
    const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
    // scale is the shrink needed on the tighter side; for example, text needing 120 px in a 100 px
    // width at 10 points gives 0.8333.
    double scale = 1.0;
    if (needed.width() > area.width() && needed.width() > 0)
        scale = std::min(scale, double(area.width()) / needed.width());
    if (needed.height() > area.height() && needed.height() > 0)
        scale = std::min(scale, double(area.height()) / needed.height());
    // Rounded up to a step and one step added, so the search starts just above the estimate; for
    // 10 points at 0.8333 this gives 8.5 + 0.25 = 8.75.
    const double start = std::ceil(font.pointSizeF() * scale / kStep) * kStep + kStep;
    // The estimate is used only when it is below the current size; otherwise the walk starts from
    // the current size.
    if (start < font.pointSizeF())
        font.setPointSizeF(std::max(start, kSmallest));
    // Steps down 0.25 at a time, stopping at 6 points even if the text still does not fit there.
    while (font.pointSizeF() > kSmallest && !fits(font))
        font.setPointSizeF(std::max(font.pointSizeF() - kStep, kSmallest));
    return font;
}

// Sets the object name and title and then hands the frame to setWindowFrame with the icon resource
// and the minimise flag.
void setupWindow(QWidget* window, const QString& name, const QString& title, const QString& iconResource,
                 bool minimiseBox)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    setWindowFrame(window, iconResource, minimiseBox);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                  Qt::Alignment align)
{
    auto* label = makeControl<QLabel>(parent, name);
    label->setText(text);
    label->setAlignment(align);
    placeTw(label, left, top, width, height);
    return label;
}

// A text field placed in twips whose typed characters are limited to allowedKeys by the key
// filter.
QLineEdit* makeField(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height, const QString& allowedKeys)
{
    auto* field = makeControl<QLineEdit>(parent, name);
    field->setText(text);
    placeTw(field, left, top, width, height);
    installKeyFilter(field, allowedKeys);
    return field;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                         int height)
{
    auto* option = makeControl<QRadioButton>(parent, name);
    option->setText(text);
    placeTw(option, left, top, width, height);
    return option;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& title, int left, int top, int width,
                     int height)
{
    auto* frame = makeControl<QGroupBox>(parent, name);
    frame->setTitle(title);
    placeTw(frame, left, top, width, height);
    return frame;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                        int height)
{
    auto* button = makeControl<QPushButton>(parent, name);
    button->setText(text);
    placeTw(button, left, top, width, height);
    return button;
}

QPushButton* makeExitButton(QWidget* window, const QString& name, int left, int top, int width, int height)
{
    QPushButton* exit = makeButton(window, name, QStringLiteral("Выход"), left, top, width, height);
    // Clicking the exit button closes the window it was created on.
    QObject::connect(exit, &QPushButton::clicked, window, &QWidget::close);
    return exit;
}

void onDoubleClick(QWidget* widget, std::function<void()> action)
{
    // The watcher is parented to the widget, so it needs no separate deletion.
    widget->installEventFilter(new DoubleClickWatcher(widget, std::move(action)));
}

void sendToXOnDoubleClick(QLineEdit* field, QWidget* window)
{
    // The field is captured bare because the watcher dies with the field; the window is held
    // through QPointer, which reads null once the window is destroyed, and the field's text is
    // read at the moment of the double-click.
    QPointer<QWidget> owner(window);
    onDoubleClick(field, [field, owner] { sendResultToX(owner, field->text()); });
}

// All three text roles are set so that labels, edits and buttons each take the colour.
void setTextColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

// Window colours frames and labels and Base colours the inside of edits and lists; auto fill makes
// the widget paint its Window colour at all.
void setBackgroundColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    palette.setColor(QPalette::Base, QColor::fromRgb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Only the Window role changes, so edit and list interiors keep their colour.
void setWindowColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setButtonColour(QWidget* button, QRgb colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor::fromRgb(colour));
    button->setPalette(palette);
}

// A current item that is not selected counts as no selection and gives empty text.
QString selectedItemText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// The indicator is centred vertically at the left edge, and the text fills the rest of the width,
// word-wrapped and shrunk by fittingFont until it fits the button's height.
void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);

    QStyleOptionButton indicator = option;
    indicator.rect = QRect(0, (height() - indicatorHeight) / 2, indicatorWidth, indicatorHeight);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const QRect textRect(indicatorWidth + spacing, 0, width() - indicatorWidth - spacing, height());
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setFont(fittingFont(font(), textRect, flags, text()));
    // A disabled button draws its text in the Disabled group's colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame surrounds the text as it was drawn, not the whole text area.
        focus.rect = painter.boundingRect(textRect, flags, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}


// The whole rectangle, including wrapped lines of text, counts as a hit.
bool WrappingRadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
