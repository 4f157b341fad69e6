#pragma once
// A picture key of the line calculator: its resting picture, a raised frame
// under the pointer, a sunken one while pressed. The click fires on release
// over the key; the pressed look stays until the pointer moves. A form holds
// it as a promoted label; the window gives it its picture and action. The
// keyboard works it as a clickable label: Tab reaches it, Space and Enter
// click it.
#include "common/ui/clickable_label_ui.h"

#include <QPixmap>

#include <functional>

class PictureKey : public ClickableLabel {
public:
    enum class Look { Normal, Hover, Pressed };

    explicit PictureKey(QWidget* parent = nullptr);

    void setAction(std::function<void()> click) { m_click = std::move(click); }
    void setPicture(const QString& resource);

    Look look() const { return m_look; }
    void setLook(Look look);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::function<void()> m_click;
    QPixmap m_picture;
    Look m_look = Look::Normal;
    bool m_pressed = false;
};
