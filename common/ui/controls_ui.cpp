/*
 * Gives controls what the forms cannot. DoubleClickWatcher is an event filter owned by its widget;
 * it runs an action on a left double click and eats the event, and the send-to-X helpers build on
 * it. fittingFont shrinks a font in quarter-point steps until a text fits an area, while
 * captionArea and captionFlags tell it where and how a control lays out its caption.
 * fitCaptionGroup and WrappingRadioButton::captionFont bring a set of controls to one fitted size.
 * The colour helpers edit a copy of the widget's palette and set it back.
 */
#include "common/ui/controls_ui.h"

#include "common/ui/form_window_ui.h"
#include "common/ui/send_to_x_ui.h"
#include "common/ui/twips_ui.h"

#include <QCheckBox>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

using namespace Qt::StringLiterals;

namespace {

class DoubleClickWatcher : public QObject {
public:
    // Parented to the widget, so the filter is deleted with it and needs no other owner.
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
            // Returning true eats the double click, so the widget's own double-click handling
            // never sees it.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

QFont fittingFont(QFont font, const QRect& area, int flags, const QString& text)
{
    constexpr double kSmallest = 6.0;
    constexpr double kStep = 0.25;
    const auto fits = [&](const QFont& f) {
        const QRect needed = QFontMetrics(f).boundingRect(area, flags, text);
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    // A font already at 6 points or fitting comes back unchanged, so a designed size below 6 is
    // never raised.
    if (font.pointSizeF() <= kSmallest || fits(font))
        return font;
    if (flags & Qt::TextWordWrap) {
        // A wrapped text takes whole lines: one line too many asks a size
        // a line smaller in proportion, yet a little smaller already puts
        // the words back on the lines there are. The largest size of the
        // steps below the designed one that fits, found by halving the
        // steps between the smallest size and the designed one.
        int fitting = 0; // the smallest size, taken where none fits
        // Step i stands for 6 + i × 0.25 points; step fitting fits (or is the floor) and step
        // tooLarge does not. For 10 points, tooLarge is ceil(4 / 0.25) = 16, and halving 0..16
        // tries about four sizes instead of sixteen.
        int tooLarge = int(std::ceil((font.pointSizeF() - kSmallest) / kStep));
        while (tooLarge - fitting > 1) {
            const int middle = (fitting + tooLarge) / 2;
            QFont tried = font;
            tried.setPointSizeF(kSmallest + middle * kStep);
            (fits(tried) ? fitting : tooLarge) = middle;
        }
        // The loop ends with fitting one step below the smallest size found too large.
        font.setPointSizeF(kSmallest + fitting * kStep);
        return font;
    }
    // Every size asks the font system for a new face, so start near the size
    // that fits (text grows about in proportion to the size) instead of
    // walking down from the designed one, then step down to where it fits.
    const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
    // The scale is the smaller of the width and height ratios, counting only the sides that
    // overflow.
    double scale = 1.0;
    if (needed.width() > area.width() && needed.width() > 0)
        scale = std::min(scale, double(area.width()) / needed.width());
    if (needed.height() > area.height() && needed.height() > 0)
        scale = std::min(scale, double(area.height()) / needed.height());
    // One step above the proportional estimate, rounded up to a quarter point. For 12 points with
    // a text 120 pixels wide in 100: 12 × 100/120 = 10, so the start is 10.25, and the loop below
    // steps down from there.
    const double start = std::ceil(font.pointSizeF() * scale / kStep) * kStep + kStep;
    // A start at or above the designed size leaves the font as designed. For example, a scale of
    // 0.99 on 12 points gives 11.88, which rounds to 12 and then 12.25.
    if (start < font.pointSizeF())
        font.setPointSizeF(std::max(start, kSmallest));
    // max makes the last step land on exactly 6 points, where the loop stops whether the text fits
    // or not.
    while (font.pointSizeF() > kSmallest && !fits(font))
        font.setPointSizeF(std::max(font.pointSizeF() - kStep, kSmallest));
    return font;
}

QRect captionArea(const QWidget* control)
{
    // Checked first, because it is also a QRadioButton and wraps in its own textRect. dynamic_cast
    // is used since the class has no Q_OBJECT, which qobject_cast needs.
    if (const auto* wrapping = dynamic_cast<const WrappingRadioButton*>(control))
        return wrapping->textRect();
    const bool option = qobject_cast<const QRadioButton*>(control) != nullptr;
    if (option || qobject_cast<const QCheckBox*>(control)) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        QStyleOptionButton style;
        style.initFrom(button);
        const QRect contents = button->style()->subElementRect(
            option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, button);
        // Room for the focus frame around the caption.
        constexpr int kFocusFrame = 4;
        // The height is unbounded, so a single-line caption is tested for width only and the
        // designed box height never shrinks it.
        return QRect(contents.left(), 0, contents.width() - kFocusFrame, QWIDGETSIZE_MAX);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton style;
        style.initFrom(button);
        // The style may give a flat key a different contents rectangle, so the option states which
        // kind of key it is.
        style.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    return control->contentsRect();
}

int captionFlags(const QWidget* control)
{
    if (dynamic_cast<const WrappingRadioButton*>(control))
        return WrappingRadioButton::kTextFlags;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    if (qobject_cast<const QPushButton*>(control))
        return Qt::AlignCenter | Qt::TextSingleLine;
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
}

static QString captionText(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return QString();
}

void fitCaptionGroup(const QList<QWidget*>& controls, const CaptionTexts& texts)
{
    // The group starts from its smallest designed size; 0 marks that no control has been seen yet.
    // An empty list changes nothing.
    double size = 0;
    for (const QWidget* control : controls) {
        const double designed = control->font().pointSizeF();
        size = size == 0 ? designed : std::min(size, designed);
    }
    // Each control starts from the size left by those before it, so the size only falls, and the
    // group ends at the smallest size any control needed.
    for (const QWidget* control : controls) {
        QFont font = control->font();
        font.setPointSizeF(size);
        const QRect area = captionArea(control);
        const int flags = captionFlags(control);
        const QStringList shown = texts ? texts(control) : QStringList();
        // Each text the control may show narrows the font in turn; with no texts given, the
        // control's current caption is used.
        for (const QString& text : shown.isEmpty() ? QStringList { captionText(control) } : shown)
            font = fittingFont(font, area, flags, text);
        size = font.pointSizeF();
    }
    for (QWidget* control : controls) {
        // Controls already at the size are left alone, so setFont and the relayout it brings run
        // only where the size changes.
        if (control->font().pointSizeF() == size)
            continue;
        QFont font = control->font();
        font.setPointSizeF(size);
        control->setFont(font);
    }
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                        int height)
{
    auto* button = makeControl<QPushButton>(parent, name);
    button->setText(text);
    placeTw(button, left, top, width, height);
    return button;
}

void onDoubleClick(QWidget* widget, std::function<void()> action)
{
    widget->installEventFilter(new DoubleClickWatcher(widget, std::move(action)));
}

void emptyResultBoxes(std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes)
        box->setText(QString());
}

void writeInput(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void sendToXOnDoubleClick(QLineEdit* field, QWidget* window)
{
    field->setProperty("sendsToX", true);
    // The QPointer turns null if the window goes before the double click. The field is captured
    // bare because the watcher holding this lambda is the field's child and dies with it.
    QPointer<QWidget> owner(window);
    onDoubleClick(field, [field, owner] { sendResultToX(owner, field->text()); });
}

void sendAngleToXOnDoubleClick(QLineEdit* field, std::function<AngleForX()> angle)
{
    field->setProperty("sendsAngle", true);
    // angle() is called at each double click, so what is sent is the window's angle at that
    // moment.
    onDoubleClick(field, [angle = std::move(angle)] { sendAngleToX(angle()); });
}

void setTextColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, text boxes with Text and buttons with ButtonText, so one call
    // colours any of them.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    palette.setColor(QPalette::Base, QColor::fromRgb(colour));
    widget->setPalette(palette);
    // Without autoFillBackground a plain widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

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

QRect WrappingRadioButton::textRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    // The caption starts after the mark and its spacing: with a 13-pixel mark, 4 pixels of spacing
    // and a 200-pixel button, it spans x 17 to 199.
    return QRect(indicatorWidth + spacing, 0, width() - indicatorWidth - spacing, height());
}

QFont WrappingRadioButton::captionFont() const
{
    double size = font().pointSizeF();
    // A button with no parent forms a group of itself.
    const QObjectList group = parent() ? parent()->children() : QObjectList { const_cast<WrappingRadioButton*>(this) };
    for (const QObject* sibling : group) {
        // Each wrapping sibling, in child order, lowers size to the size at which its own caption
        // fits, starting no larger than the size so far. This runs on every paint, so a caption
        // change in any sibling shows at the next repaint.
        if (const auto* option = dynamic_cast<const WrappingRadioButton*>(sibling)) {
            QFont fitted = option->font();
            fitted.setPointSizeF(std::min(size, fitted.pointSizeF()));
            size = fittingFont(fitted, option->textRect(), kTextFlags, option->text()).pointSizeF();
        }
    }
    QFont caption = font();
    caption.setPointSizeF(size);
    return caption;
}

void WrappingRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);

    QStyleOptionButton indicator = option;
    // The mark sits at x 0, centred vertically, which is the geometry textRect assumes.
    indicator.rect = QRect(0, (height() - indicatorHeight) / 2, indicatorWidth, indicatorHeight);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const QRect textRect = this->textRect();
    constexpr int flags = kTextFlags;
    painter.setFont(captionFont());
    // A disabled button takes the Disabled colour group's text colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the text as laid out, not the whole box.
        focus.rect = painter.boundingRect(textRect, flags, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const
{
    // The whole box takes the click, caption and empty space alike.
    return rect().contains(pos);
}
