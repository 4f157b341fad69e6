/*
 * Shared window helpers: twips-to-pixel placement at 15 twips a pixel, centring, a key filter that
 * reads its allowed set from a property of the field, tiled backgrounds, pictures from the
 * resources and the program's sans font. The filter and the property work as a pair:
 * installKeyFilter sets the property and adds the filter, and setAllowedKeys later changes only
 * the property.
 */
#include "common/form_ui.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <cmath>

int tw(double twips)
{
    // Rounded to the nearest pixel: 1000 twips is 66.67 pixels and becomes 67.
    return int(std::lround(twips / 15.0));
}

double toTwips(int pixels)
{
    // Not rounded, so tw(toTwips(p)) gives p back.
    return pixels * 15.0;
}

void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

void resizeTw(QWidget* window, int width, int height)
{
    window->resize(tw(width), tw(height));
}

void centerOnScreen(QWidget* window)
{
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Centring the frame geometry centres the window with its title bar and borders, not only its
    // client area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

const char* const kAllowedKeys = "allowedKeys";

// Reads the field's allowed set at each key, so that a window may change it
// with the mode.
class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab:
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt:
        case Qt::Key_F4:
            // Navigation, editing and modifier keys and F4 always reach the field, whatever the
            // allowed set holds.
            return false;
        case Qt::Key_Backspace:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        // Keys that produce no text, such as function keys, pass.
        if (text.isEmpty())
            return false;
        const QString allowed = watched->property(kAllowedKeys).toString();
        for (QChar c : text) {
            // A single disallowed character swallows the whole key event; a backspace character is
            // always let through.
            if (c != u'\b' && !allowed.contains(c))
                return true;
        }
        return false;
    }
};

} // namespace

void installKeyFilter(QWidget* field, const QString& allowed)
{
    setAllowedKeys(field, allowed);
    // The filter is parented to the field and is destroyed with it.
    field->installEventFilter(new KeyFilter(field));
}

void setAllowedKeys(QWidget* field, const QString& allowed)
{
    field->setProperty(kAllowedKeys, allowed);
}

void setTiledBackground(QWidget* window, const QPixmap& tile)
{
    if (tile.isNull())
        return;
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(tile));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

QPixmap picture(const QString& resource, QSize size)
{
    if (resource.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(resource);
        // An SVG that fails to load gives a null pixmap rather than an empty picture.
        if (!renderer.isValid())
            return QPixmap();
        QPixmap pix(size);
        // The pixmap is cleared to transparent so that areas the SVG leaves undrawn stay
        // see-through.
        pix.fill(Qt::transparent);
        QPainter painter(&pix);
        renderer.render(&painter);
        return pix;
    }
    QPixmap pix(resource);
    // A null pixmap or one already at the requested size is returned as it is; other pictures are
    // stretched to the size without keeping their aspect ratio.
    if (pix.isNull() || pix.size() == size)
        return pix;
    return pix.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QFont sansFont(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    // The style hint lets the font system pick some sans-serif face when no family of this name is
    // installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
