#include "rolled/forma25_window.h"

#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/topmost_ui.h"
#include "rolled/bent_channel.h"
#include "rolled/bent_channel_table.h"
#include "common/controls_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kDarkRed(0x80, 0, 0);
const QColor kPurple(0x80, 0, 0x80);
const QColor kGreen(0, 0x80, 0);

template <class T> T* named(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& text, const QColor& colour)
{
    auto* o = named<QRadioButton>(parent, name);
    o->setText(text);
    setTextColour(o, colour);
    return o;
}

QLabel* heading(QWidget* parent, const QString& name, const QString& text, const QColor& colour)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    setTextColour(l, colour);
    return l;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, Qt::Alignment align)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(text);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = named<QLineEdit>(parent, name);
    e->setText(text);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QLineEdit* dimension(QWidget* parent, const QString& name)
{
    auto* e = textBox(parent, name, QString());
    e->setFrame(false);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    e->setPalette(pal);
    e->setAttribute(Qt::WA_TranslucentBackground);
    return e;
}

QLabel* sketch(QWidget* parent, const QString& name, const QString& resource)
{
    auto* p = named<QLabel>(parent, name);
    p->setFrameShape(QFrame::Box);
    p->setAlignment(Qt::AlignCenter);
    p->setPixmap(picture(resource, QSize(175, 250)));
    return p;
}

} // namespace

Форма25::Форма25()
{
    setObjectName(QStringLiteral("Форма25"));
    setWindowTitle(QStringLiteral("Швеллер стальной гнутый"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/bentchannel_icon.svg"), QSize(32, 32))));
    setFont(sansFont(8.25, true));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    createControls();
    placeControls();
    connectControls();
    load();
}

void Форма25::createControls()
{
    heading(this, QStringLiteral("Метка3"), QStringLiteral("Считать"), kDarkRed);
    Опция1 = option(this, QStringLiteral("Опция1"), QStringLiteral("массу по длине"), kDarkRed);
    Опция2 = option(this, QStringLiteral("Опция2"), QStringLiteral("длину по массе"), kDarkRed);
    heading(this, QStringLiteral("Метка4"), QStringLiteral("швеллер"), kPurple);
    auto* Рисунок1 = named<QWidget>(this, QStringLiteral("Рисунок1"));
    Опция3 = option(Рисунок1, QStringLiteral("Опция3"), QStringLiteral("равнополочный"), kPurple);
    Опция4 = option(Рисунок1, QStringLiteral("Опция4"), QStringLiteral("неравнополочный"), kPurple);
    heading(this, QStringLiteral("Метка5"), QStringLiteral("из стали"), kGreen);
    auto* Рисунок3 = named<QWidget>(this, QStringLiteral("Рисунок3"));
    Опция5 = option(Рисунок3, QStringLiteral("Опция5"), QStringLiteral("углеродистой кипящей и полуспокойной"), kGreen);
    Опция6 = option(
        Рисунок3, QStringLiteral("Опция6"), QStringLiteral("углеродистой спокойной и низколегированной"), kGreen);

    Метка7 = label(this, QStringLiteral("Метка7"), QStringLiteral("h    -    b    -    S   -   R"),
        Qt::AlignLeft | Qt::AlignVCenter);
    Метка7->setWordWrap(false);
    N = named<QComboBox>(this, QStringLiteral("N"));
    Метка2 = label(this, QStringLiteral("Метка2"), QStringLiteral("длина, мм"), Qt::AlignCenter);
    L = textBox(this, QStringLiteral("L"), QStringLiteral("1000"));
    label(this, QStringLiteral("Метка8"), QStringLiteral("количество"), Qt::AlignLeft | Qt::AlignVCenter);
    K = textBox(this, QStringLiteral("K"), QStringLiteral("1"));
    label(this, QStringLiteral("Метка6"), QStringLiteral("площадь поперечного сечения"), Qt::AlignLeft | Qt::AlignTop);
    FF = textBox(this, QStringLiteral("FF"), QString());
    Метка1 = label(this, QStringLiteral("Метка1"), QStringLiteral("масса, кг"), Qt::AlignCenter);
    MM = textBox(this, QStringLiteral("MM"), QString());
    auto* exit = named<QPushButton>(this, QStringLiteral("Комманда2"));
    exit->setText(QStringLiteral("Выход"));
    exit->setFont(sansFont(9.75));
    QPalette pink = exit->palette();
    pink.setColor(QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    exit->setPalette(pink);
    exit->setAutoFillBackground(true);

    // The unequal-flange sketch lies beneath the equal-flange one, which is
    // hidden for unequal flanges; the dimension boxes lie above both.
    Рисунок4 = sketch(this, QStringLiteral("Рисунок4"), QStringLiteral(":/rolled/bentchannel_unequal.svg"));
    Рисунок2 = sketch(this, QStringLiteral("Рисунок2"), QStringLiteral(":/rolled/bentchannel_equal.svg"));
    h = dimension(this, QStringLiteral("h"));
    b1 = dimension(this, QStringLiteral("b1"));
    S = dimension(this, QStringLiteral("S"));
    R1 = dimension(this, QStringLiteral("R1"));
    b = dimension(this, QStringLiteral("b"));

    m_pin = new TopmostPin(this, QStringLiteral("Рисунок5"), QStringLiteral("Проверка1"));
}

void Форма25::placeControls()
{
    resizeTw(this, 5865, 5280);
    setFixedSize(size());
    placeTw(findChild<QWidget*>(QStringLiteral("Метка3")), 0, 120, 975, 255);
    placeTw(Опция1, 1200, 120, 1815, 255);
    placeTw(Опция2, 3120, 120, 2055, 255);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка4")), 120, 480, 855, 255);
    placeTw(findChild<QWidget*>(QStringLiteral("Рисунок1")), 1200, 480, 3975, 255);
    placeTw(Опция3, 0, 0, 1815, 255);
    placeTw(Опция4, 1920, 0, 2055, 255);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка5")), 120, 840, 855, 255);
    placeTw(findChild<QWidget*>(QStringLiteral("Рисунок3")), 960, 840, 4935, 495);
    placeTw(Опция5, 240, 0, 4095, 255);
    placeTw(Опция6, 240, 240, 4695, 255);
    placeTw(Метка7, 2880, 1440, 2535, 255);
    placeTw(N, 2880, 1680, 2655, 315);
    placeTw(Метка2, 3120, 2160, 1095, 255);
    placeTw(L, 4320, 2160, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка8")), 3120, 2520, 1095, 255);
    placeTw(K, 4320, 2520, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка6")), 3120, 3480, 2295, 495);
    placeTw(FF, 4440, 3720, 1095, 285);
    placeTw(Метка1, 3240, 4200, 1095, 255);
    placeTw(MM, 4440, 4200, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Комманда2")), 4320, 4680, 1215, 375);
    placeTw(Рисунок2, 120, 1320, 2655, 3855);
    placeTw(Рисунок4, 120, 1320, 2655, 3855);
    placeTw(h, 200, 1560, 615, 200);
    placeTw(b1, 1280, 1560, 615, 200);
    placeTw(S, 1440, 3000, 615, 200);
    placeTw(R1, 1920, 3480, 855, 200);
    placeTw(b, 1320, 4760, 615, 200);
    placeTw(m_pin, 5280, 120, 380, 380);

    setTabOrder(N, L);
    setTabOrder(L, K);
    setTabOrder(K, findChild<QWidget*>(QStringLiteral("Комманда2")));
    setTabOrder(findChild<QWidget*>(QStringLiteral("Комманда2")), Опция1);
    setTabOrder(Опция1, Опция2);
    setTabOrder(Опция2, MM);
}

void Форма25::connectControls()
{
    connect(N, &QComboBox::activated, this, &Форма25::Raschet);
    connect(K, &QLineEdit::textChanged, this, &Форма25::Raschet);
    connect(L, &QLineEdit::textChanged, this, &Форма25::Raschet);
    connect(Опция1, &QRadioButton::clicked, this, &Форма25::chooseMode);
    connect(Опция2, &QRadioButton::clicked, this, &Форма25::chooseMode);
    connect(Опция3, &QRadioButton::clicked, this, &Форма25::chooseEqualFlange);
    connect(Опция4, &QRadioButton::clicked, this, &Форма25::chooseUnequalFlange);
    connect(Опция5, &QRadioButton::clicked, this, &Форма25::chooseSteel);
    connect(Опция6, &QRadioButton::clicked, this, &Форма25::chooseSteel);
    connect(findChild<QPushButton*>(QStringLiteral("Комманда2")), &QPushButton::clicked, this, &QWidget::close);

    installKeyFilter(K, QStringLiteral("1234567890"));
    installKeyFilter(L, QStringLiteral("1234567890.,"));
    installKeyFilter(MM, QString());
    installKeyFilter(FF, QString());
    sendToXOnDoubleClick(MM, this);
    sendToXOnDoubleClick(FF, this);
}

void Форма25::load()
{
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMode();
    fillSilently(Опция3, [this] { Опция3->setChecked(true); });
    chooseEqualFlange();
    fillSilently(Опция5, [this] { Опция5->setChecked(true); });
    chooseSteel();
    m_pin->start(true);
    N->setFocus();
}

void Форма25::Г1() { fillSizes(BentChannelList::Г1); }

void Форма25::Г2() { fillSizes(BentChannelList::Г2); }

void Форма25::Г3() { fillSizes(BentChannelList::Г3); }

void Форма25::Г4() { fillSizes(BentChannelList::Г4); }

void Форма25::fillSizes(BentChannelList list)
{
    fillSilently(N, [this, list] {
        N->clear();
        N->addItems(bentChannelRows(list));
        N->setCurrentIndex(0);
    });
    Raschet();
}

void Форма25::chooseMode()
{
    const bool massMode = Опция1->isChecked();
    Метка2->setText(massMode ? QStringLiteral("длина, мм") : QStringLiteral("масса, кг"));
    Метка1->setText(massMode ? QStringLiteral("масса, кг") : QStringLiteral("длина, мм"));
    // The new value runs the computation once, also when L already held it,
    // so that MM never keeps a result of the other mode.
    fillSilently(L, [this, massMode] { L->setText(massMode ? QStringLiteral("1000") : QStringLiteral("1")); });
    if (N->count() > 0)
        Raschet();
}

void Форма25::chooseEqualFlange()
{
    if (Опция5->isChecked())
        Г1();
    else
        Г2();
    Метка7->setText(QStringLiteral("h    -    b    -    S   -   R"));
    Рисунок2->show();
    b1->hide();
}

void Форма25::chooseUnequalFlange()
{
    if (Опция5->isChecked())
        Г3();
    else
        Г4();
    Метка7->setText(QStringLiteral("h   -   b   -   b1  -  S  -  R"));
    Рисунок2->hide();
    b1->show();
}

void Форма25::chooseSteel()
{
    const bool rimmed = Опция5->isChecked();
    if (Опция3->isChecked())
        rimmed ? Г1() : Г2();
    else
        rimmed ? Г3() : Г4();
}

void Форма25::Raschet()
{
    const BentChannelView view
        = computeBentChannel(N->currentText(), Опция3->isChecked(), K->text(), L->text(), Опция1->isChecked());
    h->setText(view.h);
    b->setText(view.b);
    if (!Опция3->isChecked())
        b1->setText(view.b1);
    S->setText(view.S);
    R1->setText(view.R1);
    FF->setText(view.FF);
    MM->setText(view.MM);
    if (view.outcome == BentChannelView::Outcome::Failed)
        ShowInputError(this);
}
