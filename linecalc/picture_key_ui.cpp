/*
 * A label that shows a rendered picture and draws a two-line frame, raised under the pointer and
 * sunken while pressed. The clicked, pressed and pressEnded signals of ClickableLabel drive the
 * action and m_pressed, and the mouse overrides switch the look. setLook redraws the whole face
 * pixmap each time, so every change of look ends in one setPixmap.
 */
#include "linecalc/picture_key_ui.h"

#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"

#include <QMouseEvent>
#include <QPainter>

PictureKey::PictureKey(QWidget* parent)
    : ClickableLabel(parent)
{
    // The action runs only if setAction has given one.
    connect(this, &ClickableLabel::clicked, this, [this] {
        if (m_click)
            m_click();
    });
    connect(this, &ClickableLabel::pressed, this, [this] {
        m_pressed = true;
        setLook(Look::Pressed);
    });
    // The look stays Pressed here; the next pointer move turns it to Hover.
    connect(this, &ClickableLabel::pressEnded, this, [this] { m_pressed = false; });
    setMouseTracking(true);
}

void PictureKey::setPicture(const QString& resource)
{
    m_picture = ::picture(resource, twSize(300, 300));
    setLook(m_look);
}

void PictureKey::setLook(Look look)
{
    m_look = look;
    // Drawn for the screen's pixel ratio, as the picture is.
    const QSize faceSize = size().isEmpty() ? twSize(360, 360) : size();
    const qreal ratio = m_picture.devicePixelRatio();
    QPixmap face(faceSize * ratio);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    const int shift = look == Look::Pressed ? 1 : 0;
    const QSize pictureSize = m_picture.deviceIndependentSize().toSize();
    painter.drawPixmap((faceSize.width() - pictureSize.width()) / 2 + shift,
                       (faceSize.height() - pictureSize.height()) / 2 + shift, m_picture);
    if (look != Look::Normal) {
        const QColor light(Qt::white);
        const QColor dark(0x80, 0x80, 0x80);
        const QRect r = QRect(QPoint(), faceSize).adjusted(0, 0, -1, -1);
        painter.setPen(look == Look::Hover ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(look == Look::Hover ? dark : light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    painter.end();
    setPixmap(face);
}

void PictureKey::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        setLook(Look::Hover);
    QLabel::mouseMoveEvent(event);
}

void PictureKey::enterEvent(QEnterEvent* event)
{
    if (!m_pressed)
        setLook(Look::Hover);
    QLabel::enterEvent(event);
}

void PictureKey::leaveEvent(QEvent* event)
{
    // The look goes to Normal even while the key is pressed; m_pressed is left as it is.
    setLook(Look::Normal);
    QLabel::leaveEvent(event);
}
