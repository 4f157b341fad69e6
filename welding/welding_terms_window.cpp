/*
 * Shows the glossary: the constructor draws the thirteen sketches once, fills the term list and
 * shows the current term, and each choice then goes through chooseTerm, which hides every sketch
 * and shows only the chosen term's.
 */
#include "welding/welding_terms_window.h"
#include "ui_welding_terms_window.h"

#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "welding/welding_terms.h"

using namespace Qt::StringLiterals;

WeldingTermsWindow::WeldingTermsWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WeldingTermsWindow>())
{
    setUpForm(*m_ui, this, u":/welding/welding_icon.svg"_s);
    const std::array<QLabel*, 13> labels = sketches();
    for (int i = 0; i < 13; ++i) {
        // Label i gets file i + 1, so a term's sketch number n matches termSketch n.
        const QString resource = u":/welding/term_%1.svg"_s.arg(i + 1);
        // The sketch fills its bordered box.
        labels[i]->setPixmap(picture(resource, labels[i]->contentsRect().size()));
    }
    refillList(m_ui->termList, weldingTermNames());
    onChoice(m_ui->termList, this, [this] { chooseTerm(); });
    // Called once here so the window opens matching the current item.
    chooseTerm();
}

WeldingTermsWindow::~WeldingTermsWindow() = default;

std::array<QLabel*, 13> WeldingTermsWindow::sketches() const
{
    return { m_ui->termSketch1, m_ui->termSketch2, m_ui->termSketch3, m_ui->termSketch4, m_ui->termSketch5,
        m_ui->termSketch6, m_ui->termSketch7, m_ui->termSketch8, m_ui->termSketch9, m_ui->termSketch10,
        m_ui->termSketch11, m_ui->termSketch12, m_ui->termSketch13 };
}

void WeldingTermsWindow::hideSketches()
{
    for (QLabel* sketch : sketches())
        sketch->hide();
}

void WeldingTermsWindow::chooseTerm()
{
    hideSketches();
    const WeldingTerm* term = findWeldingTerm(currentItemText(m_ui->termList));
    // An empty list or a text that names no term leaves every sketch hidden and the previous
    // definition in place.
    if (!term)
        return;
    m_ui->definition->setText(term->definition);
    // Sketch 0 means none; 1 … 13 index labels 0 … 12.
    if (term->sketch > 0)
        sketches()[term->sketch - 1]->show();
}
