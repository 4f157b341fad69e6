#include "blanks/spring_blank_window.h"
#include "ui_spring_blank_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/sketch_print_ui.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

const QString kNumberKeys = u"0123456789.,"_s;
constexpr QRgb kPrintBackground = qRgb(255, 255, 255);

} // namespace

Форма24::Форма24(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Форма24>())
{
    setUpForm(*m_ui, this, u":/blanks/spring_icon.svg"_s, false);
    m_ui->Рисунок1->setPixmap(picture(u":/blanks/spring_compression.svg"_s, m_ui->Рисунок1->size()));
    m_ui->Рисунок2->setPixmap(picture(u":/blanks/spring_tension.svg"_s, m_ui->Рисунок2->size()));
    for (QLineEdit* input : {m_ui->D, m_ui->D1, m_ui->h, m_ui->t})
        installKeyFilter(input, kNumberKeys);
    for (QLineEdit* result : {m_ui->L, m_ui->M, m_ui->Текст1})
        installKeyFilter(result, QString());
    connectControls();
    load();
}

Форма24::~Форма24() = default;

void Форма24::connectControls()
{
    onChosen(m_ui->Опция1, this, [this] { chooseKind(true); });
    onChosen(m_ui->Опция2, this, [this] { chooseKind(false); });
    connect(m_ui->Комманда1, &QPushButton::clicked, this, &Форма24::compute);
    connect(m_ui->Комманда3, &QPushButton::clicked, this, &Форма24::print);
    // The results belong to the inputs they were computed from.
    for (QLineEdit* input : {m_ui->D, m_ui->D1, m_ui->h, m_ui->t}) {
        connect(input, &QLineEdit::textChanged, this, [this] {
            for (QLineEdit* result : {m_ui->L, m_ui->M, m_ui->Текст1})
                result->clear();
        });
    }
    for (QLineEdit* result : {m_ui->L, m_ui->M, m_ui->Текст1})
        sendToXOnDoubleClick(result, this);
}

void Форма24::load()
{
    centerOnScreen(this);
    m_ui->Опция1->setChecked(true);
}

void Форма24::chooseKind(bool compression)
{
    m_ui->Рисунок1->setVisible(compression);
    m_ui->Рисунок2->setVisible(!compression);
    m_ui->Метка1->setVisible(compression);
    m_ui->t->setVisible(compression);
    for (QLineEdit* result : {m_ui->L, m_ui->M, m_ui->Текст1})
        result->clear();
}

void Форма24::compute()
{
    countComputation(this);
    SpringInput input;
    input.kind = m_ui->Опция1->isChecked() ? SpringKind::Compression : SpringKind::Tension;
    input.outer = m_ui->D->text();
    input.wire = m_ui->D1->text();
    input.length = m_ui->h->text();
    input.pitch = m_ui->t->text();

    const SpringOutcome outcome = computeSpringBlank(input);
    m_ui->L->setText(outcome.length);
    m_ui->M->setText(outcome.mass);
    m_ui->Текст1->setText(outcome.mandrel);
    switch (outcome.failure) {
    case SpringFailure::None:
        break;
    case SpringFailure::Diameters:
        showMessage(this, u"Уточните диаметры проволоки и пружины!"_s);
        m_ui->D1->setFocus();
        break;
    case SpringFailure::BadInput:
        ShowInputError(this);
        break;
    }
}

QImage Форма24::printImage()
{
    QRadioButton* chosen = m_ui->Опция1->isChecked() ? m_ui->Опция1 : m_ui->Опция2;
    QRadioButton* other = chosen == m_ui->Опция1 ? m_ui->Опция2 : m_ui->Опция1;
    const QList<QWidget*> hidden = {m_ui->Комманда1, m_ui->Комманда2, m_ui->Комманда3, m_ui->Метка6, other};
    const QList<QWidget*> whitened = {this, chosen, m_ui->Метка1, m_ui->Метка2, m_ui->Метка3, m_ui->Метка4,
                                      m_ui->Метка5, m_ui->Метка7};
    QList<QPalette> palettes;
    for (QWidget* widget : whitened) {
        palettes << widget->palette();
        QPalette white = widget->palette();
        white.setColor(widget->backgroundRole(), QColor(kPrintBackground));
        widget->setPalette(white);
    }
    QList<bool> wasShown;
    for (QWidget* widget : hidden) {
        wasShown << widget->isVisibleTo(this);
        widget->hide();
    }

    QImage image(size(), QImage::Format_RGB32);
    image.fill(kPrintBackground);
    render(&image);

    for (qsizetype i = 0; i < hidden.size(); ++i)
        hidden[i]->setVisible(wasShown[i]);
    for (qsizetype i = 0; i < whitened.size(); ++i)
        whitened[i]->setPalette(palettes[i]);
    return image;
}

void Форма24::print()
{
    QList<QLineEdit*> needed = {m_ui->h, m_ui->D1, m_ui->D};
    if (m_ui->Опция1->isChecked())
        needed.prepend(m_ui->t);
    for (QLineEdit* input : needed) {
        if (input->text().isEmpty()) {
            showMessage(this, u"Введите исходные данные"_s);
            return;
        }
    }
    const PrintReport report = printPicture(this, printImage());
    if (report.outcome == PrintOutcome::Printed)
        return;
    if (report.outcome == PrintOutcome::Cancelled)
        showMessage(this, u"Печать отменена."_s);
    else if (report.file.isEmpty() && report.outcome != PrintOutcome::SavedToFile)
        showMessage(this, u"Не удалось напечатать: принтер недоступен."_s);
    else // Not on paper: the user learns which file the page went to, or failed to.
        showPrintOutcome(this, report);
}
