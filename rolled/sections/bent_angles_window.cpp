#include "rolled/sections/bent_angles_window.h"
#include "ui_bent_angles_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "rolled/sections/bent_angle.h"

using namespace Qt::StringLiterals;

BentAnglesWindow::BentAnglesWindow()
    : m_ui(std::make_unique<Ui::BentAnglesWindow>())
{
    setUpForm(*m_ui, this, u":/rolled/angle_icon.svg"_s);
    m_ui->sketch->setPixmap(picture(u":/rolled/angle_sketch.svg"_s, QSize(tw(2295), tw(2895))));
    fitCaptionGroup({ m_ui->equalLegs, m_ui->unequalLegs });
    installKeyFilter(m_ui->lengthOrMass, kNumberKeys);
    installKeyFilter(m_ui->pieceCount, kDigitKeys);
    installKeyFilter(m_ui->sectionArea, QString());
    installKeyFilter(m_ui->result, QString());
    // The size list looks its rows up by their exact text.
    m_ui->angleSize->setCompleter(nullptr);
    m_ui->angleSize->setEditText(bentAngleNoSize());
    connectControls();
    load();
}

BentAnglesWindow::~BentAnglesWindow() = default;

void BentAnglesWindow::connectControls()
{
    sendToXOnDoubleClick(m_ui->sectionArea, this);
    sendToXOnDoubleClick(m_ui->result, this);

    // The kind of angle and the steel class fill the size list.
    m_lists.add({ m_ui->equalLegs, m_ui->unequalLegs }, nullptr, [this] { showSizeOrder(); });
    m_lists.add({ m_ui->rimmedSteel, m_ui->killedSteel });
    // While a size is being typed no result of the last one stays, and no
    // message comes with each key; the next run tells what it finds.
    m_lists.add(m_ui->angleSize, [this](ListLink) {
        fillSizes();
        return Refilled::Changed;
    });
    connect(m_ui->pieceCount, &QLineEdit::textChanged, this, [this] { compute(); });
    connect(m_ui->lengthOrMass, &QLineEdit::textChanged, this, [this] { compute(); });
    onChosen(m_ui->massFromLength, this, [this] { massFromLengthClicked(); });
    onChosen(m_ui->lengthFromMass, this, [this] { lengthFromMassClicked(); });
}

void BentAnglesWindow::load()
{
    // Each choice runs its option's handler.
    m_ui->massFromLength->setChecked(true);
    m_ui->equalLegs->setChecked(true);
    m_ui->rimmedSteel->setChecked(true);
    m_ui->topmostPin->start(true);
}

void BentAnglesWindow::fillSizes()
{
    const QStringList rows = bentAngleRows(m_ui->equalLegs->isChecked() ? AngleLegs::Equal : AngleLegs::Unequal,
        m_ui->rimmedSteel->isChecked() ? AngleSteel::UpTo460 : AngleSteel::Over460);
    QComboBox* N = m_ui->angleSize;
    fillSilently(N, [&] {
        N->clear();
        N->addItems(rows);
        N->setCurrentIndex(-1);
        N->setEditText(bentAngleNoSize());
    });
}

void BentAnglesWindow::showSizeOrder()
{
    m_ui->sizeOrderCaption->setText(m_ui->equalLegs->isChecked() ? u"b  -  s  -  R"_s : u"b  -  b1 -  s  -  R"_s);
}

void BentAnglesWindow::massFromLengthClicked()
{
    m_ui->lengthOrMassCaption->setText(u"длина, мм"_s);
    m_ui->resultCaption->setText(u"масса, кг"_s);
    m_ui->lengthOrMass->setText(u"1000"_s);
    emptyResultBoxes({ m_ui->result });
}

void BentAnglesWindow::lengthFromMassClicked()
{
    m_ui->resultCaption->setText(u"длина, мм"_s);
    m_ui->lengthOrMassCaption->setText(u"масса, кг"_s);
    m_ui->lengthOrMass->setText(u"1"_s);
    emptyResultBoxes({ m_ui->result });
}

void BentAnglesWindow::compute()
{
    writingResults(this);
    // A size edited to no row computes nothing, whichever box starts the
    // run; what of it cannot be read is told of.
    const BentAngleOutcome out = computeBentAngle({ .row = entryOrTypedText(m_ui->angleSize),
        .legs = m_ui->equalLegs->isChecked() ? AngleLegs::Equal : AngleLegs::Unequal,
        .count = m_ui->pieceCount->text(),
        .lengthOrMass = m_ui->lengthOrMass->text(),
        .massFromLength = m_ui->massFromLength->isChecked(),
        .namesNoRow = chosenEntry(m_ui->angleSize) < 0 });
    m_ui->legWidth->setText(out.b);
    m_ui->thickness->setText(out.s);
    m_ui->secondLegWidth->setText(out.b1);
    m_ui->bendRadius->setText(out.R1);
    // Show each piece from its start even where it fills its box.
    for (QLineEdit* box : { m_ui->legWidth, m_ui->thickness, m_ui->secondLegWidth, m_ui->bendRadius })
        box->setCursorPosition(0);
    m_ui->sectionArea->setText(out.area);
    m_ui->result->setText(out.result);
    if (out.failure == BentAngleFailure::InputError)
        showInputError(this);
}
