/*
 * A window that recomputes the corner-cutting chamfer whenever the square's side changes and shows
 * it as text beside the sketch; its keypad button opens the Форма1 window.
 */
#include "blanks/corner_cutting_window.h"
#include "ui_corner_cutting_window.h"

#include "blanks/corner_cutting.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_registry_ui.h"

using namespace Qt::StringLiterals;

CornerCuttingWindow::CornerCuttingWindow()
    : m_ui(std::make_unique<Ui::CornerCuttingWindow>())
{
    setUpForm(*m_ui, this, u":/blanks/corner_cutting_icon.svg"_s);
    m_ui->sketch->setPixmap(picture(u":/blanks/corner_cutting_sketch.svg"_s, m_ui->sketch->size()));
    setKeyPicture(m_ui->keypadButton, u":/blanks/keypad.svg"_s, twSize(360, 360));
    // Every textChanged, whether typed or set by code, runs compute, so the result follows the box
    // on each edit.
    connect(m_ui->squareSide, &QLineEdit::textChanged, this, &CornerCuttingWindow::compute);
    connect(m_ui->keypadButton, &QPushButton::clicked, this, [] { openWindow(u"Форма1"_s); });
    m_ui->squareSide->clear();
    m_ui->chamferResult->clear();
}

CornerCuttingWindow::~CornerCuttingWindow() = default;

void CornerCuttingWindow::compute()
{
    writingResults(this);
    // An empty, non-numeric or negative side gives an empty chamfer text, which blanks the result
    // field.
    m_ui->chamferResult->setText(computeCornerCutting({ .side = m_ui->squareSide->text() }).chamfer);
}
