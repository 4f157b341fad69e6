/*
 * Helpers the thread cards share: the tiled background, the side read from the bolt option, and
 * list fills that choose an entry without running a handler.
 */
#include "threads/thread_card_ui.h"

#include "common/ui/form_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/twips_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

void finishThreadCard(QWidget* card)
{
    const QString tile = u":/common/pale_tile.svg"_s;
    const QSize tileSize = twSize(480, 480);
    setTiledBackground(card, tile, tileSize);
    // The same 480×480-twip tile backs the window and fills the Picture1 label, which is resized
    // to the tile. A card without that label gets the background only.
    if (auto* holder = control<QLabel>(card, u"Picture1"_s)) {
        holder->setPixmap(sharedPicture(tile, tileSize));
        holder->resize(tileSize);
    }
}

ThreadSide chosenSide(const QRadioButton* bolt)
{
    return bolt->isChecked() ? ThreadSide::Bolt : ThreadSide::Nut;
}

void refillPitches(QListWidget* list, const QStringList& pitches)
{
    refillList(list, pitches);
    // count() - 1 makes the last pitch current inside fillSilently, so the change runs no handler.
    fillSilently(list, [&] { list->setCurrentRow(list->count() - 1); });
}

void startCardChoices(QListWidget* sizes, const QStringList& entries, QRadioButton* bolt)
{
    refillList(sizes, entries);
    if (bolt)
        fillSilently(bolt, [bolt] { bolt->setChecked(true); });
}
