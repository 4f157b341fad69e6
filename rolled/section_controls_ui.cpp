/*
 * Builds the controls shared by the section windows: a picture label anchored at its top left, a
 * frameless see-through line edit, and a caption fitter for option buttons. Each placed control is
 * positioned with placeTw before it is returned.
 */
#include "rolled/section_controls_ui.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"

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
    // A transparent Base together with the translucent attribute lets the sketch beneath the field
    // show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    placeTw(field, left, top, width, height);
    return field;
}

void fitOptionCaptions(std::initializer_list<QRadioButton*> options)
{
    fitCaptionGroup(QList<QWidget*>(options.begin(), options.end()));
}
