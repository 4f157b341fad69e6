#pragma once
// What the tests of the three rivet windows share: the lists' entries, a
// click in the middle of a control, a count typed afresh, the group code
// shortened with Backspace, and which drawing a picture box shows. Each
// window's controls are read through the readers the build writes from its
// form.
#include "common/ui/pictures_ui.h"
#include "tests/support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace rivet_windows {

// A head type's option, number or small picture, as a table row names the
// way it is chosen: "option", "number" or "picture".
inline QWidget* headControl(const QString& by, QWidget* option, QWidget* number, QWidget* picture)
{
    return by == u"option" ? option : by == u"number" ? number : picture;
}

// The texts of the drawing's labels, then that of the angle label when it
// is shown.
inline QStringList labelTexts(std::initializer_list<const QLabel*> labels, const QLabel* angle)
{
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    if (angle->isVisibleTo(angle->window()))
        texts << angle->text();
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

// Empties the count box with Backspace and types the new count.
inline void setCount(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    while (!box->text().isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    testing_support::typeKeys(box, text);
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

using testing_support::openAfresh;

} // namespace rivet_windows
