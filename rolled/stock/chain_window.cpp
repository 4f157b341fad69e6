#include "rolled/stock/chain_window.h"
#include "ui_chain_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"
#include "rolled/sections/section_controls_ui.h"

using namespace Qt::StringLiterals;

Цепь_к::Цепь_к()
    : m_ui(std::make_unique<Ui::Цепь_к>())
{
    setUpForm(*m_ui, this, u":/rolled/chain_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    m_ui->Изображение1->setPixmap(
        picture(u":/rolled/chain_links.svg"_s, QSize(tw(2400) - 2, tw(1440) - 2)));
    // The mode captions show in one size, the largest at which each fits.
    fitOptionCaptions({ m_ui->Опция1, m_ui->Опция2, m_ui->Опция3 });
    // The given quantity's key filter depends on the mode (connectControls).
    const QString decimals = u"1234567890.,"_s;
    for (QLineEdit* box : { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст4 })
        installKeyFilter(box, decimals);
    for (QLineEdit* box : { m_ui->Текст5, m_ui->Текст6, m_ui->Текст7 })
        installKeyFilter(box, QString());
    connectControls();
    load();
}

Цепь_к::~Цепь_к() = default;

void Цепь_к::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] {
        Расчет();
        AA();
    });
    onChosen(m_ui->Опция2, this, [this] {
        Расчет();
        AA();
    });
    onChosen(m_ui->Опция3, this, [this] { countModeClicked(); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] {
        Расчет();
        AA();
    });
    for (QLineEdit* box : { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст4 })
        connect(box, &QLineEdit::textChanged, this, [this] { AA(); });
    // The given quantity takes separators except while it is a count.
    connect(m_ui->Опция3, &QRadioButton::toggled, this, [this](bool count) {
        setAllowedKeys(m_ui->Текст1, count ? u"1234567890"_s : u"1234567890.,"_s);
    });
    for (QLineEdit* box : { m_ui->Текст5, m_ui->Текст6, m_ui->Текст7 })
        sendToXOnDoubleClick(box, this);
    connect(m_ui->Комманда1, &QPushButton::clicked, this, &Цепь_к::explain);
}

void Цепь_к::load()
{
    m_ui->Рисунок3->start(true);
    // Turning the pin over recomputes, as any other action does.
    connect(m_ui->Рисунок3->stateBox(), &QCheckBox::toggled, this, [this] { AA(); });

    m_ui->Опция1->setChecked(true); // runs Расчет and AA
    m_ui->Комбо1->setCurrentIndex(3);
    Расчет();
    AA();
    for (QLineEdit* box : { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст4 })
        box->clear();
    for (QLineEdit* box : { m_ui->Текст5, m_ui->Текст6, m_ui->Текст7 })
        box->clear();
    Расчет();
}

ChainMode Цепь_к::mode() const
{
    if (m_ui->Опция3->isChecked())
        return ChainMode::ByCount;
    if (m_ui->Опция2->isChecked())
        return ChainMode::ByLength;
    return ChainMode::ByMass;
}

ChainInput Цепь_к::input() const
{
    return ChainInput { mode(), m_ui->Комбо1->currentText(), m_ui->Текст1->text(), m_ui->Текст2->text(), m_ui->Текст3->text(), m_ui->Текст4->text() };
}

void Цепь_к::Расчет()
{
    const QString unit = m_ui->Комбо1->currentText();
    const QString length = u"Длина цепи, "_s + unit;
    switch (mode()) {
    case ChainMode::ByMass:
        m_ui->Метка1->setText(u"Масса цепи, кг"_s);
        m_ui->Метка6->setText(u"Масса цепи (уточненная), кг"_s);
        m_ui->Метка5->setText(length);
        break;
    case ChainMode::ByLength:
        m_ui->Метка1->setText(length);
        m_ui->Метка6->setText(u"Масса цепи, кг"_s);
        m_ui->Метка5->setText(u"Длина цепи (уточненная), "_s + unit);
        break;
    case ChainMode::ByCount:
        m_ui->Метка1->setText(u"Количество звеньев, шт."_s);
        m_ui->Метка6->setText(u"Масса цепи, кг"_s);
        m_ui->Метка5->setText(length);
        break;
    }
}

void Цепь_к::AA()
{
    countComputation(this);
    const bool byCount = m_ui->Опция3->isChecked();
    m_ui->Текст5->setVisible(!byCount);
    m_ui->Метка7->setVisible(!byCount);

    const ChainOutcome out = computeChain(input());
    m_ui->Текст5->setText(out.links);
    m_ui->Текст6->setText(out.mass);
    m_ui->Текст7->setText(out.length);
    m_ui->Комманда1->setVisible(out.failure != ChainFailure::None);
}

void Цепь_к::countModeClicked()
{
    Расчет();
    if (!m_ui->Текст1->text().isEmpty()) {
        const auto count = chainWholeCount(m_ui->Текст1->text());
        if (!count) {
            showMessage(this, chainCountSeparatorText(), chainReasonTitle());
            return;
        }
        // The whole count computes once, below, not again on its change.
        fillSilently(m_ui->Текст1, [this, &count] { m_ui->Текст1->setText(*count); });
    }
    AA();
}

void Цепь_к::explain()
{
    countComputation(this);
    const ChainFailure failure = computeChain(input()).failure;
    if (failure != ChainFailure::None)
        showMessage(this, chainFailureText(failure), chainReasonTitle());
}
