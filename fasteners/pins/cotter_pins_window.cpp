/*
 * Builds the cotter pin window. It sets up the form and the sketch, limits typing, fills the
 * lists, links them in two chains that recompute on change, and then loads the starting choice.
 * Every change ends in compute, which reads the controls' texts and asks computeCotterPins for an
 * outcome, unless a code list holds text that none of its entries has. It then writes every
 * dimension and result label from that outcome, so an empty outcome clears them all.
 */
#include "fasteners/pins/cotter_pins_window.h"
#include "ui_cotter_pins_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "fasteners/pins/cotter_pins.h"

using namespace Qt::StringLiterals;

namespace {

// The sketch as drawn, in pixels.

} // namespace

CotterPinsWindow::CotterPinsWindow()
    : m_ui(std::make_unique<Ui::CotterPinsWindow>())
{
    setUpForm(*m_ui, this, u":/fasteners/cotter_pin_icon.svg"_s);
    m_ui->sketch->setPixmap(picture(u":/fasteners/cotter_pin_sketch.svg"_s, twSize(5415, 1395)));
    const QList<QComboBox*> lists = { m_ui->materialCode, m_ui->coatingCode, m_ui->coatingThickness, m_ui->diameter, m_ui->length };
    // The lists are looked up by their exact text, and only Backspace edits
    // them; the results take no typing either.
    for (QComboBox* list : lists) {
        list->setCompleter(nullptr);
        installKeyFilter(list, QString());
        installKeyFilter(list->lineEdit(), QString());
    }
    installKeyFilter(m_ui->massResult, QString());
    installKeyFilter(m_ui->designation, QString());
    installKeyFilter(m_ui->count, kDigitKeys);
    refillCombo(m_ui->materialCode, cotterMaterials(), -1);
    // The coatings start as those of the first material code, the one load picks, because no
    // material change has refilled them yet.
    refillCombo(m_ui->coatingCode, cotterCoatings(cotterMaterials().first()), -1);
    refillCombo(m_ui->coatingThickness, cotterThicknesses(), -1);
    refillCombo(m_ui->diameter, cotterDiameters(), -1);
    // Every list starts with no visible text; load then picks the starting diameter and material.
    for (QComboBox* list : lists)
        fillSilently(list, [list] { list->setEditText(QString()); });
    // The chains must be linked before load, whose refillAll fills the lengths through the size
    // chain.
    connectControls();
    load();
}

CotterPinsWindow::~CotterPinsWindow() = default;

void CotterPinsWindow::connectControls()
{
    // A code text shortened to no code has no description either.
    const auto clearing = [this](QLabel* description) {
        return [this, description] {
            description->clear();
            compute();
        };
    };
    m_coatingLists.add(m_ui->materialCode, nullptr, [this] {
        m_ui->materialDescription->setText(cotterMaterialText(entryOrTypedText(m_ui->materialCode)));
    }, clearing(m_ui->materialDescription));
    // m_coatingLink is kept so that chooseThickness can tell a coating change from a material
    // change.
    m_coatingLink = m_coatingLists.add(m_ui->coatingCode, [this](ListLink) {
        refillCoatings();
        return Refilled::Changed;
    }, [this] {
        m_ui->coatingDescription->setText(cotterCoatingText(entryOrTypedText(m_ui->coatingCode)));
    }, clearing(m_ui->coatingDescription));
    m_coatingLists.add(m_ui->coatingThickness, [this](ListLink changed) {
        chooseThickness(changed);
        return Refilled::Changed;
    });
    m_sizeLists.add(m_ui->diameter);
    m_sizeLists.add(m_ui->length, [this](ListLink) {
        refillLengths();
        return Refilled::Changed;
    });
    connect(m_ui->count, &QLineEdit::textChanged, this, [this] { compute(); });
    sendToXOnDoubleClick(m_ui->massResult, this);
}

void CotterPinsWindow::load()
{
    m_ui->topmostPin->start(true);
    // The first diameter and the first material code are picked. Their description is set directly
    // below, together with no coating and a count of 1000.
    fillSilently(m_ui->diameter, [this] { m_ui->diameter->setCurrentIndex(0); });
    fillSilently(m_ui->materialCode, [this] { m_ui->materialCode->setCurrentIndex(0); });
    m_ui->materialDescription->setText(cotterMaterialText(entryOrTypedText(m_ui->materialCode)));
    m_ui->coatingDescription->clear();
    fillSilently(m_ui->count, [this] { m_ui->count->setText(u"1000"_s); });
    // refillAll fills the lengths for that diameter and takes the shortest, e.g. 10 for diameter
    // 2, whose lengths run from 10 to 40.
    m_sizeLists.refillAll();
}

void CotterPinsWindow::refillLengths()
{
    refillCombo(m_ui->length, cotterLengths(entryOrTypedText(m_ui->diameter)), 0);
}

void CotterPinsWindow::refillCoatings()
{
    // The old coating may no longer be offered (material "2" offers only "11"), so none is chosen,
    // its edit text is cleared and its description emptied.
    refillCombo(m_ui->coatingCode, cotterCoatings(entryOrTypedText(m_ui->materialCode)), -1);
    fillSilently(m_ui->coatingCode, [this] { m_ui->coatingCode->setEditText(QString()); });
    m_ui->coatingDescription->clear();
}

void CotterPinsWindow::chooseThickness(ListLink changed)
{
    const bool first = changed == m_coatingLink;
    fillSilently(m_ui->coatingThickness, [this, first] {
        // A coating pick takes thickness "6", the first of the list; a material change leaves the
        // thickness blank.
        m_ui->coatingThickness->setCurrentIndex(first ? 0 : -1);
        if (!first)
            m_ui->coatingThickness->setEditText(QString());
    });
}

void CotterPinsWindow::compute()
{
    CotterPinsInput input;
    input.diameter = entryOrTypedText(m_ui->diameter);
    input.length = entryOrTypedText(m_ui->length);
    input.material = entryOrTypedText(m_ui->materialCode);
    input.coating = entryOrTypedText(m_ui->coatingCode);
    input.thickness = entryOrTypedText(m_ui->coatingThickness);
    input.count = m_ui->count->text();
    // A code edited into no entry computes nothing; an empty one is none.
    const CotterPinsOutcome out = listsChosenOrEmpty({ m_ui->materialCode, m_ui->coatingCode, m_ui->coatingThickness })
        ? computeCotterPins(input)
        : CotterPinsOutcome {};
    writingResults(this);
    m_ui->eyeLengthDimension->setText(out.eyeLength);
    m_ui->lengthDimension->setText(out.length);
    // The leg offset a is shown at three places of the sketch.
    for (QLabel* label : { m_ui->legOffsetDimension1, m_ui->legOffsetDimension2, m_ui->legOffsetDimension3 })
        label->setText(out.legOffset);
    m_ui->eyeWidthDimension->setText(out.eyeWidth);
    m_ui->wireDimension->setText(out.wire);
    m_ui->designation->setText(out.designation);
    m_ui->massResult->setText(out.mass);
}
