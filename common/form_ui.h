#pragma once
// Window building blocks shared by every window: twips placement, the key
// filter, quiet filling of lists, tiled backgrounds and built-in pictures.
#include <QPixmap>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

// 15 twips make one pixel.
int tw(double twips);
double toTwips(int pixels);
// Places a control at left, top, width, height given in twips.
void placeTw(QWidget* w, int left, int top, int width, int height);
// Sets a window's outer size in twips (client area for the width, client
// area plus the menu bar for the height, like the original windows).
void resizeTw(QWidget* window, int width, int height);
// Centres a top-level window on its screen.
void centerOnScreen(QWidget* window);

// Screens typed characters: only those in the allowed set and Backspace
// reach the field; keys without a character (arrows, Delete, Tab) pass.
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

// Tiles a picture over a window's background.
void setTiledBackground(QWidget* window, const QPixmap& tile);

// A built-in picture (SVG or PNG from the resources) at the given size in
// pixels; an SVG is drawn at that size, other pictures are scaled.
QPixmap picture(const QString& resource, QSize size);

// The font of the original windows mapped to a sans font of this desktop.
QFont sansFont(double pointSize, bool bold = false);

// Finds a named child or null; the name is the control's objectName.
template <class T>
T* control(const QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}
