#pragma once
// Built-in pictures: sketches, icons, background tiles, drawn for the
// screen's pixel ratio, and the leaders that go with a sketch's labels.
#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QWidget;

// Tiles a built-in picture, drawn at the given size, over a window's
// background: the shared picture (sharedPicture), since the background is
// part of the palette the window's controls are drawn with.
void setTiledBackground(QWidget* window, const QString& tileResource, QSize tileSize);

// A built-in picture (SVG or PNG from the resources) at the given size in
// pixels; an SVG is drawn at that size, other pictures are scaled. The
// picture is drawn for the screen's pixel ratio (picturePixelRatio): at
// 200 % it holds twice the pixels each way and shows at the given size, as
// sharp as the captions beside it; its deviceIndependentSize() is the size
// it shows at. The size is a box's (contentsRect().size(), or drawSketch) or
// one in twips (twSize), never pixels written out: where only the font grows
// (a logical DPI above 96) the boxes grow, and a picture of pixels would
// stay at its 96-DPI size in them, away from the labels placed over it
// (tools/check-tree.py, `pictures`, refuses a size of number literals).
QPixmap picture(const QString& resource, QSize size);
// An SVG drawn as picture() draws it, without its elements whose ids are
// listed (and all within them): the leaders of a sketch's hidden labels.
QPixmap picture(const QString& resource, QSize size, const QStringList& leftOut);
// The text of an SVG drawn as picture() draws a resource's, not kept.
QPixmap svgPicture(const QByteArray& svg, QSize size);
// A sketch's leader goes with its label: the SVG groups each leader under
// the id "leader_" and its label's given name (`<g id="leader_М6">`), and
// the window draws the sketch without the leaders of the labels that show
// no caption.
QString sketchLeader(const QWidget* label);
// The same at the picture's own size, which is laid out at 96 DPI: at the
// screen's logical DPI it grows as the forms do (formScale).
QPixmap picture(const QString& resource);
// The pixel ratio pictures are drawn for: the screens' highest, 1 at 100 %.
qreal picturePixelRatio();
// A built-in picture drawn once for the program at the given size and kept
// while it runs: the picture of an icon or a background tile. Qt keeps what
// it draws of an icon, and the style what it draws of a control on a
// palette, in the pixmap cache under the picture's identity; a picture drawn
// anew at every opening of a window left its copies there each time, and
// the same picture lets every opening use those of the last.
QPixmap sharedPicture(const QString& resource, QSize size);

// Draws a built-in sketch at the size of its picture box, inside its frame.
void drawSketch(QLabel* box, const QString& resource);
// Gives a key (a push or tool button) a built-in picture as its icon, drawn
// once for the program (sharedPicture) at the icon size given (a size in
// twips, twSize, or the key's own less its frame) and shown at that size.
void setKeyPicture(QAbstractButton* key, const QString& resource, QSize size);
// The window's icon in its title bar: a built-in picture at the size the
// window manager's icons are drawn from, whatever the form's scale.
void setWindowPicture(QWidget* window, const QString& resource);
