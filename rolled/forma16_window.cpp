/*
 * Builds the hot-rolled channel window: a mode choice, five series options, two sketches with
 * fields placed on their dimension lines, and the size list N with count K, length L and result M.
 * The series decides both the list of sizes and which sketch shows; a series change clears
 * everything, refills N and recomputes. Each change ends in AA, which passes the size, the flange
 * type, K, L and the mode to computeChannel and writes back every field, with a message only on an
 * input error. load sets the mode before the series, so the first result is already in that mode.
 */
#include "rolled/forma16_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/mode_captions_ui.h"
#include "common/messages_ui.h"
#include "common/topmost_ui.h"
#include "rolled/channel.h"
#include "rolled/channel_table.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Форма16::Форма16()
{
    setupWindow(this, QStringLiteral("Форма16"), QStringLiteral("Швеллеры стальные горячекатанные"),
        QStringLiteral(":/rolled/channel_icon.svg"));
    setFont(sansFont(8.25, true));
    setWindowColour(this, qRgb(255, 255, 255));
    // Controls exist before they are connected, and load comes last because it reads and sets
    // them.
    createControls();
    connectControls();
    load();
}

void Форма16::createControls()
{
    resizeClientTw(this, 5085, 6135);
    setFixedSize(size());

    auto* Рамка1 = makeFrame(this, QStringLiteral("Рамка1"), QStringLiteral("Считать"), 120, 120, 4335, 615);
    Опция1 = makeOption(Рамка1, QStringLiteral("Опция1"), QStringLiteral("массу по длине"), 120, 240, 1815, 255);
    Опция2 = makeOption(Рамка1, QStringLiteral("Опция2"), QStringLiteral("длину по массе"), 2160, 240, 1815, 255);
    setTextColour(Опция1, qRgb(0x80, 0, 0));
    setTextColour(Опция2, qRgb(0x80, 0, 0));

    m_pin = makePin(this, QStringLiteral("Рисунок4"), 4560, 240, 4560, 5760);

    auto* Рисунок3 = makeControl<QFrame>(this, QStringLiteral("Рисунок3"));
    Рисунок3->setFrameShape(QFrame::Box);
    placeTw(Рисунок3, 120, 840, 4815, 1455);
    Опция3 = makeOption(
        Рисунок3, QStringLiteral("Опция3"), QStringLiteral("с уклоном внутренних граней полок"), 120, 120, 4095, 255);
    Опция4 = makeOption(
        Рисунок3, QStringLiteral("Опция4"), QStringLiteral("с параллельными гранями полок"), 120, 360, 4335, 255);
    Опция5 = makeOption(Рисунок3, QStringLiteral("Опция5"), QStringLiteral("экономичные с параллельными гранями полок"),
        120, 600, 4815, 255);
    Опция6 = makeOption(Рисунок3, QStringLiteral("Опция6"),
        QStringLiteral("легкой серии с параллельными гранями полок"), 120, 840, 4575, 255);
    Опция7 = makeOption(Рисунок3, QStringLiteral("Опция7"), QStringLiteral("специальные"), 120, 1080, 4095, 255);
    fitOptionCaptions({ Опция3, Опция4, Опция5, Опция6, Опция7 });

    // The sketches overlap the lower edge of the series box, as designed,
    // and lie beneath everything else.
    const QSize sketchPixels(244, 260);
    Рисунок2 = makeSketch(this, QStringLiteral("Рисунок2"), QStringLiteral(":/rolled/channel_sloped.svg"), sketchPixels,
        120, 2205, 3495, 3975);
    Рисунок1 = makeSketch(this, QStringLiteral("Рисунок1"), QStringLiteral(":/rolled/channel_parallel.svg"),
        sketchPixels, 240, 2205, 3495, 4095);
    // Only one of the two sketches is visible at a time; Очистить switches them by whether the
    // series has sloped flanges.
    Рисунок2->lower();
    Рисунок1->lower();
    // The fields lie on the sketch, on their dimension lines and leaders.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    h = makeSketchField(this, QStringLiteral("h"), 360, 2475, 1095, 200);
    // bs stays empty for series without sloped flanges, since only those get (b − s)/2; for
    // example b 80 and s 4.5 give 37.75.
    bs = makeSketchField(this, QStringLiteral("bs"), 2640, 2475, 855, 240, left);
    t = makeSketchField(this, QStringLiteral("t"), 2040, 3450, 855, 240);
    s = makeSketchField(this, QStringLiteral("s"), 1560, 3915, 1095, 240);
    R1 = makeSketchField(this, QStringLiteral("R1"), 2040, 4380, 1455, 240, left);
    r = makeSketchField(this, QStringLiteral("r"), 2760, 4815, 1215, 240, left);
    b = makeSketchField(this, QStringLiteral("b"), 1200, 5715, 975, 240);

    // N is not editable, so it holds only a listed size or nothing.
    N = makeControl<QComboBox>(this, QStringLiteral("N"));
    placeTw(N, 3840, 2520, 1095, 315);
    // Метка7 and Метка1 start blank; each mode change passes them to startMode together with L.
    Метка7 = makeLabel(this, QStringLiteral("Метка7"), QString(), 3840, 2880, 1095, 255, Qt::AlignCenter);
    L = makeField(
        this, QStringLiteral("L"), QStringLiteral("1000"), 3840, 3120, 1095, 285, QStringLiteral("0123456789.,"));
    makeLabel(this, QStringLiteral("Метка8"), QStringLiteral("количество"), 3840, 3600, 1095, 255);
    K = makeField(this, QStringLiteral("K"), QStringLiteral("1"), 3840, 3840, 1095, 285, QStringLiteral("0123456789"));
    Метка1 = makeLabel(this, QStringLiteral("Метка1"), QString(), 3840, 4320, 1095, 255, Qt::AlignCenter);
    M = makeField(this, QStringLiteral("M"), QString(), 3840, 4560, 1095, 285, QString());
    for (QLineEdit* field : { L, K, M })
        field->setAlignment(Qt::AlignCenter);

    QPushButton* exit = makeExitButton(this, QStringLiteral("Комманда2"), 3720, 5040, 1215, 375);
    exit->setFont(sansFont(9.75));
    setButtonColour(exit, qRgb(0xFF, 0xC0, 0xC0));
}

void Форма16::connectControls()
{
    // clicked is a user signal, so load's silent setChecked triggers nothing and load calls the
    // handlers itself.
    connect(Опция1, &QRadioButton::clicked, this, &Форма16::chooseMode);
    connect(Опция2, &QRadioButton::clicked, this, &Форма16::chooseMode);
    // All five series share chooseSeries, which asks series() which one is checked.
    for (QRadioButton* o : { Опция3, Опция4, Опция5, Опция6, Опция7 })
        connect(o, &QRadioButton::clicked, this, &Форма16::chooseSeries);
    // Only a user's pick of a size recomputes here; chooseSeries recomputes after its own refill.
    connect(N, &QComboBox::activated, this, &Форма16::AA);
    connect(L, &QLineEdit::textChanged, this, &Форма16::AA);
    connect(K, &QLineEdit::textChanged, this, &Форма16::AA);
    sendToXOnDoubleClick(M, this);
}

void Форма16::load()
{
    // Mode before series: the series' AA then already reads L as startMode set it for the mass
    // mode.
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMode();
    fillSilently(Опция3, [this] { Опция3->setChecked(true); });
    chooseSeries();
    m_pin->start(true);
}

ChannelSeries Форма16::series() const
{
    // Опция3 has no test of its own: with none of the other four checked, the series is the sloped
    // one.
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
    // The new value runs the computation once, also when L already held it,
    // so that M never keeps a result of the other mode.
    startMode(Метка7, Метка1, L, massMode);
    AA();
}

void Форма16::chooseSeries()
{
    // Clearing first switches the sketch and empties N and every field, so nothing from the
    // previous series survives into the new one.
    Очистить();
    fillSilently(N, [this] {
        N->addItems(channelSizes(series()));
        // The first size of the new series is chosen, then AA runs once for it.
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
    // The flange type comes from the series, which Очистить also uses to pick the visible sketch,
    // so the two stay in step.
    const ChannelOutcome out
        = computeChannel({ N->currentText(), hasSlopedFlanges(series()), K->text(), L->text(), Опция1->isChecked() });
    h->setText(out.h);
    b->setText(out.b);
    s->setText(out.s);
    t->setText(out.t);
    R1->setText(out.R1);
    r->setText(out.r);
    bs->setText(out.bs);
    M->setText(out.M);
    // Only the input-error failure brings a message.
    if (out.failure == ChannelFailure::InputError)
        ShowInputError(this);
}
