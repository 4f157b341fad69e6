#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCache>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

void setTiledBackground(QWidget* window, const QString& tileResource, QSize tileSize)
{
    const QPixmap tile = sharedPicture(tileResource, tileSize);
    if (tile.isNull())
        return;
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(tile));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

namespace {

// A picture's own size, laid out at 96 DPI, at the screen's logical DPI.
QSize scaledToScreen(const QSize& own)
{
    const double scale = formScale();
    return QSize(int(std::lround(own.width() * scale)), int(std::lround(own.height() * scale)));
}

// The drawing read once, drawn at the size asked for or at its own size,
// in pixels of the screen.
QPixmap drawnSvg(QSvgRenderer& renderer, std::optional<QSize> size)
{
    if (!renderer.isValid())
        return QPixmap();
    const QSize logical = size.value_or(scaledToScreen(renderer.defaultSize()));
    const qreal ratio = picturePixelRatio();
    QPixmap pix(logical * ratio);
    pix.setDevicePixelRatio(ratio);
    pix.fill(Qt::transparent);
    QPainter painter(&pix);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return pix;
}

// The pictures drawn lately, by resource, size and pixel ratio, gone with
// the application. A window draws the same sketches and thumbnails at every
// opening (and again as a pick shows another), and reading and drawing a
// drawing anew took a third of a window's opening; a copy of a picture
// kept here shares its pixels until it is painted on. The least lately
// drawn go past kDrawnKb.
class DrawnPictures : public QObject {
public:
    using QObject::QObject;

    static constexpr qsizetype kDrawnKb = 32 * 1024;
    QCache<QString, QPixmap> pictures { kDrawnKb };
};

// The picture under the key, drawn by `draw` where none is kept.
QPixmap drawnOnce(const QString& key, const std::function<QPixmap()>& draw)
{
    static QPointer<DrawnPictures> drawn;
    if (!qApp)
        return draw();
    if (!drawn)
        drawn = new DrawnPictures(qApp);
    if (const QPixmap* kept = drawn->pictures.object(key))
        return *kept;
    const QPixmap pix = draw();
    const qsizetype kb = qsizetype(pix.width()) * pix.height() * pix.depth() / 8 / 1024 + 1;
    drawn->pictures.insert(key, new QPixmap(pix), kb);
    return pix;
}

} // namespace

qreal picturePixelRatio()
{
    return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QPixmap picture(const QString& resource, QSize size)
{
    const qreal ratio = picturePixelRatio();
    const QString key = u"%1 %2x%3 %4"_s.arg(resource).arg(size.width()).arg(size.height()).arg(ratio);
    return drawnOnce(key, [&] {
        if (resource.endsWith(u".svg"_s)) {
            QSvgRenderer renderer(resource);
            return drawnSvg(renderer, size);
        }
        QPixmap pix(resource);
        const QSize pixels = size * ratio;
        if (pix.isNull())
            return pix;
        if (pix.size() != pixels)
            pix = pix.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pix.setDevicePixelRatio(ratio);
        return pix;
    });
}

// The SVG of the resource without its elements whose ids are listed (and
// all within them).
QByteArray svgWithout(const QString& resource, const QStringList& ids)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QByteArray kept;
    QXmlStreamWriter writer(&kept);
    int leftOutDepth = 0; // of the element being left out, 0 outside one
    while (!reader.atEnd()) {
        reader.readNext();
        if (leftOutDepth > 0) {
            leftOutDepth += reader.isStartElement() ? 1 : reader.isEndElement() ? -1 : 0;
            continue;
        }
        if (reader.isStartElement() && ids.contains(reader.attributes().value(u"id"_s).toString())) {
            leftOutDepth = 1;
            continue;
        }
        writer.writeCurrentToken(reader);
    }
    return reader.hasError() ? QByteArray() : kept;
}

QPixmap picture(const QString& resource, QSize size, const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return picture(resource, size);
    const QString key = u"%1 %2x%3 %4 without %5"_s.arg(resource)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(picturePixelRatio())
                            .arg(leftOut.join(u' '));
    return drawnOnce(key, [&] { return svgPicture(svgWithout(resource, leftOut), size); });
}

QPixmap svgPicture(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    return drawnSvg(renderer, size);
}

QString sketchLeader(const QWidget* label)
{
    return u"leader_"_s + label->objectName();
}

QPixmap picture(const QString& resource)
{
    if (resource.endsWith(u".svg"_s)) {
        const QString key = u"%1 own %2 %3"_s.arg(resource).arg(formScale()).arg(picturePixelRatio());
        return drawnOnce(key, [&] {
            QSvgRenderer renderer(resource);
            return drawnSvg(renderer, std::nullopt);
        });
    }
    const QPixmap own(resource);
    return own.isNull() ? own : picture(resource, scaledToScreen(own.size()));
}

namespace {

// The shared pictures, gone with the application.
class SharedPictures : public QObject {
public:
    using QObject::QObject;

    QHash<QString, QPixmap> pictures;
};

} // namespace

QPixmap sharedPicture(const QString& resource, QSize size)
{
    static QPointer<SharedPictures> shared;
    if (!shared)
        shared = new SharedPictures(qApp);
    const QString key = u"%1 %2x%3 %4"_s.arg(resource).arg(size.width()).arg(size.height()).arg(picturePixelRatio());
    auto found = shared->pictures.constFind(key);
    if (found == shared->pictures.cend())
        found = shared->pictures.insert(key, picture(resource, size));
    return *found;
}

void drawSketch(QLabel* box, const QString& resource)
{
    box->setPixmap(picture(resource, box->contentsRect().size()));
}

void setKeyPicture(QAbstractButton* key, const QString& resource, QSize size)
{
    key->setIcon(QIcon(sharedPicture(resource, size)));
    key->setIconSize(size);
}

void setWindowPicture(QWidget* window, const QString& resource)
{
    // Window managers draw title bar and task bar icons from 32 pixels.
    constexpr int kWindowIconPixels = 32;
    window->setWindowIcon(QIcon(sharedPicture(resource, QSize(kWindowIconPixels, kWindowIconPixels))));
}
