#include "rolled/stock/clamps_window.h"
#include "ui_clamps_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/sketch_print_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "rolled/stock/clamps.h"
#include "rolled/stock/clamps_table.h"

using namespace Qt::StringLiterals;

namespace {

// The printed part of the window: its top, down to the designation, in
// twips of outer height.
constexpr int kPrintHeight = 5650;
// The window's outer height, twips; its width is the form's.
constexpr int kClampWindowHeight = 7215;

} // namespace

ClampsWindow::ClampsWindow()
    : m_ui(std::make_unique<Ui::ClampsWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/clamp_icon.svg"_s);
    fillLists();
    connectControls();
    load();
}

ClampsWindow::~ClampsWindow() = default;

std::array<QLabel*, 6> ClampsWindow::dimensionLabels() const
{
    return { m_ui->dimensionLabel0, m_ui->dimensionLabel1, m_ui->dimensionLabel2, m_ui->dimensionLabel3, m_ui->dimensionLabel4, m_ui->dimensionLabel5 };
}

void ClampsWindow::fillLists()
{
    m_ui->sketch->setPixmap(picture(u":/rolled/clamp_sketch.svg"_s, m_ui->sketch->size()));
    refillList(m_ui->diameterList, clampDiameters());
    m_ui->materialOrDensity->setCompleter(nullptr);
    refillCombo(m_ui->materialOrDensity, clampMaterials(), -1);
    installKeyFilter(m_ui->materialOrDensity, kNumberKeys);
    installKeyFilter(m_ui->materialOrDensity->lineEdit(), kNumberKeys);
    installKeyFilter(m_ui->pieceCount, kDigitKeys);
    installKeyFilter(m_ui->mass, QString());
    installKeyFilter(m_ui->designation, QString());
}

void ClampsWindow::connectControls()
{
    const auto recompute = [this] { compute(); };
    onChoice(m_ui->diameterList, this, recompute);
    connect(m_ui->pieceCount, &QLineEdit::textChanged, this, recompute);
    // A pick computes once, through its click; a typed or pasted text, a
    // material or a density, computes as it changes.
    onChoice(m_ui->materialOrDensity, this, recompute, recompute);
    sendToXOnDoubleClick(m_ui->mass, this);
    connect(m_ui->printButton, &QPushButton::clicked, this, &ClampsWindow::print);
}

void ClampsWindow::load()
{
    m_ui->topmostPin->start(true);
    fixOuterSizeTw(this, 0, kClampWindowHeight);
    fillSilently(m_ui->pieceCount, [this] { m_ui->pieceCount->setText(u"1"_s); });
    fillSilently(m_ui->materialOrDensity, [this] { m_ui->materialOrDensity->setCurrentIndex(0); });
    compute();
}

void ClampsWindow::compute()
{
    writingResults(this);
    ClampsInput input;
    input.diameter = currentItemText(m_ui->diameterList);
    input.material = entryOrTypedText(m_ui->materialOrDensity);
    input.count = m_ui->pieceCount->text();
    const ClampsOutcome out = computeClamps(input);
    const std::array<QLabel*, kClampLabels> labels = dimensionLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (const std::optional<QPoint>& place = out.places[i])
            labels[i]->move(tw(place->x()), tw(place->y()));
        labels[i]->setText(out.labels[i]);
    }
    m_ui->designation->setText(out.designation);
    m_ui->mass->setText(out.mass);
}

void ClampsWindow::print()
{
    // The printed look: the window's top on white, without the size list
    // and the designation's caption. The screen look comes back before the
    // printer is asked for.
    showPrintOutcome(this, printPicture(this, [this] {
        const QList<QWidget*> hidden = { m_ui->diameterList, m_ui->designationCaption };
        for (QWidget* widget : hidden)
            widget->hide();
        const int height = insideSizeTw(this, 0, kPrintHeight).height();
        const QImage image = drawnOnWhite(this, QRect(0, 0, width(), height));
        for (QWidget* widget : hidden)
            widget->show();
        return image;
    }));
}
