#pragma once
// Window building blocks shared by every window: twips placement, the key
// filter, quiet filling of lists, tiled backgrounds and built-in pictures.
#include <QMargins>
#include <QPixmap>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QLabel;

// Twips to pixels at the screen's logical DPI: 15 twips make one pixel at
// 96 DPI, 10 at 144 DPI.
int tw(double twips);
double toTwips(int pixels);
// The screen's pixels for one pixel of a form, which is laid out at 96 DPI
// (1.5 at 144 DPI); setUpForm places the form's controls with it.
double formScale();
// A size given in twips, in pixels (tw() of each side): the size of a
// picture or icon that is not its box's.
QSize twSize(int widthTwips, int heightTwips);
// Places a control at left, top, width, height given in twips.
void placeTw(QWidget* w, int left, int top, int width, int height);
// Window sizes. A window's width and height in twips are its outer size,
// title bar and border included; its controls are placed inside. The inside size is the outer size less the window's
// frame:
// - the frame the platform reports, once the window is shown and framed by
//   a window manager (a reported frame counts when it has a title bar);
// - otherwise, before the window manager has framed the window, under the
//   offscreen platform or on an X server without a window manager, a usual
//   frame: a title bar of kUsualTitleBar pixels (top border included) and a
//   border of kUsualBorder pixels on the other sides, about what common
//   window managers draw and what the windows were laid out with.
// A window sized by resizeTw keeps its outer size when the real frame turns
// out to differ from the usual one: its inside size and any size limits set
// by then shift by the difference, once.
inline constexpr int kUsualTitleBar = 27;
inline constexpr int kUsualBorder = 4;
// The frame around a window's inside (see above), in pixels.
QMargins windowFrame(const QWidget* window);
// The inside size that leaves this outer size, in twips.
QSize insideSizeTw(const QWidget* window, int width, int height);
// Gives a window the inside size that leaves this outer size, in twips.
void resizeTw(QWidget* window, int width, int height);
// A window of fixed size (a fixed border) with this outer size in twips;
// a width of 0 keeps the window's inside width and fixes the outer height.
void fixOuterSizeTw(QWidget* window, int width, int height);
// A window's outer size in pixels: its inside size and its frame.
QSize outerSize(const QWidget* window);
// Centres a top-level window, frame included, on its screen.
void centerOnScreen(QWidget* window);
// A top-level window's place and size on the screen, frame included.
QRect outerGeometry(const QWidget* window);
// Keeps a top-level window within its screen's available area with the frame the window manager draws: one that
// fits opens at its designed size, one that does not scrolls its designed content within what the area leaves
// (screenScrollArea, common/ui/screen_scroll_ui.h); where the program places it, its frame is moved in over an edge.
// A window not yet framed is fitted again to its real frame, and one sized later by resizeTw or fixOuterSizeTw
// again too. Every window the registry opens is kept so (openWindow), before it is shown and after.
void keepWithinScreen(QWidget* window);
// The outer width in twips a window opens at from the width it stored: the
// stored width where it is above the least width and no wider than the
// available screen, the least width otherwise. A stored width wider than
// the screen is taken for a damaged record, as is one that is no number.
double openingWidthTw(const QWidget* window, double stored, double leastWidth);

// Screens typed characters by screenedKey (common/input_helpers.h): only those
// in the allowed set and Backspace reach the field; keys without a character
// (arrows, Delete, Tab) pass, and so do the keys of the box's own editing
// menu (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Z), which do what its items do.
// Pasted text is not screened: computations must fail cleanly on it. The
// field keeps the allowed set as its property "allowedKeys", which the
// filter reads at each key, so that one check can try every field of every
// window against what it declares.
void installKeyFilter(QWidget* field, const QString& allowed);
// A new allowed set for a field with a key filter, where the set changes
// with the window's mode.
void setAllowedKeys(QWidget* field, const QString& allowed);

// Runs fill() with the object's signals blocked, so that filling a list or
// setting a text does not fire its handlers; the caller then calls the
// handler itself where it should run.
template <class Fill>
void fillSilently(QObject* object, Fill fill)
{
    const QSignalBlocker blocker(object);
    fill();
}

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

// The windows' font: Liberation Sans, which has the widths of the face the
// windows were laid out with (tools/install-deps.sh installs it), or the
// desktop's sans face where it is missing.
QFont sansFont(double pointSize, bool bold = false);

// Finds a named child or null; the name is the control's objectName.
template <class T>
T* control(const QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}
