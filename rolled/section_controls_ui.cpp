#include "rolled/section_controls_ui.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

QLabel* makeSketch(QWidget* parent, const QString& name, const QString& resource, QSize pixelSize, int left, int top,
    int width, int height)
{
    auto* sketch = makeControl<QLabel>(parent, name);
    sketch->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sketch->setPixmap(picture(resource, pixelSize));
    placeTw(sketch, left, top, width, height);
    return sketch;
}

QLineEdit* makeSketchField(
    QWidget* parent, const QString& name, int left, int top, int width, int height, Qt::Alignment align)
{
    auto* field = makeControl<QLineEdit>(parent, name);
    field->setFrame(false);
    field->setAlignment(align);
    field->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    placeTw(field, left, top, width, height);
    return field;
}

void fitOptionCaptions(std::initializer_list<QRadioButton*> options)
{
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // The style's frame around a caption.
    constexpr int kMargin = 4;
    double size = 0;
    for (QRadioButton* option : options) {
        QStyleOptionButton style;
        style.initFrom(option);
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option)
            + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
        // Only the width counts: a single line keeps its height whatever
        // the designed box gives it.
        const QRect area(0, 0, option->width() - indicator - kMargin, QWIDGETSIZE_MAX);
        const double fitting = fittingFont(option->font(), area, flags, option->text()).pointSizeF();
        size = size == 0 ? fitting : std::min(size, fitting);
    }
    for (QRadioButton* option : options) {
        QFont font = option->font();
        font.setPointSizeF(size);
        option->setFont(font);
    }
}
