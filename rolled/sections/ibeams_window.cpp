#include "rolled/sections/ibeams_window.h"
#include "ui_ibeams_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/ibeam.h"
#include "rolled/sections/ibeam_table.h"

using namespace Qt::StringLiterals;

Dwutawr_1::Dwutawr_1()
    : m_ui(std::make_unique<Ui::Dwutawr_1>())
{
    setUpForm(*m_ui, this, u":/rolled/ibeam_icon.svg"_s);
    m_ui->Рисунок1->setPixmap(picture(u":/rolled/ibeam_section.svg"_s, QSize(194, 180)));
    // The pin shows on the face colour of the keys.
    setBackgroundColour(m_ui->Рисунок3, palette().color(QPalette::Button).rgb());
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    installKeyFilter(m_ui->L, u"1234567890.,"_s);
    installKeyFilter(m_ui->K, u"1234567890"_s);
    installKeyFilter(m_ui->Комбо1, QString());
    installKeyFilter(m_ui->Комбо1->lineEdit(), QString());
    // Both results take no typed character: only their numbers go to register X.
    installKeyFilter(m_ui->Текст1, QString());
    installKeyFilter(m_ui->Текст2, QString());
    fillLists();
    connectControls();
    load();
}

Dwutawr_1::~Dwutawr_1() = default;

void Dwutawr_1::fillLists()
{
    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->addItems(ibeamNumbers());
        m_ui->Комбо1->setEditText(u"Комбо1"_s);
    });
}

void Dwutawr_1::connectControls()
{
    connect(m_ui->K, &QLineEdit::textChanged, this, &Dwutawr_1::AA);
    connect(m_ui->L, &QLineEdit::textChanged, this, &Dwutawr_1::AA);
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Dwutawr_1::AA);
    // A number shortened to no beam finds no row: the run empties the sketch
    // and both results, without a message.
    onListTextEdited(m_ui->Комбо1, this, [this] { AA(); }, [this] { AA(); });
    onChosen(m_ui->Опция1, this, [this] { chooseMassFromLength(); });
    onChosen(m_ui->Опция2, this, [this] { chooseLengthFromMass(); });
    sendToXOnDoubleClick(m_ui->Текст1, this);
    sendToXOnDoubleClick(m_ui->Текст2, this);
}

void Dwutawr_1::load()
{
    m_ui->Рисунок3->start(true);
    fillSilently(m_ui->Опция1, [this] { m_ui->Опция1->setChecked(true); });
    chooseMassFromLength();
    fillSilently(m_ui->Комбо1, [this] {
        m_ui->Комбо1->setCurrentIndex(0);
        m_ui->Комбо1->setEditText(m_ui->Комбо1->itemText(0));
    });
    AA();
}

void Dwutawr_1::chooseMassFromLength()
{
    showModeCaptions(m_ui->Метка8, m_ui->Метка9, true);
    // The new given length computes once, here, not again on its change.
    fillSilently(m_ui->L, [this] { m_ui->L->setText(u"1000"_s); });
    AA();
}

void Dwutawr_1::chooseLengthFromMass()
{
    showModeCaptions(m_ui->Метка8, m_ui->Метка9, false);
    // The new given length computes once, here, not again on its change.
    fillSilently(m_ui->L, [this] { m_ui->L->setText(u"1"_s); });
    AA();
}

void Dwutawr_1::AA()
{
    countComputation(this);
    const IBeamOutcome out = computeIBeam(
        { m_ui->Комбо1->currentText(), m_ui->K->text(), m_ui->L->text(), m_ui->Опция1->isChecked() });
    m_ui->Метка1->setText(out.b);
    m_ui->Метка2->setText(out.h);
    m_ui->Метка3->setText(out.s);
    m_ui->Метка4->setText(out.t);
    m_ui->Метка5->setText(out.quarter);
    m_ui->Метка10->setText(out.R);
    m_ui->Метка11->setText(out.r);
    m_ui->Текст1->setText(out.result);
    m_ui->Текст2->setText(out.area);
}
