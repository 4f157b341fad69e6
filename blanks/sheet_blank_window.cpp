#include "blanks/sheet_blank_window.h"
#include "ui_sheet_blank_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/number_text.h"

#include <QFocusEvent>

using namespace Qt::StringLiterals;

Форма53::Форма53()
    : m_ui(std::make_unique<Ui::Форма53>())
{
    setUpForm(*m_ui, this, u":/blanks/sheet_blank_icon.svg"_s);
    const QSize sketchSize = m_ui->Изображение1->size();
    m_ui->Изображение2->setPixmap(picture(u":/blanks/sheet_single.svg"_s, sketchSize));
    m_ui->Изображение3->setPixmap(picture(u":/blanks/sheet_across.svg"_s, sketchSize));
    m_ui->Изображение4->setPixmap(picture(u":/blanks/sheet_along.svg"_s, sketchSize));
    const QString numberKeys = u"0123456789.,"_s;
    for (QLineEdit* field : { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст4, m_ui->Текст5, m_ui->Текст6,
             m_ui->Текст7, m_ui->Текст8 })
        installKeyFilter(field, numberKeys);
    installKeyFilter(m_ui->Текст9, QString());
    installKeyFilter(m_ui->Текст10, QString());
    connectControls();
    load();
}

Форма53::~Форма53()
{
    // Closing with the focus in the count is no leaving of it.
    m_ui->Текст5->removeEventFilter(this);
}

void Форма53::connectControls()
{
    connect(m_ui->Комманда3, &QPushButton::clicked, this, &Форма53::Теория);
    connect(m_ui->Комманда2, &QPushButton::clicked, this, &Форма53::computeMasses);
    onChosen(m_ui->Опция1, this, [this] { layoutChosen(true); });
    onChosen(m_ui->Опция2, this, [this] { layoutChosen(false); });
    m_ui->Текст5->installEventFilter(this);
    // The masses belong to the blank, the density and the count they were
    // computed from.
    for (QLineEdit* field : { m_ui->Текст4, m_ui->Текст5, m_ui->Текст6, m_ui->Текст7, m_ui->Текст8 }) {
        connect(field, &QLineEdit::textEdited, this, [this] {
            m_ui->Текст9->clear();
            m_ui->Текст10->clear();
        });
    }
    sendToXOnDoubleClick(m_ui->Текст9, this);
    sendToXOnDoubleClick(m_ui->Текст10, this);
}

void Форма53::load()
{
    for (QLineEdit* field : { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст7, m_ui->Текст8 })
        field->clear();
    for (QLineEdit* field : { m_ui->Текст6, m_ui->Текст9, m_ui->Текст10 })
        field->setText(u"0"_s);
    m_ui->Проверка1->setChecked(false);
    m_ui->Изображение1->setPixmap(m_ui->Изображение2->pixmap());
}

SheetBlankInput Форма53::input() const
{
    SheetBlankInput in;
    in.finished = { m_ui->Текст1->text(), m_ui->Текст2->text(), m_ui->Текст3->text() };
    in.density = m_ui->Текст4->text();
    in.count = m_ui->Текст5->text();
    in.layout = m_ui->Опция1->isChecked() ? BlankLayout::Across
        : m_ui->Опция2->isChecked()       ? BlankLayout::Along
                                          : BlankLayout::None;
    in.thickness = m_ui->Текст6->text();
    in.width = m_ui->Текст7->text();
    in.length = m_ui->Текст8->text();
    return in;
}

void Форма53::write(const SheetBlankOutcome& out)
{
    const std::array<QLineEdit*, 3> finished = { m_ui->Текст1, m_ui->Текст2, m_ui->Текст3 };
    for (int i = 0; i < 3; ++i) {
        if (finished[i]->text() != out.finished[i])
            finished[i]->setText(out.finished[i]);
    }
    m_ui->Текст6->setText(out.thickness);
    m_ui->Текст7->setText(out.width);
    m_ui->Текст8->setText(out.length);
    m_ui->Текст9->setText(out.mass);
    m_ui->Текст10->setText(out.massPerPart);
}

void Форма53::Теория()
{
    countComputation(this);
    const SheetBlankOutcome out = computeTheoreticalBlank(input());
    write(out);
    if (out.failure != SheetBlankFailure::None) {
        ShowInputError(this);
        return;
    }
    m_ui->Проверка1->setChecked(true);
}

void Форма53::computeMasses()
{
    if (!m_ui->Проверка1->isChecked()) {
        Теория();
        return;
    }
    countComputation(this);
    const SheetBlankOutcome out = computeBlankMasses(input());
    write(out);
    if (out.failure != SheetBlankFailure::None)
        showMessage(this, u"Уточните размеры заготовки, плотность, количество!"_s,
            u"Ошибка!"_s, QMessageBox::Warning);
}

void Форма53::Схема()
{
    const QString count = m_ui->Текст5->text();
    if (countIsOne(count)) {
        m_ui->Опция1->setChecked(false);
        m_ui->Опция2->setChecked(false);
    }
    const QLabel* source = m_ui->Изображение2;
    switch (blankSketch(count, input().layout)) {
    case BlankSketch::Single:
        break;
    case BlankSketch::Across:
        source = m_ui->Изображение3;
        break;
    case BlankSketch::Along:
        source = m_ui->Изображение4;
        break;
    }
    m_ui->Изображение1->setPixmap(source->pixmap());
}

void Форма53::layoutChosen(bool across)
{
    // One layout at most.
    (across ? m_ui->Опция2 : m_ui->Опция1)->setChecked(false);
    Схема();
    Теория();
}

void Форма53::countLeft()
{
    // A count that is no number leaves the layout as it is; the blank then
    // reports it.
    const QString count = m_ui->Текст5->text();
    if (parseNumber(count)) {
        fillSilently(m_ui->Опция1, [this, &count] { m_ui->Опция1->setChecked(!countIsOne(count)); });
        m_ui->Опция2->setChecked(false);
    }
    Схема();
    Теория();
}

bool Форма53::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->Текст5 && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of this window; switching to
        // another window or opening a menu is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            countLeft();
    }
    return QWidget::eventFilter(watched, event);
}
