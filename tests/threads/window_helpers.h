#pragma once
// What the thread window tests read of a window: captions, visibility, and
// the window opened as the menu opens it and shown on screen.
#include "tests/support/test_support.h"

#include <QLabel>

namespace thread_test {

inline QString text(QWidget* w, const QString& name)
{
    return child<QLabel>(w, name)->text();
}

inline QStringList texts(QWidget* w, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << text(w, name);
    return out;
}

inline bool shown(QWidget* w, const QString& name)
{
    return child<QWidget>(w, name)->isVisibleTo(w);
}

inline QWidget* openShown(const QString& name)
{
    QWidget* w = testing_support::open(name);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qFatal("%s is not shown", qPrintable(name));
    return w;
}

} // namespace thread_test
