#pragma once
// What the thread windows share. The frame of the four profile cards: one
// icon, the pale grey tile behind the controls, a fixed size (the form's),
// the sketch of the chosen side and
// the pitch list that always ends on the pitch to choose. The drop-down
// lists of the run-out and thread exit windows, which take Backspace only.
#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "threads/thread_profile.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QWidget;

inline const QString kThreadCardIcon = u":/threads/thread_icon.svg"_s;

// What a card's form cannot say: the tile on the window and in its tile
// holder `Picture1`.
void finishThreadCard(QWidget* card);

// Builds a card from its form with all of the above.
template <class Form>
void setUpThreadCard(Form& form, QWidget* card)
{
    setUpForm(form, card, kThreadCardIcon);
    finishThreadCard(card);
}

// The side the option of the bolt says.
ThreadSide chosenSide(const QRadioButton* bolt);

// Refills a pitch list and makes its last entry, the pitch a new size
// starts with, the current one; no handler runs.
void refillPitches(QListWidget* list, const QStringList& pitches);

// Fills the size list and chooses its first size and, where the card has
// sides, the bolt, without running a handler: the card then runs its
// computation once.
void startCardChoices(QListWidget* sizes, const QStringList& entries, QRadioButton* bolt = nullptr);
