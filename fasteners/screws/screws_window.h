#pragma once
// Screws of 21 standards: a standard chosen by its thumbnail or from the
// list, its thread diameter, for the semi-round and semi-countersunk heads
// also the execution, pitch and thread length, a length from the standard
// lengths of the size, a material or a typed density and a count. The
// drawing of the screw carries its dimensions; the designation and the mass
// of the count stand above and below it. The controls are the form
// screws_window.ui; the lists and label places follow
// fasteners/screws/screws_standards.h, the results fasteners/screws/screws.h.
#include "common/ui/list_chain_ui.h"
#include "fasteners/screws/screws_standards.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
struct ScrewOptions;

namespace Ui {
class ScrewsWindow;
}

class ScrewsWindow : public QWidget {
public:
    ScrewsWindow();
    ~ScrewsWindow() override;

    // Reads the controls and writes every result the computation gives.
    void compute();

private:
    void makeThumbnails();
    void fillLists();
    void connectControls();
    void load();

    // A thumbnail: the standard at that place chosen as from its list.
    void chooseStandard(int place);
    // Shows the chosen standard: frame, description, drawing, label places.
    void showStandard();
    // Places and shows the dimension labels of the standard.
    void placeLabels();
    // Refills the length list with the lengths of the diameter.
    void refillLengths();
    // The option lists the diameter offers; a hidden list stands on its
    // first entry.
    void showOptionLists();
    // The drawing of the chosen execution and the labels placed for it;
    // false where the standard has no drawing of it.
    bool showExecution();
    // Whether the lists hold entries of theirs: the standard, and each shown
    // option list.
    bool choicesRead() const;
    void showDrawing(const QString& drawing);
    ScrewOptions options() const;

    std::array<QLabel*, 10> dimensionLabels() const; // Метка0(0..9)

    std::unique_ptr<Ui::ScrewsWindow> m_ui;
    // The lists in the order they hang on one another: the standard fills
    // the diameters, the diameter the option lists (execution, pitch,
    // thread length) and the lengths; the execution its drawing alone, the
    // lengths kept.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_standardLink;
    ListLink m_diameterLink;
    ListLink m_executionLink;
    ScrewStandard m_standard = ScrewStandard::Gost1476; // the chosen standard
    QStringList m_lengths; // the lengths of the diameter last read
    QHash<QString, QPixmap> m_drawings; // drawn once, by their names ("И3(18)")
};
