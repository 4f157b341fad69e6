#pragma once
// Input boxes of the figures and solids windows filled as a user fills them
// before a run that a limit refuses: a first text typed key by key, then the
// value pasted over it (Ctrl+A, Ctrl+V) in a form that the check of
// "Считать" would write back otherwise (a leading blank, a trailing zero, a
// leading zero added or dropped); and what the message and the boxes show
// after the run.
#include "common/line_breaks.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <optional>

namespace typed_over {

// A number's text as a user may paste it: read as the same number, written
// back otherwise. The forms take turns by the box's place.
inline QString unwrittenForm(const QString& value, int place)
{
    using namespace Qt::StringLiterals;
    switch (place % 3) {
    case 0:
        return u" "_s + value;
    case 1:
        return value + (value.contains(u',') ? u"0"_s : u",0"_s);
    default:
        return value.startsWith(u"0,"_s) ? value.mid(1) : u"0"_s + value;
    }
}

// One box of such a run: what was typed first, what was pasted over it, and
// the text the solver wrote into it (none: it left the box alone).
struct Box {
    QLineEdit* box = nullptr;
    QString first;
    QString pasted;
    std::optional<QString> rewritten;
};

// Types `first` key by key into the emptied box, then pastes `pasted` over
// it with the keys of the box's editing menu.
inline void typeThenPaste(QLineEdit* box, const QString& first, const QString& pasted)
{
    testing_support::retype(box, first);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Types and pastes into every box, presses "Считать" with `press`, and
// gives the faults after the run, named by `name`: a message other than the
// solver's `refusal`; a box the solver wrote that does not show what it
// wrote; any other box that does not keep the pasted text, or in which
// Ctrl+Z (clicked into first) does not give back the text typed before the
// paste.
template <class Press>
QStringList faultsOfRefusedRun(const QList<Box>& boxes, Press press, const QString& refusal, const QString& name)
{
    using namespace Qt::StringLiterals;
    for (const Box& typed : boxes)
        typeThenPaste(typed.box, typed.first, typed.pasted);
    testing_support::takeMessageTexts();
    press();
    QStringList faults;
    const QStringList shown = testing_support::takeMessageTexts();
    if (shown != QStringList { normalizeLineBreaks(refusal) })
        faults << u"%1: %2, the solver refuses with %3"_s.arg(name, shown.join(u" / "_s), refusal);
    for (const Box& typed : boxes) {
        const QString where = u"%1, box %2"_s.arg(name, typed.box->objectName());
        if (typed.rewritten) {
            if (typed.box->text() != *typed.rewritten)
                faults << u"%1 shows \"%2\", the solver wrote \"%3\""_s.arg(where, typed.box->text(), *typed.rewritten);
            continue;
        }
        if (typed.box->text() != typed.pasted) {
            faults << u"%1 shows \"%2\", pasted \"%3\""_s.arg(where, typed.box->text(), typed.pasted);
            continue;
        }
        QTest::mouseClick(typed.box, Qt::LeftButton, {}, typed.box->rect().center());
        QTest::keyClick(typed.box, Qt::Key_Z, Qt::ControlModifier);
        if (typed.box->text() != typed.first)
            faults << u"%1: Ctrl+Z gives \"%2\", typed before the paste \"%3\""_s.arg(where, typed.box->text(), typed.first);
    }
    return faults;
}

} // namespace typed_over
