#include "rolled/balls_window.h"

#include "common/form_ui.h"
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
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kPurple(64, 0, 64);
const QColor kDarkRed(128, 0, 0);

template <class T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

void setColours(QWidget* w, const QColor& text, const QColor& base = QColor())
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    if (base.isValid())
        pal.setColor(QPalette::Base, base);
    w->setPalette(pal);
}

QLabel* centredLabel(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QLineEdit* centredBox(QWidget* parent, const QString& text, const QString& name)
{
    auto* box = named(new QLineEdit(text, parent), name);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// Captions written with line breaks show them; the blank lines of a break
// pair count once.
QString caption(QString text)
{
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

Шары::Шары()
{
    createControls();
    placeControls();
    connectControls();
    load();
}

void Шары::createControls()
{
    setObjectName(QStringLiteral("Шары"));
    setWindowTitle(QStringLiteral("Шары"));
    setWindowFlags(
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFont(sansFont(8.25, true));
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/balls_icon.svg"), QSize(32, 32))));

    Метка3 = centredLabel(
        this, caption(QStringLiteral("ШАРЫ СТАЛЬНЫЕ МЕЛЮЩИЕ\r\nДЛЯ ШАРОВЫХ МЕЛЬНИЦ\r\n")), QStringLiteral("Метка3"));
    m_pin = new TopmostPin(this, QStringLiteral("Рисунок3"), QStringLiteral("Проверка1"));

    Рамка1 = named(new QGroupBox(QStringLiteral("Считать"), this), QStringLiteral("Рамка1"));
    Опция1 = named(new QRadioButton(QStringLiteral("массу по количеству"), Рамка1), QStringLiteral("Опция1"));
    Опция2 = named(new QRadioButton(QStringLiteral("количество по массе"), Рамка1), QStringLiteral("Опция2"));

    Метка1 = named(new QLabel(QStringLiteral("Группа"), this), QStringLiteral("Метка1"));
    setColours(Метка1, kPurple);
    Комбо1 = named(new QComboBox(this), QStringLiteral("Комбо1"));
    Комбо1->setEditable(true);
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    Комбо1->setCompleter(nullptr);
    fillSilently(Комбо1, [this] {
        Комбо1->addItems({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") });
        Комбо1->setEditText(QStringLiteral("Комбо1"));
    });
    setColours(Комбо1, kPurple);
    Метка2 = named(new QLabel(QStringLiteral("Метка2"), this), QStringLiteral("Метка2"));
    Метка2->setWordWrap(true);
    setColours(Метка2, kPurple);

    Метка4 = centredLabel(this, QStringLiteral("Условный диаметр, мм"), QStringLiteral("Метка4"));
    Список1 = named(new QListWidget(this), QStringLiteral("Список1"));
    for (const BallSize& size : ballSizes())
        Список1->addItem(QString::fromUtf16(size.item));

    Метка8 = centredLabel(this, QStringLiteral("Количество"), QStringLiteral("Метка8"));
    Текст5 = centredBox(this, QStringLiteral("1"), QStringLiteral("Текст5"));
    Метка5 = centredLabel(this, QStringLiteral("Номинальный диаметр, мм"), QStringLiteral("Метка5"));
    setColours(Метка5, kDarkRed);
    Текст1 = centredBox(this, QStringLiteral("Текст1"), QStringLiteral("Текст1"));
    setColours(Текст1, kDarkRed);
    Текст1->setToolTip(QStringLiteral("Можете ввести произвольный диаметр шара"));
    Метка7 = centredLabel(this, QStringLiteral("Расчетная номинальная масса, кг"), QStringLiteral("Метка7"));
    Текст3 = centredBox(this, QStringLiteral("Текст3"), QStringLiteral("Текст3"));
    Метка9 = centredLabel(this, QStringLiteral("Уточненная масса, кг"), QStringLiteral("Метка9"));
    Текст6 = centredBox(this, QStringLiteral("Текст6"), QStringLiteral("Текст6"));

    Комманда2 = named(new QPushButton(QStringLiteral("Выход"), this), QStringLiteral("Комманда2"));
    Комманда2->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 128);"));
    Текст4 = centredBox(this, QStringLiteral("Текст4"), QStringLiteral("Текст4"));
    setColours(Текст4, QColor(255, 255, 192), QColor(0, 0, 64));
}

void Шары::placeControls()
{
    resizeTw(this, 4080, 5940);
    setFixedSize(size());
    placeTw(Метка3, 120, 120, 3375, 495);
    placeTw(m_pin, 3480, 120, 380, 380);
    placeTw(Рамка1, 120, 600, 3855, 735);
    placeTw(Опция1, 240, 240, 3375, 195);
    placeTw(Опция2, 240, 480, 2895, 195);
    placeTw(Метка1, 120, 1440, 735, 255);
    placeTw(Комбо1, 120, 1680, 735, 315);
    placeTw(Метка2, 1080, 1440, 2775, 855);
    placeTw(Метка4, 0, 2280, 1335, 495);
    placeTw(Список1, 240, 2760, 735, 2595);
    placeTw(Метка8, 1440, 2320, 1215, 255);
    placeTw(Текст5, 2760, 2280, 1095, 285);
    placeTw(Метка5, 1080, 3000, 1455, 495);
    placeTw(Текст1, 1320, 3480, 1095, 285);
    placeTw(Метка7, 1200, 4030, 1455, 735);
    placeTw(Текст3, 1320, 4680, 1215, 285);
    placeTw(Метка9, 2640, 4200, 1455, 495);
    placeTw(Текст6, 2760, 4680, 1215, 285);
    placeTw(Комманда2, 2760, 5040, 1215, 375);
    placeTw(Текст4, 240, 5520, 3735, 285);
}

void Шары::connectControls()
{
    connect(Опция1, &QRadioButton::clicked, this, &Шары::massModeClicked);
    connect(Опция2, &QRadioButton::clicked, this, &Шары::countModeClicked);
    connect(Комбо1, &QComboBox::activated, this, &Шары::groupClicked);
    connect(Список1, &QListWidget::currentRowChanged, this, &Шары::sizeClicked);
    connect(Список1, &QListWidget::itemClicked, this, &Шары::sizeClicked);
    connect(Текст1, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(Текст5, &QLineEdit::textChanged, this, [this] { AA(); });

    installKeyFilter(Текст1, QStringLiteral("1234567890.,"));
    // A count takes digits only; a mass takes separators too.
    installKeyFilter(Текст5, QStringLiteral("1234567890.,"));
    Текст5->installEventFilter(this);
    installKeyFilter(Комбо1, QString());
    if (Комбо1->lineEdit())
        installKeyFilter(Комбо1->lineEdit(), QString());
    for (QLineEdit* box : { Текст3, Текст4, Текст6 })
        installKeyFilter(box, QString());
    Текст3->installEventFilter(this);
    connect(Комманда2, &QPushButton::clicked, this, &QWidget::close);
}

void Шары::load()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(245, 245, 240));
    setPalette(pal);
    setAutoFillBackground(true);
    // The options are transparent and so show their frame's colour.
    QPalette framePal = Рамка1->palette();
    framePal.setColor(QPalette::Window, QColor(255, 255, 235));
    Рамка1->setPalette(framePal);
    Рамка1->setAutoFillBackground(true);

    Комбо1->setEditText(QStringLiteral("1"));
    Текст1->setText(QStringLiteral("15"));
    Метка2->setText(ballGroupDescription(1));
    m_pin->start(true);
    Список1->setCurrentRow(0);
    Опция1->setChecked(true);
    massModeClicked();
    AA();
}

bool Шары::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == Текст5 && Опция1->isChecked()) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text == QStringLiteral(".") || text == QStringLiteral(","))
            return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == Текст3) {
        sendResultToX(this, Текст3->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Шары::massModeClicked()
{
    Метка8->setText(QStringLiteral("Количество"));
    Метка7->setText(caption(QStringLiteral("Расчетная\n\rноминальная\n\rмасса, кг")));
    Метка9->hide();
    Текст6->hide();
    Текст5->setText(QStringLiteral("1"));
    AA();
}

void Шары::countModeClicked()
{
    Метка8->setText(QStringLiteral("Масса . . . . "));
    Метка7->setText(caption(QStringLiteral("\n\r\n\rКоличество")));
    Метка9->show();
    Текст6->show();
    Текст5->clear();
    AA();
    Текст5->setFocus();
}

void Шары::groupClicked()
{
    const auto group = parseNumber(Комбо1->currentText());
    for (int g = 1; group && g <= 4; ++g) {
        if (*group == g)
            Метка2->setText(ballGroupDescription(g));
    }
    AA();
}

void Шары::sizeClicked()
{
    const int row = Список1->currentRow();
    // The diameter is typed over by the user, so it goes in in the locale's
    // notation.
    if (row >= 0 && row < int(ballSizes().size())) {
        if (const auto d = parseTableNumber(QString::fromUtf16(ballSizes()[row].diameter)))
            Текст1->setText(formatNumber(*d));
    }
    AA();
}

void Шары::AA()
{
    const BallsOutcome out = computeBalls(BallsInput { Опция2->isChecked() || !Опция1->isChecked(), Текст1->text(),
        Текст5->text(), Комбо1->currentText(), Список1->currentRow() });
    switch (out.status) {
    case BallsStatus::NoDiameter:
        Текст3->clear();
        Текст6->clear();
        return;
    case BallsStatus::Failed:
        Текст3->clear();
        Текст4->clear();
        Текст6->clear();
        return;
    case BallsStatus::Done:
        break;
    }
    Текст3->setText(out.result);
    if (!out.exactMass.isEmpty())
        Текст6->setText(out.exactMass);
    Текст4->setText(out.designation);
}
