/*
 * Window for the turned-part mass: 15 rows of element controls are created once, only the first
 * m_lastElement + 1 are shown, and the add and remove buttons move that bound between 0 and 14.
 * Every edit in a shown row, the part count or the material calls compute, which reads the shown
 * rows' texts into a TurnedInput and writes the two result texts from computeTurnedPart. The
 * window's height follows the number of shown rows.
 */
#include "geometry/extras/turned_part_window.h"
#include "ui_turned_part_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "geometry/extras/turned_part.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The background of each row's frame.
const QRgb kBackground = qRgb(250, 250, 240);

// The rows' place, twips (so that they grow with the form where the font
// DPI grows): the first row's left and top and the rows' width; the window's
// outer width.
constexpr int kRowsLeft = 120;
constexpr int kRowsTop = 600;
constexpr int kRowWidth = 5670;
constexpr int kWindowWidth = 8820;

// A box's place in its row: left, top, width and height, twips.
struct RowPlace {
    int left, top, width, height;
};

// An editable list looked up by its exact text.
QComboBox* makeList(QWidget* parent, const QString& name, const QStringList& items, RowPlace place)
{
    // Editable with no insertion and no completer, so a typed text stays as typed and is matched
    // as such by turnedDensity and taperAngle.
    auto* box = makeControl<QComboBox>(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    placeTw(box, place.left, place.top, place.width, place.height);
    return box;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, RowPlace place, Qt::Alignment alignment)
{
    auto* box = makeControl<QLineEdit>(parent, name);
    placeTw(box, place.left, place.top, place.width, place.height);
    box->setAlignment(alignment);
    return box;
}

} // namespace

TurnedPartWindow::TurnedPartWindow()
    : m_ui(std::make_unique<Ui::TurnedPartWindow>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/turned_part_icon.svg"_s);
    setKeyPicture(m_ui->addRowButton, u":/geometry_extras/add_row.svg"_s, twSize(330, 330));
    setKeyPicture(m_ui->removeRowButton, u":/geometry_extras/remove_row.svg"_s, twSize(330, 330));
    m_ui->materialList->setCompleter(nullptr);
    // All rows are built up front; showRows hides those past m_lastElement.
    for (int i = 0; i < kTurnedRows; ++i)
        m_rows[i] = makeRow(i);

    // Part count and row counts accept digit keys only; the other number fields use the wider
    // number key set.
    installKeyFilter(m_ui->partCount, kDigitKeys);
    installKeyFilter(m_ui->materialList, kNumberKeys);
    installKeyFilter(m_ui->materialList->lineEdit(), kNumberKeys);
    installKeyFilter(m_ui->massResult, QString());
    installKeyFilter(m_ui->shaftLengthResult, QString());
    connect(m_ui->partCount, &QLineEdit::textChanged, this, &TurnedPartWindow::compute);
    // A pick and a typed edit compute once each, whether the text left is a
    // material or a density.
    onChoice(m_ui->materialList, this, [this] { compute(); }, [this] { compute(); });
    connect(m_ui->addRowButton, &QPushButton::clicked, this, &TurnedPartWindow::addRow);
    connect(m_ui->removeRowButton, &QPushButton::clicked, this, &TurnedPartWindow::removeRow);
    sendToXOnDoubleClick(m_ui->massResult, this);
    sendToXOnDoubleClick(m_ui->shaftLengthResult, this);

    // The first material is chosen without signals, and one compute follows once the rows are
    // shown.
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->setCurrentIndex(0); });
    m_lastElement = 0;
    showRows();
    compute();
}

TurnedPartWindow::~TurnedPartWindow() = default;

TurnedPartWindow::Row TurnedPartWindow::makeRow(int index)
{
    // Object names join the base name and the index, e.g. "Комбо3(4)" for row 4's kind list.
    const auto named = [index](const char* name) { return u"%1(%2)"_s.arg(QString::fromUtf8(name)).arg(index); };
    Row row;
    row.frame = makeControl<QFrame>(this, named("Frame1"));
    // Rows stack at kRowHeight steps from kRowsTop, so row 2's frame top is kRowsTop +
    // 2·kRowHeight twips.
    placeTw(row.frame, kRowsLeft, kRowsTop + index * kRowHeight, kRowWidth, kRowHeight);
    setWindowColour(row.frame, kBackground);
    row.kind = makeList(row.frame, named("Комбо3"), { kShaftKind, kBoreKind }, { 0, 30, 960, 315 });
    row.diameter = makeBox(row.frame, named("Текст1"), { 1020, 30, 1050, 315 }, Qt::AlignLeft | Qt::AlignVCenter);
    row.length = makeBox(row.frame, named("Текст2"), { 2130, 30, 1050, 315 }, Qt::AlignLeft | Qt::AlignVCenter);
    row.count = makeBox(row.frame, named("Текст3"), { 3240, 30, 810, 315 }, Qt::AlignRight | Qt::AlignVCenter);
    row.taper = makeList(row.frame, named("Комбо4"), taperItems(), { 4110, 30, 1560, 315 });
    row.taper->setMaxVisibleItems(18);

    // Defaults are set before the signals are connected, so filling the 15 rows runs no compute.
    row.diameter->setText(u"0"_s);
    row.length->setText(u"0"_s);
    row.count->setText(u"1"_s);

    // guardChoiceList applies only to the kind list, since the taper list also takes typed numbers
    // and ratios.
    guardChoiceList(row.kind);
    installKeyFilter(row.diameter, kNumberKeys);
    installKeyFilter(row.length, kNumberKeys);
    installKeyFilter(row.count, kDigitKeys);
    installKeyFilter(row.taper, kNumberKeys);
    installKeyFilter(row.taper->lineEdit(), kNumberKeys);
    for (QLineEdit* box : { row.diameter, row.length, row.count })
        connect(box, &QLineEdit::textChanged, this, &TurnedPartWindow::compute);
    // A kind shortened with Backspace is taken at once, like a choice.
    for (QComboBox* list : { row.kind, row.taper })
        onChoice(list, this, [this] { compute(); }, [this] { compute(); });
    return row;
}

void TurnedPartWindow::showRows()
{
    // Hidden rows keep their texts, so removing a row and adding it back shows its old values
    // again.
    for (int i = 0; i < kTurnedRows; ++i)
        m_rows[i].frame->setVisible(i <= m_lastElement);
    // With one row shown, the height is kRowHeight + 1150 twips unless kMinHeight is larger.
    const int height = std::max((m_lastElement + 1) * kRowHeight + 1150, kMinHeight);
    fixOuterSizeTw(this, kWindowWidth, height);
}

void TurnedPartWindow::addRow()
{
    // At the last of the 15 rows the user is told, and nothing changes.
    if (m_lastElement == kTurnedRows - 1) {
        showMessage(this, u"программой предусмотрено только 15 элементов!"_s);
        return;
    }
    ++m_lastElement;
    showRows();
    compute();
}

void TurnedPartWindow::removeRow()
{
    // The first row can never be removed, so compute always gets at least one row.
    if (m_lastElement == 0) {
        showMessage(this, u"должен быть хотя бы 1 элемент!"_s);
        return;
    }
    --m_lastElement;
    showRows();
    compute();
}

void TurnedPartWindow::compute()
{
    writingResults(this);
    TurnedInput input;
    input.material = entryOrTypedText(m_ui->materialList);
    input.parts = m_ui->partCount->text();
    // Only the shown rows are passed, so hidden rows never count toward the mass.
    for (int i = 0; i <= m_lastElement; ++i) {
        const Row& row = m_rows[i];
        input.rows.push_back({ .kind = entryOrTypedText(row.kind),
            .diameter = row.diameter->text(),
            .length = row.length->text(),
            .count = row.count->text(),
            .taper = entryOrTypedText(row.taper) });
    }
    const TurnedOutcome outcome = computeTurnedPart(input);
    // Both results are empty when computeTurnedPart could not compute.
    m_ui->massResult->setText(outcome.mass);
    m_ui->shaftLengthResult->setText(outcome.length);
}
