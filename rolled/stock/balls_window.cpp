#include "rolled/stock/balls_window.h"
#include "ui_balls_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/line_breaks.h"
#include "common/ui/lists_ui.h"
#include "common/number_text.h"
#include "common/ui/options_ui.h"
#include "common/ui/topmost_ui.h"

using namespace Qt::StringLiterals;

Шары::Шары()
    : m_ui(std::make_unique<Ui::Шары>())
{
    setUpForm(*m_ui, this, u":/rolled/balls_icon.svg"_s);
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    fillLists();
    // A count takes digits only, a mass separators too (connectControls).
    const QString decimals = u"1234567890.,"_s;
    installKeyFilter(m_ui->Комбо1, QString());
    installKeyFilter(m_ui->Комбо1->lineEdit(), QString());
    installKeyFilter(m_ui->Текст5, decimals);
    installKeyFilter(m_ui->Текст1, decimals);
    for (QLineEdit* box : { m_ui->Текст3, m_ui->Текст6, m_ui->Текст4 })
        installKeyFilter(box, QString());
    connectControls();
    load();
}

Шары::~Шары() = default;

void Шары::fillLists()
{
    // The group is looked up by its exact text: no completion while typing.
    m_ui->Комбо1->setCompleter(nullptr);
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setEditText(u"Комбо1"_s); });
    for (const BallSize& size : ballSizes())
        m_ui->Список1->addItem(QString::fromUtf16(size.item));
}

void Шары::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] { massModeClicked(); });
    onChosen(m_ui->Опция2, this, [this] { countModeClicked(); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, &Шары::groupClicked);
    // A group cut to no entry takes its description with it.
    onListTextEdited(m_ui->Комбо1, this, [this] { groupClicked(); }, [this] {
        m_ui->Метка2->clear();
        AA();
    });
    connect(m_ui->Список1, &QListWidget::currentRowChanged, this, &Шары::sizeClicked);
    // A click that changed the size has put its diameter in already.
    connect(m_ui->Список1, &QListWidget::itemClicked, this, [this] {
        if (sizeDiameter() != m_ui->Текст1->text())
            sizeClicked();
    });
    connect(m_ui->Текст1, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(m_ui->Текст5, &QLineEdit::textChanged, this, [this] { AA(); });

    connect(m_ui->Опция1, &QRadioButton::toggled, this, [this](bool count) {
        setAllowedKeys(m_ui->Текст5, count ? u"1234567890"_s : u"1234567890.,"_s);
    });
    sendToXOnDoubleClick(m_ui->Текст3, this);
}

void Шары::load()
{
    m_ui->Комбо1->setEditText(u"1"_s);
    m_ui->Текст1->setText(u"15"_s);
    m_ui->Метка2->setText(ballGroupDescription(1));
    m_ui->Рисунок3->start(true);
    m_ui->Список1->setCurrentRow(0);
    m_ui->Опция1->setChecked(true); // runs massModeClicked
    AA();
}

void Шары::massModeClicked()
{
    m_ui->Метка8->setText(u"Количество"_s);
    m_ui->Метка7->setText(normalizeLineBreaks(u"Расчетная\n\rноминальная\n\rмасса, кг"_s));
    m_ui->Метка9->hide();
    m_ui->Текст6->hide();
    fillSilently(m_ui->Текст5, [this] { m_ui->Текст5->setText(u"1"_s); });
    AA();
}

void Шары::countModeClicked()
{
    m_ui->Метка8->setText(u"Масса . . . . "_s);
    m_ui->Метка7->setText(normalizeLineBreaks(u"\n\r\n\rКоличество"_s));
    m_ui->Метка9->show();
    m_ui->Текст6->show();
    fillSilently(m_ui->Текст5, [this] { m_ui->Текст5->clear(); });
    AA();
    m_ui->Текст5->setFocus();
}

void Шары::groupClicked()
{
    const auto group = parseNumber(m_ui->Комбо1->currentText());
    for (int g = 1; group && g <= 4; ++g) {
        if (*group == g)
            m_ui->Метка2->setText(ballGroupDescription(g));
    }
    AA();
}

std::optional<QString> Шары::sizeDiameter() const
{
    const int row = m_ui->Список1->currentRow();
    // The diameter is typed over by the user, so it goes in in the locale's
    // notation.
    if (row >= 0 && row < int(ballSizes().size())) {
        if (const auto d = parseTableNumber(QString::fromUtf16(ballSizes()[row].diameter)))
            return formatNumber(*d);
    }
    return std::nullopt;
}

void Шары::sizeClicked()
{
    if (const std::optional<QString> diameter = sizeDiameter())
        fillSilently(m_ui->Текст1, [&] { m_ui->Текст1->setText(*diameter); });
    AA();
}

void Шары::AA()
{
    countComputation(this);
    // A group edited to no entry of the list reads as no group: no
    // designation and so no result.
    const QString group = textIsEntry(m_ui->Комбо1) ? m_ui->Комбо1->currentText() : QString();
    const BallsOutcome out = computeBalls(
        { m_ui->Опция2->isChecked() || !m_ui->Опция1->isChecked(), m_ui->Текст1->text(), m_ui->Текст5->text(), group, m_ui->Список1->currentRow() });
    m_ui->Текст3->setText(out.result);
    m_ui->Текст6->setText(out.exactMass);
    m_ui->Текст4->setText(out.designation);
}
