#pragma once
// What the pipe window tests do alike: read and choose list items the way a
// user's click does, and run a test under another locale.
#include "common/ui/controls_ui.h"
#include "common/ui/lists_ui.h"
#include "common/number_text.h"
#include "tests/support/test_support.h"
#include "tests/rolled/sections/section_test_helpers.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pipe_test {

// A size's walls hold count entries from first to last.
inline void verifyWallRun(const QStringList& walls, int count, const QString& first, const QString& last)
{
    QCOMPARE(walls.size(), qsizetype(count));
    QCOMPARE(walls.first(), first);
    QCOMPARE(walls.last(), last);
}

// The walls of every diameter item counted together.
template <class WallsOf>
qsizetype wallCount(const QStringList& diameterItems, WallsOf wallsOf)
{
    qsizetype counted = 0;
    for (const QString& item : diameterItems)
        counted += wallsOf(item).size();
    return counted;
}

// The text of the current entry; empty when there is none.
inline QString selectedText(const QListWidget* list) { return currentItemText(list); }

// Clicks the one entry with this text, as the user does.
inline void selectItem(QListWidget* list, const QString& text) { testing_support::clickEntry(list, text); }

// Picks the entry with this text from the opened drop-down list.
inline void selectItem(QComboBox* box, const QString& text) { testing_support::pickEntry(box, text); }

// Expected texts are written with "," and adapted to the locale under test
// (one function for the pipe and the section tests, which share a program).
using section_test::localized;

using testing_support::LocaleScope;

} // namespace pipe_test
