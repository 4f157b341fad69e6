/*
 * Wires the boxes that every pipe window shares. Key filters limit what each box accepts, and
 * connectPipeBoxes adds the wall list to the window's own list chain and ties the mode options and
 * typed boxes to the window's callbacks.
 */
#include "rolled/pipes/pipe_boxes_ui.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/options_ui.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

void filterPipeKeys(const PipeBoxes& boxes, const QString& countKeys)
{
    installKeyFilter(boxes.lengthOrMass, kNumberKeys);
    installKeyFilter(boxes.pieceCount, countKeys);
    installKeyFilter(boxes.designation, QString());
    installKeyFilter(boxes.result, QString());
}

void connectPipeBoxes(QWidget* window, ListChain& lists, const PipeBoxes& boxes, const std::function<void()>& fillWalls,
                      const std::function<void(bool)>& chooseMode, const std::function<void()>& compute)
{
    // The link that changed is ignored: whatever list earlier in the chain changes, the walls are
    // refilled and reported as changed.
    lists.add(boxes.wallList, [fillWalls](ListLink) {
        fillWalls();
        return Refilled::Changed;
    });
    onChosen(boxes.massFromLength, window, [chooseMode] { chooseMode(true); });
    onChosen(boxes.lengthFromMass, window, [chooseMode] { chooseMode(false); });
    // Both boxes recompute on every text change; the window is the connection's context, so the
    // connection ends when the window is destroyed.
    QObject::connect(boxes.lengthOrMass, &QLineEdit::textChanged, window, compute);
    QObject::connect(boxes.pieceCount, &QLineEdit::textChanged, window, compute);
    sendToXOnDoubleClick(boxes.result, window);
}
