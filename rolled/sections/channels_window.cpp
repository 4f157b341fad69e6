#include "rolled/sections/channels_window.h"
#include "ui_channels_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/mode_captions_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/channel.h"
#include "rolled/sections/channel_table.h"

using namespace Qt::StringLiterals;

Форма16::Форма16()
    : m_ui(std::make_unique<Ui::Форма16>())
{
    setUpForm(*m_ui, this, u":/rolled/channel_icon.svg"_s);
    const QSize sketchPixels(244, 260);
    m_ui->Рисунок2->setPixmap(picture(u":/rolled/channel_sloped.svg"_s, sketchPixels));
    m_ui->Рисунок1->setPixmap(picture(u":/rolled/channel_parallel.svg"_s, sketchPixels));
    m_ui->Рисунок4->attach(m_ui->Проверка1);
    fitCaptionGroup({ m_ui->Опция3, m_ui->Опция4, m_ui->Опция5, m_ui->Опция6, m_ui->Опция7 });
    installKeyFilter(m_ui->L, u"0123456789.,"_s);
    installKeyFilter(m_ui->K, u"0123456789"_s);
    installKeyFilter(m_ui->M, QString());
    connectControls();
    load();
}

Форма16::~Форма16() = default;

void Форма16::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] { chooseMode(); });
    onChosen(m_ui->Опция2, this, [this] { chooseMode(); });
    for (QRadioButton* option : { m_ui->Опция3, m_ui->Опция4, m_ui->Опция5, m_ui->Опция6, m_ui->Опция7 })
        onChosen(option, this, [this] { chooseSeries(); });
    connect(m_ui->N, &QComboBox::activated, this, &Форма16::AA);
    connect(m_ui->L, &QLineEdit::textChanged, this, &Форма16::AA);
    connect(m_ui->K, &QLineEdit::textChanged, this, &Форма16::AA);
    sendToXOnDoubleClick(m_ui->M, this);
}

void Форма16::load()
{
    fillSilently(m_ui->Опция1, [this] { m_ui->Опция1->setChecked(true); });
    chooseMode();
    fillSilently(m_ui->Опция3, [this] { m_ui->Опция3->setChecked(true); });
    chooseSeries();
    m_ui->Рисунок4->start(true);
}

ChannelSeries Форма16::series() const
{
    if (m_ui->Опция4->isChecked())
        return ChannelSeries::Parallel;
    if (m_ui->Опция5->isChecked())
        return ChannelSeries::Economical;
    if (m_ui->Опция6->isChecked())
        return ChannelSeries::Light;
    if (m_ui->Опция7->isChecked())
        return ChannelSeries::Special;
    return ChannelSeries::Sloped;
}

void Форма16::chooseMode()
{
    const bool massMode = m_ui->Опция1->isChecked();
    // The new value runs the computation once, also when L already held it,
    // so that M never keeps a result of the other mode.
    startMode(m_ui->Метка7, m_ui->Метка1, m_ui->L, massMode);
    AA();
}

void Форма16::chooseSeries()
{
    Очистить();
    fillSilently(m_ui->N, [this] {
        m_ui->N->addItems(channelSizes(series()));
        m_ui->N->setCurrentIndex(0);
    });
    AA();
}

void Форма16::Очистить()
{
    const bool sloped = hasSlopedFlanges(series());
    m_ui->Рисунок2->setVisible(sloped);
    m_ui->Рисунок1->setVisible(!sloped);
    fillSilently(m_ui->N, [this] { m_ui->N->clear(); });
    for (QLineEdit* e : { m_ui->h, m_ui->bs, m_ui->s, m_ui->t, m_ui->R1, m_ui->r, m_ui->b, m_ui->M })
        e->clear();
}

void Форма16::AA()
{
    countComputation(this);
    const ChannelOutcome out = computeChannel({ m_ui->N->currentText(), hasSlopedFlanges(series()), m_ui->K->text(),
        m_ui->L->text(), m_ui->Опция1->isChecked() });
    m_ui->h->setText(out.h);
    m_ui->b->setText(out.b);
    m_ui->s->setText(out.s);
    m_ui->t->setText(out.t);
    m_ui->R1->setText(out.R1);
    m_ui->r->setText(out.r);
    m_ui->bs->setText(out.bs);
    m_ui->M->setText(out.M);
    if (out.failure == ChannelFailure::InputError)
        ShowInputError(this);
}
