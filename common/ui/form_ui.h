#pragma once
// The windows' font, quiet filling of lists and finding a control by name.
// The other window building blocks have a header each: twips and placement
// (twips_ui.h), the window's frame and its fitting to the screen
// (window_frame_ui.h), the key filter (key_filter_ui.h) and built-in
// pictures (pictures_ui.h).
#include <QFont>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

// Runs fill() with the object's signals blocked, so that filling a list or
// setting a text does not fire its handlers; the caller then calls the
// handler itself where it should run.
template <class Fill>
void fillSilently(QObject* object, Fill fill)
{
    const QSignalBlocker blocker(object);
    fill();
}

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
