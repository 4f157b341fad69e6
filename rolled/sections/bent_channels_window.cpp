#include "rolled/sections/bent_channels_window.h"
#include "ui_bent_channels_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/bent_channel.h"
#include "rolled/sections/bent_channel_table.h"

using namespace Qt::StringLiterals;

Форма25::Форма25()
    : m_ui(std::make_unique<Ui::Форма25>())
{
    setUpForm(*m_ui, this, u":/rolled/bentchannel_icon.svg"_s);
    const QSize sketchPixels(175, 250);
    m_ui->Рисунок4->setPixmap(picture(u":/rolled/bentchannel_unequal.svg"_s, sketchPixels));
    m_ui->Рисунок2->setPixmap(picture(u":/rolled/bentchannel_equal.svg"_s, sketchPixels));
    m_ui->Рисунок5->attach(m_ui->Проверка1);
    fitCaptionGroup({ m_ui->Опция5, m_ui->Опция6 });
    installKeyFilter(m_ui->L, u"1234567890.,"_s);
    installKeyFilter(m_ui->K, u"1234567890"_s);
    installKeyFilter(m_ui->FF, QString());
    installKeyFilter(m_ui->MM, QString());
    connectControls();
    load();
}

Форма25::~Форма25() = default;

void Форма25::connectControls()
{
    connect(m_ui->N, &QComboBox::activated, this, &Форма25::Raschet);
    connect(m_ui->K, &QLineEdit::textChanged, this, &Форма25::Raschet);
    connect(m_ui->L, &QLineEdit::textChanged, this, &Форма25::Raschet);
    onChosen(m_ui->Опция1, this, [this] { chooseMode(); });
    onChosen(m_ui->Опция2, this, [this] { chooseMode(); });
    onChosen(m_ui->Опция3, this, [this] { chooseEqualFlange(); });
    onChosen(m_ui->Опция4, this, [this] { chooseUnequalFlange(); });
    onChosen(m_ui->Опция5, this, [this] { chooseSteel(); });
    onChosen(m_ui->Опция6, this, [this] { chooseSteel(); });
    sendToXOnDoubleClick(m_ui->MM, this);
    sendToXOnDoubleClick(m_ui->FF, this);
}

void Форма25::load()
{
    fillSilently(m_ui->Опция1, [this] { m_ui->Опция1->setChecked(true); });
    chooseMode();
    fillSilently(m_ui->Опция3, [this] { m_ui->Опция3->setChecked(true); });
    chooseEqualFlange();
    fillSilently(m_ui->Опция5, [this] { m_ui->Опция5->setChecked(true); });
    chooseSteel();
    m_ui->Рисунок5->start(true);
    m_ui->N->setFocus();
}

void Форма25::Г1() { fillSizes(BentChannelList::Г1); }

void Форма25::Г2() { fillSizes(BentChannelList::Г2); }

void Форма25::Г3() { fillSizes(BentChannelList::Г3); }

void Форма25::Г4() { fillSizes(BentChannelList::Г4); }

void Форма25::fillSizes(BentChannelList list)
{
    fillSilently(m_ui->N, [this, list] {
        m_ui->N->clear();
        m_ui->N->addItems(bentChannelRows(list));
        m_ui->N->setCurrentIndex(0);
    });
    Raschet();
}

void Форма25::chooseMode()
{
    const bool massMode = m_ui->Опция1->isChecked();
    m_ui->Метка2->setText(massMode ? u"длина, мм"_s : u"масса, кг"_s);
    m_ui->Метка1->setText(massMode ? u"масса, кг"_s : u"длина, мм"_s);
    // The new value runs the computation once, also when L already held it,
    // so that MM never keeps a result of the other mode.
    fillSilently(m_ui->L, [this, massMode] {
        m_ui->L->setText(massMode ? u"1000"_s : u"1"_s);
    });
    if (m_ui->N->count() > 0)
        Raschet();
}

void Форма25::chooseEqualFlange()
{
    if (m_ui->Опция5->isChecked())
        Г1();
    else
        Г2();
    m_ui->Метка7->setText(u"h    -    b    -    S   -   R"_s);
    m_ui->Рисунок2->show();
    m_ui->b1->hide();
}

void Форма25::chooseUnequalFlange()
{
    if (m_ui->Опция5->isChecked())
        Г3();
    else
        Г4();
    m_ui->Метка7->setText(u"h   -   b   -   b1  -  S  -  R"_s);
    m_ui->Рисунок2->hide();
    m_ui->b1->show();
}

void Форма25::chooseSteel()
{
    const bool rimmed = m_ui->Опция5->isChecked();
    if (m_ui->Опция3->isChecked())
        rimmed ? Г1() : Г2();
    else
        rimmed ? Г3() : Г4();
}

void Форма25::Raschet()
{
    countComputation(this);
    const BentChannelOutcome out = computeBentChannel({ m_ui->N->currentText(), m_ui->Опция3->isChecked(),
        m_ui->K->text(), m_ui->L->text(), m_ui->Опция1->isChecked() });
    m_ui->h->setText(out.h);
    m_ui->b->setText(out.b);
    m_ui->b1->setText(out.b1);
    m_ui->S->setText(out.S);
    m_ui->R1->setText(out.R1);
    m_ui->FF->setText(out.FF);
    m_ui->MM->setText(out.MM);
    if (out.failure == BentChannelFailure::InputError)
        ShowInputError(this);
}
