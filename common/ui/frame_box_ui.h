#pragma once
// A frame around a group of controls: the border runs at half the caption's
// height below the frame's top and the caption sits on that line, so the
// controls placed inside at their designed places stay clear of the border.
// makeFrame builds one; a form uses it as a promoted QGroupBox (header
// "common/ui/frame_box_ui.h").
#include <QGroupBox>

class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The top border line, in the frame's own pixels.
    int borderTop() const;
    // Where the caption is drawn; empty without a caption.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
