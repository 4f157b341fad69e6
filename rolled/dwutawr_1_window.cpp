#include "rolled/dwutawr_1_window.h"

#include "common/form_ui.h"
#include "common/topmost_ui.h"
#include "rolled/ibeam.h"
#include "rolled/ibeam_table.h"
#include "common/controls_ui.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class T> T* named(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

QLabel* label(
    QWidget* parent, const QString& name, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(text);
    l->setAlignment(align);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = named<QLineEdit>(parent, name);
    e->setText(text);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

Dwutawr_1::Dwutawr_1()
{
    setObjectName(QStringLiteral("Dwutawr_1"));
    setWindowTitle(QStringLiteral("Двутавры по ГОСТ 8239-89"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/ibeam_icon.svg"), QSize(32, 32))));
    setFont(sansFont(8.25, true));
    createControls();
    placeControls();
    connectControls();
    load();
}

void Dwutawr_1::createControls()
{
    auto* Рамка1 = named<QGroupBox>(this, QStringLiteral("Рамка1"));
    Рамка1->setTitle(QStringLiteral("Считать"));
    setBackground(Рамка1, Qt::white);
    QPalette dark = palette();
    dark.setColor(QPalette::WindowText, QColor(128, 0, 0));
    dark.setColor(QPalette::Window, Qt::white);
    Опция1 = named<QRadioButton>(Рамка1, QStringLiteral("Опция1"));
    Опция1->setText(QStringLiteral("массу по длине"));
    Опция1->setPalette(dark);
    Опция2 = named<QRadioButton>(Рамка1, QStringLiteral("Опция2"));
    Опция2->setText(QStringLiteral("длину по массе"));
    Опция2->setPalette(dark);

    Метка8 = label(this, QStringLiteral("Метка8"), QStringLiteral("Длина, мм"));
    L = textBox(this, QStringLiteral("L"), QStringLiteral("1000"));
    label(this, QStringLiteral("Метка6"), QStringLiteral("Количество"));
    K = textBox(this, QStringLiteral("K"), QStringLiteral("1"));
    label(this, QStringLiteral("Метка7"), QStringLiteral("№  двутавра"));
    Комбо1 = named<QComboBox>(this, QStringLiteral("Комбо1"));
    Комбо1->setEditable(true);
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    fillSilently(Комбо1, [this] {
        Комбо1->addItems(ibeamNumbers());
        Комбо1->setEditText(QStringLiteral("Комбо1"));
    });
    auto* Строка1 = named<QFrame>(this, QStringLiteral("Строка1"));
    Строка1->setFrameShape(QFrame::HLine);
    Строка1->setLineWidth(2);
    Метка9 = label(this, QStringLiteral("Метка9"), QStringLiteral("Длина, мм"));
    Текст1 = textBox(this, QStringLiteral("Текст1"), QStringLiteral("текст1"));
    label(this, QStringLiteral("Метка12"), QStringLiteral("Площадь поперечного \nсечения, кв. см.\n"),
        Qt::AlignLeft | Qt::AlignTop);
    Текст2 = textBox(this, QStringLiteral("Текст2"), QStringLiteral("текст2"));
    auto* exit = named<QPushButton>(this, QStringLiteral("Комманда2"));
    exit->setText(QStringLiteral("Выход"));
    exit->setFont(sansFont(9.75, true));
    QPalette pink = exit->palette();
    pink.setColor(QPalette::Button, QColor(255, 192, 192));
    exit->setPalette(pink);
    exit->setAutoFillBackground(true);

    auto* Рисунок1 = named<QLabel>(this, QStringLiteral("Рисунок1"));
    setBackground(Рисунок1, Qt::white);
    Рисунок1->setFrameShape(QFrame::Box);
    Рисунок1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Рисунок1->setPixmap(picture(QStringLiteral(":/rolled/ibeam_section.svg"), QSize(194, 180)));
    m_pin = new TopmostPin(Рисунок1, QStringLiteral("Рисунок3"), QStringLiteral("Проверка1"));
    setBackground(m_pin, palette().color(QPalette::Button));
    const Qt::Alignment centred = Qt::AlignCenter;
    Метка1 = label(Рисунок1, QStringLiteral("Метка1"), QStringLiteral("Метка1"), centred);
    Метка10 = label(Рисунок1, QStringLiteral("Метка10"), QStringLiteral("Метка10"), centred);
    Метка3 = label(Рисунок1, QStringLiteral("Метка3"), QStringLiteral("Метка3"), centred);
    Метка2 = label(Рисунок1, QStringLiteral("Метка2"), QStringLiteral("Метка2"), centred);
    Метка4 = label(Рисунок1, QStringLiteral("Метка4"), QStringLiteral("Метка4"), centred);
    Метка5 = label(Рисунок1, QStringLiteral("Метка5"), QStringLiteral("Метка5"), centred);
    Метка11 = label(Рисунок1, QStringLiteral("Метка11"), QStringLiteral("Метка11"), centred);
}

void Dwutawr_1::placeControls()
{
    resizeTw(this, 5640, 3570);
    setFixedSize(size());
    placeTw(findChild<QWidget*>(QStringLiteral("Рамка1")), 120, 120, 2175, 855);
    placeTw(Опция1, 240, 240, 1815, 255);
    placeTw(Опция2, 240, 480, 1815, 255);
    placeTw(Метка8, 120, 1080, 1095, 255);
    placeTw(L, 1200, 1080, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка6")), 120, 1440, 1215, 255);
    placeTw(K, 1560, 1440, 735, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка7")), 120, 1920, 2055, 255);
    placeTw(Комбо1, 1560, 1920, 735, 315);
    placeTw(findChild<QWidget*>(QStringLiteral("Строка1")), 120, 2385, 2160, 30);
    placeTw(Метка9, 120, 2640, 1095, 255);
    placeTw(Текст1, 1200, 2640, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка12")), 120, 3000, 2295, 615);
    placeTw(Текст2, 2160, 3120, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Комманда2")), 4320, 3000, 1095, 375);
    placeTw(findChild<QWidget*>(QStringLiteral("Рисунок1")), 2400, 120, 3015, 2775);
    placeTw(m_pin->stateBox(), 2160, 120, 255, 255);
    placeTw(m_pin, 2520, 120, 380, 380);
    placeTw(Метка1, 600, 100, 1335, 255);
    placeTw(Метка10, 120, 870, 735, 255);
    placeTw(Метка3, 1560, 960, 1215, 255);
    placeTw(Метка2, 240, 1370, 855, 255);
    placeTw(Метка4, 1680, 1370, 1095, 255);
    placeTw(Метка5, 1800, 1680, 1095, 255);
    placeTw(Метка11, 120, 1800, 975, 255);
}

void Dwutawr_1::connectControls()
{
    connect(K, &QLineEdit::textChanged, this, &Dwutawr_1::AA);
    connect(L, &QLineEdit::textChanged, this, &Dwutawr_1::AA);
    connect(Комбо1, &QComboBox::activated, this, &Dwutawr_1::AA);
    connect(Опция1, &QRadioButton::clicked, this, &Dwutawr_1::chooseMassFromLength);
    connect(Опция2, &QRadioButton::clicked, this, &Dwutawr_1::chooseLengthFromMass);
    connect(findChild<QPushButton*>(QStringLiteral("Комманда2")), &QPushButton::clicked, this, &QWidget::close);

    installKeyFilter(K, QStringLiteral("1234567890"));
    installKeyFilter(L, QStringLiteral("1234567890.,"));
    installKeyFilter(Комбо1, QString());
    installKeyFilter(Комбо1->lineEdit(), QString());
    installKeyFilter(Текст1, QString());
    sendToXOnDoubleClick(Текст1, this);
    sendToXOnDoubleClick(Текст2, this);
}

void Dwutawr_1::load()
{
    setBackground(this, QColor(245, 245, 245));
    m_pin->start(true);
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMassFromLength();
    fillSilently(Комбо1, [this] {
        Комбо1->setCurrentIndex(0);
        Комбо1->setEditText(Комбо1->itemText(0));
    });
    AA();
}

void Dwutawr_1::chooseMassFromLength()
{
    Метка8->setText(QStringLiteral("Длина, мм"));
    Метка9->setText(QStringLiteral("Масса, кг"));
    L->setText(QStringLiteral("1000"));
    AA();
}

void Dwutawr_1::chooseLengthFromMass()
{
    Метка8->setText(QStringLiteral("Масса, кг"));
    Метка9->setText(QStringLiteral("Длина, мм"));
    L->setText(QStringLiteral("1"));
    AA();
}

void Dwutawr_1::AA()
{
    const IBeamView view = computeIBeam(Комбо1->currentText(), K->text(), L->text(), Опция1->isChecked());
    Метка1->setText(view.b);
    Метка2->setText(view.h);
    Метка3->setText(view.s);
    Метка4->setText(view.t);
    Метка5->setText(view.quarter);
    Метка10->setText(view.R);
    Метка11->setText(view.r);
    Текст1->setText(view.result);
    Текст2->setText(view.area);
}
