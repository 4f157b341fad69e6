#include "rolled/forma16_window.h"

#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/topmost_ui.h"
#include "rolled/channel.h"
#include "rolled/channel_table.h"
#include "common/controls_ui.h"

#include <QComboBox>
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

QRadioButton* option(QWidget* parent, const QString& name, const QString& text)
{
    auto* o = named<QRadioButton>(parent, name);
    o->setText(text);
    return o;
}

QLineEdit* field(QWidget* parent, const QString& name, bool centred)
{
    auto* e = named<QLineEdit>(parent, name);
    e->setFrame(false);
    e->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    e->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    e->setPalette(pal);
    return e;
}

QLabel* sketch(QWidget* parent, const QString& name, const QString& resource)
{
    auto* p = named<QLabel>(parent, name);
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p->setPixmap(picture(resource, QSize(244, 260)));
    return p;
}

} // namespace

Форма16::Форма16()
{
    setObjectName(QStringLiteral("Форма16"));
    setWindowTitle(QStringLiteral("Швеллеры стальные горячекатанные"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/channel_icon.svg"), QSize(32, 32))));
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

void Форма16::createControls()
{
    auto* Рамка1 = named<QGroupBox>(this, QStringLiteral("Рамка1"));
    Рамка1->setTitle(QStringLiteral("Считать"));
    QPalette darkRed = palette();
    darkRed.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Опция1 = option(Рамка1, QStringLiteral("Опция1"), QStringLiteral("массу по длине"));
    Опция2 = option(Рамка1, QStringLiteral("Опция2"), QStringLiteral("длину по массе"));
    Опция1->setPalette(darkRed);
    Опция2->setPalette(darkRed);

    m_pin = new TopmostPin(this, QStringLiteral("Рисунок4"), QStringLiteral("Проверка1"));

    auto* Рисунок3 = named<QFrame>(this, QStringLiteral("Рисунок3"));
    Рисунок3->setFrameShape(QFrame::Box);
    Опция3 = option(Рисунок3, QStringLiteral("Опция3"), QStringLiteral("с уклоном внутренних граней полок"));
    Опция4 = option(Рисунок3, QStringLiteral("Опция4"), QStringLiteral("с параллельными гранями полок"));
    Опция5 = option(Рисунок3, QStringLiteral("Опция5"), QStringLiteral("экономичные с параллельными гранями полок"));
    Опция6 = option(Рисунок3, QStringLiteral("Опция6"), QStringLiteral("легкой серии с параллельными гранями полок"));
    Опция7 = option(Рисунок3, QStringLiteral("Опция7"), QStringLiteral("специальные"));

    Рисунок2 = sketch(this, QStringLiteral("Рисунок2"), QStringLiteral(":/rolled/channel_sloped.svg"));
    Рисунок1 = sketch(this, QStringLiteral("Рисунок1"), QStringLiteral(":/rolled/channel_parallel.svg"));
    // The fields lie on the sketch, on their dimension lines and leaders.
    h = field(this, QStringLiteral("h"), true);
    bs = field(this, QStringLiteral("bs"), false);
    t = field(this, QStringLiteral("t"), true);
    s = field(this, QStringLiteral("s"), true);
    R1 = field(this, QStringLiteral("R1"), false);
    r = field(this, QStringLiteral("r"), false);
    b = field(this, QStringLiteral("b"), true);

    N = named<QComboBox>(this, QStringLiteral("N"));
    Метка7 = named<QLabel>(this, QStringLiteral("Метка7"));
    Метка7->setAlignment(Qt::AlignCenter);
    L = named<QLineEdit>(this, QStringLiteral("L"));
    L->setText(QStringLiteral("1000"));
    L->setAlignment(Qt::AlignCenter);
    auto* Метка8 = named<QLabel>(this, QStringLiteral("Метка8"));
    Метка8->setText(QStringLiteral("количество"));
    K = named<QLineEdit>(this, QStringLiteral("K"));
    K->setText(QStringLiteral("1"));
    K->setAlignment(Qt::AlignCenter);
    Метка1 = named<QLabel>(this, QStringLiteral("Метка1"));
    Метка1->setAlignment(Qt::AlignCenter);
    M = named<QLineEdit>(this, QStringLiteral("M"));
    M->setAlignment(Qt::AlignCenter);

    auto* exit = named<QPushButton>(this, QStringLiteral("Комманда2"));
    exit->setText(QStringLiteral("Выход"));
    exit->setFont(sansFont(9.75));
    QPalette pink = exit->palette();
    pink.setColor(QPalette::Button, QColor(0xFF, 0xC0, 0xC0));
    exit->setPalette(pink);
    exit->setAutoFillBackground(true);
}

void Форма16::placeControls()
{
    resizeTw(this, 5085, 6135);
    setFixedSize(size());
    placeTw(findChild<QWidget*>(QStringLiteral("Рамка1")), 120, 120, 4335, 615);
    placeTw(Опция1, 120, 240, 1815, 255);
    placeTw(Опция2, 2160, 240, 1815, 255);
    placeTw(m_pin, 4560, 240, 380, 380);
    placeTw(m_pin->stateBox(), 4560, 5760, 255, 255);
    placeTw(findChild<QWidget*>(QStringLiteral("Рисунок3")), 120, 840, 4815, 1455);
    placeTw(Опция3, 120, 120, 4095, 255);
    placeTw(Опция4, 120, 360, 4335, 255);
    placeTw(Опция5, 120, 600, 4815, 255);
    placeTw(Опция6, 120, 840, 4575, 255);
    placeTw(Опция7, 120, 1080, 4095, 255);
    // The sketches overlap the lower edge of the series box, as designed.
    placeTw(Рисунок2, 120, 2205, 3495, 3975);
    placeTw(Рисунок1, 240, 2205, 3495, 4095);
    Рисунок2->lower();
    Рисунок1->lower();
    placeTw(h, 360, 2475, 1095, 200);
    placeTw(bs, 2640, 2475, 855, 240);
    placeTw(t, 2040, 3450, 855, 240);
    placeTw(s, 1560, 3915, 1095, 240);
    placeTw(R1, 2040, 4380, 1455, 240);
    placeTw(r, 2760, 4815, 1215, 240);
    placeTw(b, 1200, 5715, 975, 240);
    placeTw(N, 3840, 2520, 1095, 315);
    placeTw(Метка7, 3840, 2880, 1095, 255);
    placeTw(L, 3840, 3120, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Метка8")), 3840, 3600, 1095, 255);
    placeTw(K, 3840, 3840, 1095, 285);
    placeTw(Метка1, 3840, 4320, 1095, 255);
    placeTw(M, 3840, 4560, 1095, 285);
    placeTw(findChild<QWidget*>(QStringLiteral("Комманда2")), 3720, 5040, 1215, 375);
}

void Форма16::connectControls()
{
    connect(Опция1, &QRadioButton::clicked, this, &Форма16::chooseMode);
    connect(Опция2, &QRadioButton::clicked, this, &Форма16::chooseMode);
    for (QRadioButton* o : { Опция3, Опция4, Опция5, Опция6, Опция7 })
        connect(o, &QRadioButton::clicked, this, &Форма16::chooseSeries);
    connect(N, &QComboBox::activated, this, &Форма16::AA);
    connect(L, &QLineEdit::textChanged, this, &Форма16::AA);
    connect(K, &QLineEdit::textChanged, this, &Форма16::AA);
    connect(findChild<QPushButton*>(QStringLiteral("Комманда2")), &QPushButton::clicked, this, &QWidget::close);

    installKeyFilter(L, QStringLiteral("0123456789.,"));
    installKeyFilter(K, QStringLiteral("0123456789"));
    installKeyFilter(M, QString());
    sendToXOnDoubleClick(M, this);
}

void Форма16::load()
{
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMode();
    fillSilently(Опция3, [this] { Опция3->setChecked(true); });
    chooseSeries();
    m_pin->start(true);
}

ChannelSeries Форма16::series() const
{
    if (Опция4->isChecked())
        return ChannelSeries::Parallel;
    if (Опция5->isChecked())
        return ChannelSeries::Economical;
    if (Опция6->isChecked())
        return ChannelSeries::Light;
    if (Опция7->isChecked())
        return ChannelSeries::Special;
    return ChannelSeries::Sloped;
}

void Форма16::chooseMode()
{
    const bool massMode = Опция1->isChecked();
    Метка7->setText(massMode ? QStringLiteral("Длина, мм") : QStringLiteral("Масса, кг"));
    Метка1->setText(massMode ? QStringLiteral("Масса, кг") : QStringLiteral("Длина, мм"));
    // The new value runs the computation once, also when L already held it,
    // so that M never keeps a result of the other mode.
    fillSilently(L, [this, massMode] { L->setText(massMode ? QStringLiteral("1000") : QStringLiteral("1")); });
    AA();
}

void Форма16::chooseSeries()
{
    Очистить();
    fillSilently(N, [this] {
        N->addItems(channelSizes(series()));
        N->setCurrentIndex(0);
    });
    AA();
}

void Форма16::Очистить()
{
    const bool sloped = hasSlopedFlanges(series());
    Рисунок2->setVisible(sloped);
    Рисунок1->setVisible(!sloped);
    fillSilently(N, [this] { N->clear(); });
    for (QLineEdit* e : { h, bs, s, t, R1, r, b, M })
        e->clear();
}

void Форма16::AA()
{
    const ChannelView view
        = computeChannel(N->currentText(), hasSlopedFlanges(series()), K->text(), L->text(), Опция1->isChecked());
    h->setText(view.h);
    b->setText(view.b);
    s->setText(view.s);
    t->setText(view.t);
    R1->setText(view.R1);
    r->setText(view.r);
    bs->setText(view.bs);
    M->setText(view.M);
    if (view.outcome == ChannelView::Outcome::Failed)
        ShowInputError(this);
}
