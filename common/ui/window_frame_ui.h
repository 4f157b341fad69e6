#pragma once
// A window's frame and its fitting to the screen: sizes in twips of the
// outer window, the frame around its inside, its place on the screen.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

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
