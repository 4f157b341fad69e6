/*
 * Builds the roughness reference form. Fixed pictures are drawn once at their labels' sizes. The
 * lay combo box copies one of six sketch and symbol pairs into the shown pair. A three-step
 * ListChain goes from surface kind to method to finish class, and then compute reads the Ra range.
 * The lay list stays outside the chain and works through onChoice and layChosen. m_laySketches and
 * m_laySymbols must be filled before layChosen runs, as it indexes them by list position.
 */
#include "tolerances/roughness_window.h"
#include "ui_roughness_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "tolerances/roughness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The picture is requested at the label's current size; nothing here draws it again when the label
// is resized.
void showPicture(QLabel* box, const QString& resource)
{
    box->setPixmap(picture(resource, box->size()));
}

} // namespace

RoughnessWindow::RoughnessWindow()
    : m_ui(std::make_unique<Ui::RoughnessWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/roughness_icon.svg"_s);
    Ui::RoughnessWindow& ui = *m_ui;
    ui.signsHeading->setText(normalizeLineBreaks(ui.signsHeading->text()));
    ui.methodsNote->setText(normalizeLineBreaks(ui.methodsNote->text()));
    showPicture(ui.signsPicture, u":/tolerances/roughness_signs.svg"_s);
    showPicture(ui.classesPicture, u":/tolerances/roughness_classes.svg"_s);
    showPicture(ui.maximumExample, u":/tolerances/roughness_examples_max.svg"_s);
    showPicture(ui.minimumExample, u":/tolerances/roughness_examples_min.svg"_s);
    for (QLabel* arrow : { ui.arrowToMethod, ui.arrowToResult, ui.arrowToClass })
        showPicture(arrow, u":/tolerances/arrow.svg"_s);
    m_laySketches = { ui.laySketch1, ui.laySketch2, ui.laySketch3, ui.laySketch4, ui.laySketch5, ui.laySketch6 };
    m_laySymbols = { ui.laySymbol1, ui.laySymbol2, ui.laySymbol3, ui.laySymbol4, ui.laySymbol5, ui.laySymbol6 };
    // Example: i = 0 loads lay_sketch_1 and lay_symbol_1, so list position n matches the files
    // numbered n + 1. Both lists hold six labels, one for each of the six lay directions.
    for (int i = 0; i < m_laySketches.size(); ++i) {
        showPicture(m_laySketches[i], u":/tolerances/lay_sketch_%1.svg"_s.arg(i + 1));
        showPicture(m_laySymbols[i], u":/tolerances/lay_symbol_%1.svg"_s.arg(i + 1));
    }
    // The shown pair starts as copies of the first pair, matching position 0, which is chosen in
    // the lay list below.
    ui.shownLaySketch->setPixmap(m_laySketches[0]->pixmap());
    ui.shownLaySymbol->setPixmap(m_laySymbols[0]->pixmap());

    // The lay list takes only Backspace; its text is looked up as it stands.
    guardChoiceList(ui.layDirection);
    fillSilently(ui.layDirection, [&ui] {
        ui.layDirection->addItems(layDirections());
        ui.layDirection->setCurrentIndex(0);
    });
    // Connected after the silent fill, so filling the list does not call layChosen.
    onChoice(ui.layDirection, this, [this] { layChosen(); });

    fillSilently(ui.surfaceKind, [&ui] {
        ui.surfaceKind->addItems(roughnessKinds());
        ui.surfaceKind->setCurrentIndex(0);
    });
    // The surface kind is filled before it joins the chain and has no refill of its own; it is the
    // source the method list is rebuilt from.
    m_lists.add(ui.surfaceKind);
    m_lists.add(ui.machiningMethod, [this](ListLink) {
        refillMethods();
        return Refilled::Changed;
    });
    m_lists.add(ui.finishClass, [this](ListLink) {
        refillClasses();
        return Refilled::Changed;
    });
    // Builds the method and class lists from the first kind chosen above.
    m_lists.refillAll();
}

RoughnessWindow::~RoughnessWindow() = default;

void RoughnessWindow::refillMethods()
{
    fillSilently(m_ui->machiningMethod, [this] {
        m_ui->machiningMethod->clear();
        // Example: an index that names no kind gives roughnessMethods an empty list, leaving the
        // method list empty with current index -1.
        m_ui->machiningMethod->addItems(roughnessMethods(m_ui->surfaceKind->currentIndex()));
        m_ui->machiningMethod->setCurrentIndex(0);
    });
}

void RoughnessWindow::refillClasses()
{
    const int kind = m_ui->surfaceKind->currentIndex();
    const int method = m_ui->machiningMethod->currentIndex();
    fillSilently(m_ui->finishClass, [&] {
        m_ui->finishClass->clear();
        m_ui->finishClass->addItems(roughnessClasses(kind, method));
        m_ui->finishClass->setCurrentIndex(0);
    });
    // A method without classes is hidden rather than emptied: its one class "0" stays chosen at
    // position 0, so computeRoughness still gets finish 0.
    m_ui->finishClass->setVisible(roughnessClassesShown(kind, method));
}

void RoughnessWindow::compute()
{
    writingResults(this);
    const RoughnessOutcome out
        = computeRoughness({ .kind = m_ui->surfaceKind->currentIndex(),
            .method = m_ui->machiningMethod->currentIndex(),
            .finish = m_ui->finishClass->currentIndex() });
    // An empty range, which means the positions name no row, leaves the previous text on screen
    // instead of clearing it.
    if (!out.ra.isEmpty())
        m_ui->raRange->setText(out.ra);
}

void RoughnessWindow::layChosen()
{
    // The text is looked up as it stands, so a text cut short by Backspace gives -1 and leaves the
    // shown pair as it was.
    const int lay = layDirections().indexOf(entryOrTypedText(m_ui->layDirection));
    if (lay < 0)
        return;
    m_ui->shownLaySketch->setPixmap(m_laySketches[lay]->pixmap());
    m_ui->shownLaySymbol->setPixmap(m_laySymbols[lay]->pixmap());
}
