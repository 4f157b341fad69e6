/*
 * Runs the sheet blank window: it reads every box into a SheetBlankInput, passes it to
 * computeTheoreticalBlank or computeBlankMasses, and writes the outcome back. m_blankComputed,
 * mirrored by a hidden check box, decides what Compute does. Until a theoretical blank has been
 * made, Compute makes one; afterwards it computes only the masses of the blank as edited. Choosing
 * a layout or leaving the count box updates the layout sketch and remakes the theoretical blank,
 * and edits to the density, count or blank boxes empty the mass boxes.
 */
#include "blanks/sheet_blank_window.h"
#include "ui_sheet_blank_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/number_text.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"

#include <QFocusEvent>

using namespace Qt::StringLiterals;

SheetBlankWindow::SheetBlankWindow()
    : m_ui(std::make_unique<Ui::SheetBlankWindow>())
{
    setUpForm(*m_ui, this, u":/blanks/sheet_blank_icon.svg"_s);
    // All three layout pictures are drawn at the size of the shown sketch label, because
    // showLayoutSketch copies one of them into it.
    const QSize sketchSize = m_ui->layoutSketch->size();
    m_ui->singlePartPicture->setPixmap(picture(u":/blanks/sheet_single.svg"_s, sketchSize));
    m_ui->acrossPicture->setPixmap(picture(u":/blanks/sheet_across.svg"_s, sketchSize));
    m_ui->alongPicture->setPixmap(picture(u":/blanks/sheet_along.svg"_s, sketchSize));
    for (QLineEdit* field : { m_ui->finishedThickness, m_ui->finishedWidth, m_ui->finishedLength, m_ui->density,
             m_ui->partCount, m_ui->blankThickness, m_ui->blankWidth, m_ui->blankLength })
        installKeyFilter(field, kNumberKeys);
    installKeyFilter(m_ui->blankMass, QString());
    installKeyFilter(m_ui->massPerPart, QString());
    connectControls();
    load();
}

SheetBlankWindow::~SheetBlankWindow()
{
    // Closing with the focus in the count is no leaving of it.
    m_ui->partCount->removeEventFilter(this);
}

void SheetBlankWindow::connectControls()
{
    connect(m_ui->theoreticalBlankButton, &QPushButton::clicked, this, &SheetBlankWindow::makeTheoreticalBlank);
    connect(m_ui->computeButton, &QPushButton::clicked, this, &SheetBlankWindow::compute);
    onChosen(m_ui->layoutAcross, this, [this] { layoutChosen(true); });
    onChosen(m_ui->layoutAlong, this, [this] { layoutChosen(false); });
    // The filter catches the count box losing focus; eventFilter decides whether that counts as
    // leaving it.
    m_ui->partCount->installEventFilter(this);
    // The masses belong to the blank, the density and the count they were
    // computed from.
    for (QLineEdit* field :
        { m_ui->density, m_ui->partCount, m_ui->blankThickness, m_ui->blankWidth, m_ui->blankLength }) {
        // textEdited fires only on the user's typing, not on text set from code, so the boxes a
        // computation writes do not clear the masses it has just written.
        connect(field, &QLineEdit::textEdited, this, [this] {
            emptyResultBoxes({ m_ui->blankMass, m_ui->massPerPart });
        });
    }
    sendToXOnDoubleClick(m_ui->blankMass, this);
    sendToXOnDoubleClick(m_ui->massPerPart, this);
}

void SheetBlankWindow::load()
{
    for (QLineEdit* field :
        { m_ui->finishedThickness, m_ui->finishedWidth, m_ui->finishedLength, m_ui->blankWidth, m_ui->blankLength })
        field->clear();
    for (QLineEdit* field : { m_ui->blankThickness, m_ui->blankMass, m_ui->massPerPart })
        field->setText(u"0"_s);
    // A fresh form has no theoretical blank, so the first Compute makes one.
    m_blankComputed = false;
    m_ui->blankComputed->setChecked(false);
    m_ui->layoutSketch->setPixmap(m_ui->singlePartPicture->pixmap());
}

SheetBlankInput SheetBlankWindow::input() const
{
    SheetBlankInput in;
    in.finished = { m_ui->finishedThickness->text(), m_ui->finishedWidth->text(), m_ui->finishedLength->text() };
    in.density = m_ui->density->text();
    in.count = m_ui->partCount->text();
    in.layout = m_ui->layoutAcross->isChecked() ? BlankLayout::Across
        : m_ui->layoutAlong->isChecked()        ? BlankLayout::Along
                                                : BlankLayout::None;
    in.thickness = m_ui->blankThickness->text();
    in.width = m_ui->blankWidth->text();
    in.length = m_ui->blankLength->text();
    return in;
}

void SheetBlankWindow::write(const SheetBlankOutcome& out)
{
    // Only a run that computes puts the finished dimensions in order; a
    // failed one leaves them as typed.
    const std::array<QLineEdit*, 3> finished = { m_ui->finishedThickness, m_ui->finishedWidth, m_ui->finishedLength };
    for (int i = 0; i < 3 && out.failure == SheetBlankFailure::None; ++i)
        writeInput(finished[i], out.finished[i]);
    writeInput(m_ui->blankThickness, out.thickness);
    writeInput(m_ui->blankWidth, out.width);
    writeInput(m_ui->blankLength, out.length);
    // The masses are set as they come; an empty outcome mass empties its box.
    m_ui->blankMass->setText(out.mass);
    m_ui->massPerPart->setText(out.massPerPart);
}

void SheetBlankWindow::makeTheoreticalBlank()
{
    writingResults(this);
    const SheetBlankOutcome out = computeTheoreticalBlank(input());
    write(out);
    if (out.failure != SheetBlankFailure::None) {
        showInputError(this);
        return;
    }
    // A failed run leaves m_blankComputed as it was.
    m_blankComputed = true;
    m_ui->blankComputed->setChecked(true);
}

void SheetBlankWindow::compute()
{
    if (!m_blankComputed) {
        makeTheoreticalBlank();
        return;
    }
    writingResults(this);
    const SheetBlankOutcome out = computeBlankMasses(input());
    write(out);
    // This message belongs to the edited blank and replaces the common input error.
    if (out.failure != SheetBlankFailure::None)
        showMessage(this, u"Уточните размеры заготовки, плотность, количество!"_s, u"Ошибка!"_s, QMessageBox::Warning);
}

void SheetBlankWindow::showLayoutSketch()
{
    const QString count = m_ui->partCount->text();
    // A count of exactly 1 unchecks both layouts before input() reads them, so the single-part
    // sketch is shown.
    if (countIsOne(count)) {
        m_ui->layoutAcross->setChecked(false);
        m_ui->layoutAlong->setChecked(false);
    }
    const QLabel* source = m_ui->singlePartPicture;
    switch (blankSketch(count, input().layout)) {
    case BlankSketch::Single:
        break;
    case BlankSketch::Across:
        source = m_ui->acrossPicture;
        break;
    case BlankSketch::Along:
        source = m_ui->alongPicture;
        break;
    }
    m_ui->layoutSketch->setPixmap(source->pixmap());
}

void SheetBlankWindow::layoutChosen(bool across)
{
    // One layout at most.
    (across ? m_ui->layoutAlong : m_ui->layoutAcross)->setChecked(false);
    // Every layout choice redraws the sketch and remakes the theoretical blank, which overwrites
    // the blank's boxes when it succeeds.
    showLayoutSketch();
    makeTheoreticalBlank();
}

void SheetBlankWindow::countLeft()
{
    // A count that is no number leaves the layout as it is; the blank then
    // reports it.
    const QString count = m_ui->partCount->text();
    if (parseNumber(count)) {
        // A number other than exactly 1, such as "3", checks Across and "1" unchecks it; Along is
        // unchecked in either case.
        fillSilently(m_ui->layoutAcross, [this, &count] { m_ui->layoutAcross->setChecked(!countIsOne(count)); });
        m_ui->layoutAlong->setChecked(false);
    }
    showLayoutSketch();
    makeTheoreticalBlank();
}

bool SheetBlankWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->partCount && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of this window; switching to
        // another window or opening a menu is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            countLeft();
    }
    // The event is passed on to the base class, so the box still handles its own focus loss.
    return QWidget::eventFilter(watched, event);
}
