#pragma once
// What the pipe window tests do alike: read and choose list items the way a
// user's click does, and run a test under another locale.
#include "common/controls_ui.h"
#include "common/number_text.h"

#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QStringList>
#include <QTest>

namespace pipe_test {

inline QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The text of the selected item; empty when none is selected.
inline QString selectedText(const QListWidget* list)
{
    return selectedItemText(list);
}

// Selects the one item with this text, as a click does.
inline void selectItem(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->setCurrentItem(found.first());
}

// Picks the entry with this text from the drop-down list, as a click does.
inline void selectItem(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Expected texts are written with "," and adapted to the locale under test.
inline QString localized(QString text)
{
    return text.replace(u',', decimalSeparator());
}

// Switches the default locale for one test and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_previous;
};

} // namespace pipe_test
