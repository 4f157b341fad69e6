/*
 * Builds the fixed-size chain window, wires its controls and fills in a starting state; the
 * constructor's order matters because load relies on the connections made before it. Расчет
 * rewrites the captions of the given quantity and the results for the chosen mode and unit. AA
 * recomputes the results through computeChain and shows the "?" button only when there is a
 * failure to explain. Option and unit changes call both, edits of the four input boxes call AA
 * alone, and the "?" button and the count option have their own handlers.
 */
#include "rolled/chain_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/topmost_ui.h"
#include "rolled/section_controls_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Цепь_к::Цепь_к()
{
    createControls();
    connectControls();
    load();
}

void Цепь_к::createControls()
{
    setupWindow(this, QStringLiteral("Цепь_к"), QStringLiteral("Цепь круглозвенная стальная"),
        QStringLiteral(":/rolled/chain_icon.svg"));
    setFont(sansFont(8.25, true));
    resizeClientTw(this, 5235, 5880);
    setFixedSize(size());

    Изображение1 = makeControl<QLabel>(this, QStringLiteral("Изображение1"));
    Изображение1->setFrameShape(QFrame::Box);
    placeTw(Изображение1, 240, 240, 2400, 1440);
    Изображение1->setPixmap(picture(QStringLiteral(":/rolled/chain_links.svg"), QSize(tw(2400) - 2, tw(1440) - 2)));
    Изображение1->setAlignment(Qt::AlignCenter);

    Рамка1 = makeFrame(this, QStringLiteral("Рамка1"), QStringLiteral("Расчет по:"), 2760, 240, 2295, 1455);
    Опция1 = makeOption(Рамка1, QStringLiteral("Опция1"), QStringLiteral("- массе"), 120, 240, 1335, 255);
    Опция2 = makeOption(Рамка1, QStringLiteral("Опция2"), QStringLiteral("- длине цепи"), 120, 600, 1695, 255);
    // Wider than designed: the desktop font needs the room.
    Опция3 = makeOption(Рамка1, QStringLiteral("Опция3"), QStringLiteral("- количеству звеньев"), 120, 960, 2115, 375);
    fitOptionCaptions({ Опция1, Опция2, Опция3 });

    m_pin = makePin(this, QStringLiteral("Рисунок3"), 4560, 480, 4440, 1920);
    m_pin->raise();

    Метка9 = makeLabel(this, QStringLiteral("Метка9"), QStringLiteral("Ед. изм. длины цепи"), 240, 1860, 2295, 375);
    Комбо1 = makeControl<QComboBox>(this, QStringLiteral("Комбо1"));
    fillSilently(Комбо1, [this] {
        Комбо1->addItems({ QStringLiteral("мм"), QStringLiteral("см"), QStringLiteral("дм"), QStringLiteral("м") });
    });
    placeTw(Комбо1, 2280, 1860, 735, 315);

    // The given quantity's key filter depends on the mode (connectControls).
    const QString decimals = QStringLiteral("1234567890.,");
    Рамка2 = makeFrame(this, QStringLiteral("Рамка2"), QStringLiteral("Исходные данные:"), 240, 2280, 4815, 1815);
    Текст1 = makeField(Рамка2, QStringLiteral("Текст1"), QStringLiteral("Текст1"), 120, 360, 1455, 285, decimals);
    Метка1 = makeLabel(Рамка2, QStringLiteral("Метка1"), QStringLiteral("Метка1"), 1680, 360, 2535, 285);
    Текст2 = makeField(Рамка2, QStringLiteral("Текст2"), QStringLiteral("Текст2"), 120, 720, 1455, 285, decimals);
    Метка2 = makeLabel(Рамка2, QStringLiteral("Метка2"), QStringLiteral("Длина звена (А), мм"), 1680, 720, 2655, 285);
    Текст3 = makeField(Рамка2, QStringLiteral("Текст3"), QStringLiteral("Текст3"), 120, 1080, 1455, 285, decimals);
    Метка3 = makeLabel(Рамка2, QStringLiteral("Метка3"), QStringLiteral("Ширина звена (В), мм"), 1680, 1080, 2415, 285);
    Текст4 = makeField(Рамка2, QStringLiteral("Текст4"), QStringLiteral("Текст4"), 120, 1440, 1455, 285, decimals);
    Метка4 = makeLabel(
        Рамка2, QStringLiteral("Метка4"), QStringLiteral("Диаметр проволоки (D), мм"), 1680, 1440, 2775, 285);

    Рамка3 = makeFrame(this, QStringLiteral("Рамка3"), QStringLiteral("Результат"), 240, 4200, 4815, 1455);
    Текст5 = makeField(Рамка3, QStringLiteral("Текст5"), QStringLiteral("Текст5"), 120, 240, 1695, 285, QString());
    Метка7 = makeLabel(Рамка3, QStringLiteral("Метка7"), QStringLiteral("Число звеньев, шт."), 1920, 240, 2775, 285);
    Текст6 = makeField(Рамка3, QStringLiteral("Текст6"), QStringLiteral("Текст6"), 120, 600, 1695, 285, QString());
    Метка6 = makeLabel(Рамка3, QStringLiteral("Метка6"), QStringLiteral("Масса цепи, кг"), 1920, 600, 2775, 285);
    Текст7 = makeField(Рамка3, QStringLiteral("Текст7"), QStringLiteral("Текст7"), 120, 960, 1695, 285, QString());
    Метка5 = makeLabel(Рамка3, QStringLiteral("Метка5"), QStringLiteral("Длина цепи, "), 1920, 960, 2775, 285);

    Комманда1 = makeButton(Рамка3, QStringLiteral("Комманда1"), QStringLiteral("?"), 4320, 200, 300, 400);
    QFont question(QStringLiteral("Times New Roman"));
    question.setStyleHint(QFont::Serif);
    question.setPointSizeF(15.75);
    question.setBold(true);
    Комманда1->setFont(question);
    Комманда1->setToolTip(QStringLiteral("Почему нет результата?"));
    setButtonColour(Комманда1, qRgb(255, 224, 192));
    // The "?" button stays hidden until AA finds a failure to explain.
    Комманда1->hide();
    Комманда1->raise();
}

void Цепь_к::connectControls()
{
    // A mode change needs both new captions and new results.
    connect(Опция1, &QRadioButton::clicked, this, [this] {
        Расчет();
        AA();
    });
    connect(Опция2, &QRadioButton::clicked, this, [this] {
        Расчет();
        AA();
    });
    // The count option goes through countModeClicked, which first turns the given text into a
    // whole count.
    connect(Опция3, &QRadioButton::clicked, this, &Цепь_к::countModeClicked);
    // activated fires only on a user's choice, so load, which sets the unit in code, calls Расчет
    // and AA itself.
    connect(Комбо1, &QComboBox::activated, this, [this] {
        Расчет();
        AA();
    });
    // Editing any input recomputes at once; the captions do not depend on these boxes.
    for (QLineEdit* box : { Текст1, Текст2, Текст3, Текст4 })
        connect(box, &QLineEdit::textChanged, this, [this] { AA(); });
    // The given quantity takes separators except while it is a count.
    connect(Опция3, &QRadioButton::toggled, this, [this](bool count) {
        setAllowedKeys(Текст1, count ? QStringLiteral("1234567890") : QStringLiteral("1234567890.,"));
    });
    for (QLineEdit* box : { Текст5, Текст6, Текст7 })
        sendToXOnDoubleClick(box, this);
    connect(Комманда1, &QPushButton::clicked, this, &Цепь_к::explain);
}

void Цепь_к::load()
{
    // The window's and the frames' own colours; the text boxes stay white.
    // The options are transparent and so show their frame's colour.
    setWindowColour(this, qRgb(245, 245, 240));
    setWindowColour(Рамка1, qRgb(240, 255, 225));
    setWindowColour(Рамка2, qRgb(255, 255, 235));
    setWindowColour(Рамка3, qRgb(255, 245, 255));

    m_pin->start(true);
    // Turning the pin over recomputes, as any other action does.
    connect(m_pin->stateBox(), &QCheckBox::toggled, this, [this] { AA(); });

    // setChecked does not emit clicked, so the captions and results are brought up by hand. The
    // unit then moves to index 3, the metre, and again needs both calls.
    Опция1->setChecked(true);
    Расчет();
    AA();
    Комбо1->setCurrentIndex(3);
    Расчет();
    AA();
    // Clearing inputs that hold text fires textChanged and so runs AA on empty texts. The result
    // boxes are cleared after that, and the last Расчет settles the captions for the starting mode
    // and unit.
    for (QLineEdit* box : { Текст1, Текст2, Текст3, Текст4 })
        box->clear();
    for (QLineEdit* box : { Текст5, Текст6, Текст7 })
        box->clear();
    Расчет();
}

ChainMode Цепь_к::mode() const
{
    // The count option is tested first, then length; with neither checked the mode is mass.
    if (Опция3->isChecked())
        return ChainMode::ByCount;
    if (Опция2->isChecked())
        return ChainMode::ByLength;
    return ChainMode::ByMass;
}

ChainInput Цепь_к::input() const
{
    // The fields follow ChainInput's order: Текст1 is the given quantity, Текст2 is A, Текст3 is B
    // and Текст4 is D.
    return ChainInput { mode(), Комбо1->currentText(), Текст1->text(), Текст2->text(), Текст3->text(), Текст4->text() };
}

void Цепь_к::Расчет()
{
    const QString unit = Комбо1->currentText();
    // For example, with "м" chosen in mass mode, the given box reads as the mass and the last
    // result reads "Длина цепи, м".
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
    // In count mode the number of links is the given quantity itself, so its result box and
    // caption are hidden.
    const bool byCount = Опция3->isChecked();
    Текст5->setVisible(!byCount);
    Метка7->setVisible(!byCount);

    const ChainOutcome out = computeChain(input());
    Текст5->setText(out.links);
    Текст6->setText(out.mass);
    Текст7->setText(out.length);
    Комманда1->setVisible(out.failure != ChainFailure::None);
}

void Цепь_к::countModeClicked()
{
    Расчет();
    // An empty given is left as it is. Otherwise it must become a whole count; when it cannot, the
    // message explains the separator and nothing is recomputed.
    if (!Текст1->text().isEmpty()) {
        const auto count = chainWholeCount(Текст1->text());
        if (!count) {
            showMessage(this, chainCountSeparatorText(), chainReasonTitle());
            return;
        }
        // When this changes the text, textChanged already runs AA; the call below also covers the
        // empty and unchanged cases.
        Текст1->setText(*count);
    }
    AA();
}

void Цепь_к::explain()
{
    // The failure is recomputed from the current controls rather than kept from the last AA.
    const ChainFailure failure = computeChain(input()).failure;
    if (failure != ChainFailure::None)
        showMessage(this, chainFailureText(failure), chainReasonTitle());
}
