#include "rolled/chain_window.h"

#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/number_text.h"
#include "common/send_to_x_ui.h"
#include "common/topmost_ui.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

template <class T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

Цепь_к::Цепь_к()
{
    createControls();
    placeControls();
    connectControls();
    load();
}

void Цепь_к::createControls()
{
    setObjectName(QStringLiteral("Цепь_к"));
    setWindowTitle(QStringLiteral("Цепь круглозвенная стальная"));
    setWindowFlags(
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFont(sansFont(8.25, true));
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/chain_icon.svg"), QSize(32, 32))));

    Изображение1 = named(new QLabel(this), QStringLiteral("Изображение1"));
    Изображение1->setFrameShape(QFrame::Box);

    Рамка1 = named(new QGroupBox(QStringLiteral("Расчет по:"), this), QStringLiteral("Рамка1"));
    Опция1 = named(new QRadioButton(QStringLiteral("- массе"), Рамка1), QStringLiteral("Опция1"));
    Опция2 = named(new QRadioButton(QStringLiteral("- длине цепи"), Рамка1), QStringLiteral("Опция2"));
    Опция3 = named(new QRadioButton(QStringLiteral("- количеству звеньев"), Рамка1), QStringLiteral("Опция3"));

    m_pin = new TopmostPin(this, QStringLiteral("Рисунок3"), QStringLiteral("Проверка1"));

    Метка9 = named(new QLabel(QStringLiteral("Ед. изм. длины цепи"), this), QStringLiteral("Метка9"));
    Комбо1 = named(new QComboBox(this), QStringLiteral("Комбо1"));
    fillSilently(Комбо1, [this] {
        Комбо1->addItems({ QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м") });
    });

    Рамка2 = named(new QGroupBox(QStringLiteral("Исходные данные:"), this), QStringLiteral("Рамка2"));
    Текст1 = named(new QLineEdit(QStringLiteral("Текст1"), Рамка2), QStringLiteral("Текст1"));
    Метка1 = named(new QLabel(QStringLiteral("Метка1"), Рамка2), QStringLiteral("Метка1"));
    Текст2 = named(new QLineEdit(QStringLiteral("Текст2"), Рамка2), QStringLiteral("Текст2"));
    Метка2 = named(new QLabel(QStringLiteral("Длина звена (А), мм"), Рамка2), QStringLiteral("Метка2"));
    Текст3 = named(new QLineEdit(QStringLiteral("Текст3"), Рамка2), QStringLiteral("Текст3"));
    Метка3 = named(new QLabel(QStringLiteral("Ширина звена (В), мм"), Рамка2), QStringLiteral("Метка3"));
    Текст4 = named(new QLineEdit(QStringLiteral("Текст4"), Рамка2), QStringLiteral("Текст4"));
    Метка4 = named(new QLabel(QStringLiteral("Диаметр проволоки (D), мм"), Рамка2), QStringLiteral("Метка4"));

    Рамка3 = named(new QGroupBox(QStringLiteral("Результат"), this), QStringLiteral("Рамка3"));
    Текст5 = named(new QLineEdit(QStringLiteral("Текст5"), Рамка3), QStringLiteral("Текст5"));
    Метка7 = named(new QLabel(QStringLiteral("Число звеньев, шт."), Рамка3), QStringLiteral("Метка7"));
    Текст6 = named(new QLineEdit(QStringLiteral("Текст6"), Рамка3), QStringLiteral("Текст6"));
    Метка6 = named(new QLabel(QStringLiteral("Масса цепи, кг"), Рамка3), QStringLiteral("Метка6"));
    Текст7 = named(new QLineEdit(QStringLiteral("Текст7"), Рамка3), QStringLiteral("Текст7"));
    Метка5 = named(new QLabel(QStringLiteral("Длина цепи, "), Рамка3), QStringLiteral("Метка5"));

    Комманда1 = named(new QPushButton(QStringLiteral("?"), Рамка3), QStringLiteral("Комманда1"));
    QFont question(QStringLiteral("Times New Roman"));
    question.setStyleHint(QFont::Serif);
    question.setPointSizeF(15.75);
    question.setBold(true);
    Комманда1->setFont(question);
    Комманда1->setToolTip(QStringLiteral("Почему нет результата?"));
    Комманда1->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 192);"));
    Комманда1->hide();
}

void Цепь_к::placeControls()
{
    resizeTw(this, 5235, 5880);
    setFixedSize(size());
    placeTw(Изображение1, 240, 240, 2400, 1440);
    Изображение1->setPixmap(picture(QStringLiteral(":/rolled/chain_links.svg"), QSize(tw(2400) - 2, tw(1440) - 2)));
    Изображение1->setAlignment(Qt::AlignCenter);
    placeTw(Рамка1, 2760, 240, 2295, 1455);
    placeTw(Опция1, 120, 240, 1335, 255);
    placeTw(Опция2, 120, 600, 1695, 255);
    // Wider than designed: the desktop font needs the room.
    placeTw(Опция3, 120, 960, 2115, 375);
    placeTw(m_pin, 4560, 480, 380, 380);
    m_pin->raise();
    placeTw(Метка9, 240, 1860, 2295, 375);
    placeTw(Комбо1, 2280, 1860, 735, 315);
    placeTw(Рамка2, 240, 2280, 4815, 1815);
    placeTw(Текст1, 120, 360, 1455, 285);
    placeTw(Метка1, 1680, 360, 2535, 285);
    placeTw(Текст2, 120, 720, 1455, 285);
    placeTw(Метка2, 1680, 720, 2655, 285);
    placeTw(Текст3, 120, 1080, 1455, 285);
    placeTw(Метка3, 1680, 1080, 2415, 285);
    placeTw(Текст4, 120, 1440, 1455, 285);
    placeTw(Метка4, 1680, 1440, 2775, 285);
    placeTw(Рамка3, 240, 4200, 4815, 1455);
    placeTw(Текст5, 120, 240, 1695, 285);
    placeTw(Метка7, 1920, 240, 2775, 285);
    placeTw(Текст6, 120, 600, 1695, 285);
    placeTw(Метка6, 1920, 600, 2775, 285);
    placeTw(Текст7, 120, 960, 1695, 285);
    placeTw(Метка5, 1920, 960, 2775, 285);
    placeTw(Комманда1, 4320, 200, 300, 400);
    Комманда1->raise();
}

void Цепь_к::connectControls()
{
    connect(Опция1, &QRadioButton::clicked, this, [this] {
        Расчет();
        AA();
    });
    connect(Опция2, &QRadioButton::clicked, this, [this] {
        Расчет();
        AA();
    });
    connect(Опция3, &QRadioButton::clicked, this, &Цепь_к::countModeClicked);
    connect(Комбо1, &QComboBox::activated, this, [this] {
        Расчет();
        AA();
    });
    for (QLineEdit* box : { Текст1, Текст2, Текст3, Текст4 })
        connect(box, &QLineEdit::textChanged, this, [this] { AA(); });
    // The given quantity takes separators except while it is a count.
    installKeyFilter(Текст1, QStringLiteral("1234567890.,"));
    Текст1->installEventFilter(this);
    for (QLineEdit* box : { Текст2, Текст3, Текст4 })
        installKeyFilter(box, QStringLiteral("1234567890.,"));
    for (QLineEdit* box : { Текст5, Текст6, Текст7 }) {
        installKeyFilter(box, QString());
        box->installEventFilter(this);
    }
    connect(Комманда1, &QPushButton::clicked, this, &Цепь_к::explain);
}

void Цепь_к::load()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(245, 245, 240));
    setPalette(pal);
    setAutoFillBackground(true);
    // The options are transparent and so show their frame's colour.
    setBackground(Рамка1, QColor(240, 255, 225));
    setBackground(Рамка2, QColor(255, 255, 235));
    setBackground(Рамка3, QColor(255, 245, 255));

    m_pin->start(true);
    // Turning the pin over recomputes, as any other action does.
    connect(m_pin->stateBox(), &QCheckBox::toggled, this, [this] { AA(); });

    Опция1->setChecked(true);
    Расчет();
    AA();
    Комбо1->setCurrentIndex(3);
    Расчет();
    AA();
    for (QLineEdit* box : { Текст1, Текст2, Текст3, Текст4 })
        box->clear();
    for (QLineEdit* box : { Текст5, Текст6, Текст7 })
        box->clear();
    Расчет();
}

bool Цепь_к::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == Текст1 && Опция3->isChecked()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text == QStringLiteral(".") || text == QStringLiteral(","))
            return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && (watched == Текст5 || watched == Текст6 || watched == Текст7)) {
        sendResultToX(this, static_cast<QLineEdit*>(watched)->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

ChainMode Цепь_к::mode() const
{
    if (Опция3->isChecked())
        return ChainMode::ByCount;
    if (Опция2->isChecked())
        return ChainMode::ByLength;
    return ChainMode::ByMass;
}

ChainInput Цепь_к::input() const
{
    return ChainInput { mode(), Комбо1->currentText(), Текст1->text(), Текст2->text(), Текст3->text(), Текст4->text() };
}

void Цепь_к::Расчет()
{
    const QString unit = Комбо1->currentText();
    const QString length = QStringLiteral("Длина цепи, ") + unit;
    switch (mode()) {
    case ChainMode::ByMass:
        Метка1->setText(QStringLiteral("Масса цепи, кг"));
        Метка6->setText(QStringLiteral("Масса цепи (уточненная), кг"));
        Метка5->setText(length);
        break;
    case ChainMode::ByLength:
        Метка1->setText(length);
        Метка6->setText(QStringLiteral("Масса цепи, кг"));
        Метка5->setText(QStringLiteral("Длина цепи (уточненная), ") + unit);
        break;
    case ChainMode::ByCount:
        Метка1->setText(QStringLiteral("Количество звеньев, шт."));
        Метка6->setText(QStringLiteral("Масса цепи, кг"));
        Метка5->setText(length);
        break;
    }
}

void Цепь_к::AA()
{
    const bool byCount = Опция3->isChecked();
    Текст5->setVisible(!byCount);
    Метка7->setVisible(!byCount);

    const auto result = computeChain(input());
    if (!result) {
        Комманда1->show();
        for (QLineEdit* box : { Текст5, Текст6, Текст7 })
            box->clear();
        return;
    }
    Текст5->setText(result->links);
    Текст6->setText(result->mass);
    Текст7->setText(result->length);
    Комманда1->hide();
}

void Цепь_к::countModeClicked()
{
    Расчет();
    if (!Текст1->text().isEmpty()) {
        const auto count = parseNumber(Текст1->text());
        if (!count || !isUsableNumber(std::floor(*count + 0.5))) {
            showMessage(this, chainCountSeparatorText(), chainReasonTitle());
            return;
        }
        Текст1->setText(formatNumber(std::floor(*count + 0.5)));
    }
    AA();
}

void Цепь_к::explain()
{
    const QString reason = chainNoResultReason(input());
    if (!reason.isEmpty())
        showMessage(this, reason, chainReasonTitle());
}
