#pragma once
// Wire meshes of seven standards, chosen by list or thumbnail: the
// standard's title, purpose and sketch, its lists of types, numbers, cell
// sizes, shapes or coatings, designations or wire diameters, and the mass of
// the area typed. The controls are the form meshes_window.ui; the layout,
// lists and mass follow rolled/stock/meshes.h.
#include "common/ui/list_chain_ui.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class MeshesWindow;
}

class QLabel;

class MeshesWindow : public QWidget {
public:
    MeshesWindow();
    ~MeshesWindow() override;

    // The computation: the table of the chosen standard, then the mass.
    void compute();

private:
    void fillLists();
    void connectControls();
    void load();

    // A standard chosen by its thumbnail.
    void chooseStandard(int standard);
    // Lays the window out for the chosen standard and fills the shape or
    // coating list; a standard without entries keeps the window as it was.
    Refilled layOutStandard();
    // The coating of the chosen entry, on the coated meshes.
    void showCoating();
    // The first list: the standard's entries, or the numbers of the chosen
    // shape; the other lists do not hang on the coating.
    Refilled fillFirst(ListLink changed);
    // The second list and the sketch for the first list's entry.
    void fillSecond();
    void showSketch(int sketch);
    std::array<QLabel*, 7> thumbnails() const; // И_0(0..6)

    std::unique_ptr<Ui::MeshesWindow> m_ui;
    // The lists hang one on another: the standard lays the window out and
    // fills the shape (third) and first lists, the shape the first list (on
    // the shaped meshes), the first list the second.
    ListChain m_lists { this, [this] { compute(); } };
    ListLink m_standardLink;
    ListLink m_thirdLink;
    int m_standard = -1; // the chosen mesh standard, its place in the standard list (meshStandardAt)
    std::array<QPixmap, 12> m_sketches;
};
