#include "rolled/welded_pipe_controls_ui.h"

#include "common/form_ui.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

class DoubleClickWatcher : public QObject {
public:
    DoubleClickWatcher(QWidget* widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// The desktop's sans font runs wider than the one the design was laid out
// with: a caption that would not fit its box is set a little smaller.
QFont fittingFont(QFont font, const QRect& area, int flags, const QString& text)
{
    constexpr double kSmallest = 6.0;
    while (font.pointSizeF() > kSmallest) {
        const QRect needed = QFontMetrics(font).boundingRect(area, flags, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return font;
}

} // namespace

void onDoubleClick(QWidget* widget, std::function<void()> action)
{
    widget->installEventFilter(new DoubleClickWatcher(widget, std::move(action)));
}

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
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(textRect, flags, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

QString selectedItemText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

QString cssColour(QRgb colour)
{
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
    label->setFont(fittingFont(label->font(), label->contentsRect(), int(align) | Qt::TextWordWrap, text));
    return label;
}

QLineEdit* pipeField(
    QWidget* parent, const char* name, const QString& text, int left, int top, int width, const QString& allowedKeys)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromUtf8(name));
    field->setAlignment(Qt::AlignCenter);
    placeTw(field, left, top, width, 285);
    installKeyFilter(field, allowedKeys);
    return field;
}

QRadioButton* pipeOption(
    QGroupBox* frame, const char* name, const QString& text, int left, int top, int width, int height, QRgb colour)
{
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
    frame->setAutoFillBackground(true);
    placeTw(frame, left, top, width, height);
    return frame;
}

void setBackgroundColour(QWidget* window, QRgb colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
