#pragma once
// A row of pictures on white, one per kind the window offers, named
// "<name>(i)" from the left. The chosen kind's picture shows in its own look
// (black, hatched), the others in light grey; a click on a picture reports
// its index. Each picture is drawn from one SVG for both looks.
#include <QFrame>
#include <QPixmap>
#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

class ClickableLabel;

class PictureStrip : public QFrame {
public:
    explicit PictureStrip(QWidget* parent = nullptr);

    // One picture box per resource, `cellTwips` square, side by side from
    // the left with `gapTwips` between them (sizes in twips: the strip's
    // pictures grow with the form).
    void setPictures(const QString& name, const QStringList& resources, int cellTwips, int gapTwips);
    // Gives picture `index` the chosen look and all others the grey one.
    void showChosen(int index);
    int chosen() const { return m_chosen; }
    // Runs on every click on a picture, with its index.
    void onClicked(std::function<void(int)> action) { m_action = std::move(action); }

    // The grey look of a drawing: its ink in light grey.
    static QPixmap greyed(const QPixmap& drawing);

private:
    std::vector<ClickableLabel*> m_boxes;
    std::vector<QPixmap> m_chosenLooks;
    std::vector<QPixmap> m_greyLooks;
    std::function<void(int)> m_action;
    int m_chosen = -1;
};
