#include "tolerances/form_position_tolerances_window.h"
#include "ui_form_position_tolerances_window.h"

#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "tolerances/form_position_tolerances.h"
#include "tolerances/kind_state_ui.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

// The client area's width, twips.
constexpr int kWidth = 4965;

} // namespace

FormPositionTolerancesWindow::FormPositionTolerancesWindow()
    : m_ui(std::make_unique<Ui::FormPositionTolerancesWindow>())
{
    setUpForm(*m_ui, this, u":/tolerances/form_position_tolerances_icon.svg"_s, false);
    // Only Backspace reaches the lists and the boxes; the lists are looked
    // up by the exact text, with no completion while editing.
    for (QComboBox* list : { m_ui->toleranceKind, m_ui->sizeInterval, m_ui->accuracyDegree })
        guardChoiceList(list);
    installKeyFilter(m_ui->toleranceValue, QString());
    installKeyFilter(m_ui->notes, QString());
    // An edited text is looked up at once: a kind text that names no kind,
    // or an interval or degree that names no cell, shows no value; a kind
    // text that names no kind shows no notes either.
    m_kindLink = m_lists.add(m_ui->toleranceKind, nullptr, [this] {
        takeShownKind();
        applyNotes();
    }, [this] {
        applyNotes();
        compute();
    });
    m_lists.add(m_ui->sizeInterval, [this](ListLink) {
        refillIntervals(m_ui->sizeInterval, m_kind.intervalSet);
        return Refilled::Changed;
    });
    onChoice(m_ui->accuracyDegree, this, [this] { compute(); }, [this] { compute(); });

    fillSilently(m_ui->toleranceKind, [this] {
        m_ui->toleranceKind->addItems(kindNames(formToleranceKinds()));
        m_ui->toleranceKind->setCurrentIndex(m_ui->toleranceKind->findText(u"радиального биения"_s));
    });
    fillSilently(m_ui->accuracyDegree, [this] {
        m_ui->accuracyDegree->addItems(formToleranceDegrees());
        m_ui->accuracyDegree->setCurrentIndex(m_ui->accuracyDegree->findText(u"7"_s));
    });
    m_lists.changed(m_kindLink);
}

FormPositionTolerancesWindow::~FormPositionTolerancesWindow() = default;

void FormPositionTolerancesWindow::takeShownKind()
{
    takeKind(formToleranceKinds(), chosenText(m_ui->toleranceKind), m_kind, m_ui->intervalSetState, m_ui->tableState);
}

void FormPositionTolerancesWindow::compute()
{
    writingResults(this);
    FormToleranceOutcome out;
    // The value belongs to the kind on screen: none while its text names no
    // kind.
    if (kindNamed(formToleranceKinds(), chosenText(m_ui->toleranceKind)))
        out = computeFormTolerance({ .table = m_kind.table,
            .interval = entryOrTypedText(m_ui->sizeInterval),
            .degree = entryOrTypedText(m_ui->accuracyDegree) });
    m_ui->toleranceValue->setText(out.value);
    m_ui->unitLabel->setText(out.unit);
}

bool FormPositionTolerancesWindow::notesShown() const
{
    return kindNamed(formToleranceKinds(), chosenText(m_ui->toleranceKind)) && formToleranceNotesShown(m_kind.table);
}

void FormPositionTolerancesWindow::applyNotes()
{
    m_ui->notes->setVisible(notesShown());
    applyHeight();
}

void FormPositionTolerancesWindow::applyHeight()
{
    // The height is the outer one, title bar and border included; the
    // client area keeps its width.
    const int outer = formToleranceWindowHeight(notesShown());
    const QSize inside(tw(kWidth), insideSizeTw(this, kWidth, outer).height());
    if (size() != inside || minimumSize() != inside)
        setFixedSize(inside);
}

bool FormPositionTolerancesWindow::event(QEvent* event)
{
    // Once the window manager has framed the window its real frame is
    // known: the outer height follows it.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        applyHeight();
    return QWidget::event(event);
}
