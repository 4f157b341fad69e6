#pragma once
// Developments of bent sheets, pipes and bars: the material kind, one of
// seven shapes chosen by its icon, the shape's dimensions; "Считать" gives
// the length of the flat blank.
#include "blanks/developments.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class DevelopmentsWindow;
}

class DevelopmentsWindow : public QWidget {
public:
    explicit DevelopmentsWindow(QWidget* parent = nullptr);
    ~DevelopmentsWindow() override;

private:
    // Hides every sketch, shows every input row with the captions of the
    // single bend and empties the result, before a shape is set up.
    void resetShapeView();
    void showPictures();
    void connectControls();
    void load();

    void chooseShape(int index);
    void chooseMaterial();
    void compute();
    void inputEdited();

    // The sketches in the order of the shapes; the caption and the box of
    // each input row.
    QList<QLabel*> sketches() const;
    QList<QLabel*> captions() const;
    QList<QLineEdit*> inputs() const;
    DevelopmentMaterial material() const;
    int shapeIndex() const;

    std::unique_ptr<Ui::DevelopmentsWindow> m_ui;
    QList<QRadioButton*> m_shapeOptions;
};
