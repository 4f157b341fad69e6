#pragma once
// What a window test reads of a window and does to its lists: captions,
// visibility, the window opened as the menu opens it and shown on screen, an
// entry picked from an opened list and Backspace in a list's text.
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace window_readers {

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

inline QComboBox* list(QWidget* w, const QString& name)
{
    return child<QComboBox>(w, name);
}

inline void pick(QWidget* w, const QString& name, const QString& entry)
{
    testing_support::pickEntry(list(w, name), entry);
    QCOMPARE(list(w, name)->currentText(), entry);
}

// Backspace at the end of a list's text, as many times as given.
inline void backspace(QWidget* w, const QString& name, int times)
{
    QComboBox* box = list(w, name);
    box->setFocus();
    box->lineEdit()->end(false);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
}

} // namespace window_readers
