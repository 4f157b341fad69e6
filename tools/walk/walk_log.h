#pragma once
// The walk's log and dump lines: one action a line, its fields apart by tabs,
// a tab, line break or backslash inside a field written as \t, \n, \r, \\.
// Controls are named by their given names (a window's registry key, a
// control's objectName), so a log replays on a build whose code differs.
#include <QString>
#include <QStringList>

namespace walk {

struct Action {
    // open, close, reopen, type, paste, key, focuskey, pick, row, click,
    // dblclick, menu (an item of the window's menu bar), context (an item
    // of a text box's context menu)
    QString kind;
    // The window's registry key.
    QString window;
    // The control's objectName (empty for open, close, reopen, focuskey,
    // menu).
    QString control;
    // The typed or pasted text, the key's name, the entry's text, the point
    // clicked ("x,y" in thousandths of the control's shown part; empty: its
    // middle, or an option's mark), the menu items' path (their objectNames,
    // else their texts, apart by " > ") or the context menu item's
    // objectName.
    QString text;
    // The entry's index (pick, row); -1 where none.
    int index = -1;
};

QString escapeField(const QString& field);
QString unescapeField(const QString& field);

// One log line, without its line break.
QString formatAction(const Action& action);
// The action of a log line; false for a line that holds none (a comment,
// starting with #, or a blank line) or a malformed one (error set).
bool parseAction(const QString& line, Action& action, QString* error = nullptr);

// The action as the comparison prints it: «paste Tela/Комбо1 "0,73124,3"».
QString describe(const Action& action);

} // namespace walk
