#pragma once
// What the tests of the three rivet windows share: the lists' entries, a
// click in the middle of a control, a count typed afresh, the group code
// shortened with Backspace, and which drawing a picture box shows.
#include "common/ui/form_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace rivet_windows {

// The controls of a rivet window by their names.
inline QListWidget* list(QWidget* w, int n) { return child<QListWidget>(w, u"Комбо%1"_s.arg(n)); }
inline QComboBox* group(QWidget* w) { return child<QComboBox>(w, u"Комбо3"_s); }
inline QLineEdit* box(QWidget* w, const char* name) { return child<QLineEdit>(w, QString::fromUtf8(name)); }
inline QLabel* label(QWidget* w, const QString& name) { return child<QLabel>(w, name); }

// The texts of the drawing's labels, then that of the angle label when it
// is shown.
inline QStringList labelTexts(QWidget* w, std::initializer_list<const char*> names, const QString& angle)
{
    QStringList texts;
    for (const char* name : names)
        texts << label(w, QString::fromUtf8(name))->text();
    if (label(w, angle)->isVisibleTo(w))
        texts << label(w, angle)->text();
    return texts;
}

inline QStringList items(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

inline QStringList items(const QComboBox* box)
{
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        all << box->itemText(i);
    return all;
}

inline QString current(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

inline void click(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// Empties the count K with Backspace and types the new one.
inline void setCount(QWidget* w, const QString& text)
{
    QLineEdit* count = box(w, "K");
    count->setFocus();
    QTest::keyClick(count, Qt::Key_End);
    while (!count->text().isEmpty())
        QTest::keyClick(count, Qt::Key_Backspace);
    testing_support::typeKeys(count, text);
}

// Takes the last character off the group code, the one key its box takes.
inline void shortenGroup(QComboBox* group)
{
    QLineEdit* edit = group->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

inline bool showsDrawing(const QLabel* box, const QString& file)
{
    const QPixmap shown = box->pixmap();
    return shown.toImage() == picture(u":/fasteners/%1.svg"_s.arg(file), shown.size()).toImage();
}

inline QWidget* openAfresh(const QString& window)
{
    testing_support::closeAllWindows();
    return testing_support::open(window);
}

} // namespace rivet_windows
