#include "rolled/forma42_window.h"

#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/number_text.h"
#include "common/send_to_x_ui.h"
#include "common/topmost_ui.h"
#include "rolled/bent_angle.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kNoSize = QStringLiteral("не выбрано");
const QColor kBackground(255, 224, 192);
const QColor kModeText(128, 0, 0);

template <class T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

QLineEdit* sketchBox(QWidget* parent, const QString& name, Qt::Alignment align)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setFrame(false);
    box->setAlignment(align);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextMargins(0, 0, 0, 0);
    box->setFont(sansFont(7.5, true));
    return box;
}

} // namespace

Форма42::Форма42()
{
    createControls();
    placeControls();
    connectControls();
    load();
}

void Форма42::createControls()
{
    setObjectName(QStringLiteral("Форма42"));
    setWindowTitle(QStringLiteral("Уголок гнутый"));
    setWindowFlags(
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFont(sansFont(8.25, true));
    setWindowIcon(QIcon(picture(QStringLiteral(":/rolled/angle_icon.svg"), QSize(32, 32))));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    Рамка1 = named(new QGroupBox(QStringLiteral("Считать"), this), QStringLiteral("Рамка1"));
    setTextColour(Рамка1, kModeText);
    Опция1 = named(new QRadioButton(QStringLiteral("массу по длине"), Рамка1), QStringLiteral("Опция1"));
    Опция2 = named(new QRadioButton(QStringLiteral("длину по массе"), Рамка1), QStringLiteral("Опция2"));
    setTextColour(Опция1, kModeText);
    setTextColour(Опция2, kModeText);

    m_pin = new TopmostPin(this, QStringLiteral("Рисунок3"), QStringLiteral("Проверка1"));

    Рамка2 = named(new QGroupBox(QStringLiteral("Уголок"), this), QStringLiteral("Рамка2"));
    Опция3 = named(new QRadioButton(QStringLiteral("равнополочный"), Рамка2), QStringLiteral("Опция3"));
    Опция4 = named(new QRadioButton(QStringLiteral("неравнополочный"), Рамка2), QStringLiteral("Опция4"));

    Рамка3 = named(new QGroupBox(QStringLiteral("Сталь"), this), QStringLiteral("Рамка3"));
    // The desktop's sans font runs wider than the original's: the class texts
    // take a slightly smaller size to fit their places.
    const QFont regular = sansFont(7.5, false);
    Опция5 = named(new QRadioButton(Рамка3), QStringLiteral("Опция5"));
    Опция6 = named(new QRadioButton(Рамка3), QStringLiteral("Опция6"));
    // Radio buttons do not wrap their captions: the long class texts sit in
    // labels beside captionless buttons, and a click on a label selects.
    const QString low
        = QStringLiteral("Углеродистая кипящая и полуспокойная обыкновенного качества. Качественная с временным "
                         "сопротивлением разрыву не более 460 Н/кв. мм");
    const QString high
        = QStringLiteral("Углеродистая полуспокойная и спокойная обыкновенного качества. Качественная с временным "
                         "сопротивлением разрыву более 460 Н/кв. мм");
    Опция5->setToolTip(low);
    Опция6->setToolTip(high);
    Опция5->setAccessibleName(low);
    Опция6->setAccessibleName(high);
    for (auto [option, text] : { std::pair { Опция5, low }, std::pair { Опция6, high } }) {
        auto* caption = new QLabel(text, Рамка3);
        caption->setObjectName(option->objectName() + QStringLiteral("Текст"));
        caption->setWordWrap(true);
        caption->setFont(regular);
        caption->setBuddy(option);
        caption->installEventFilter(this);
    }

    Рисунок1 = named(new QLabel(this), QStringLiteral("Рисунок1"));
    Рисунок1->setAutoFillBackground(true);
    QPalette white = Рисунок1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Рисунок1->setPalette(white);
    Рисунок1->setFrameShape(QFrame::Box);
    Рисунок1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    b1 = sketchBox(Рисунок1, QStringLiteral("b1"), Qt::AlignCenter);
    s = sketchBox(Рисунок1, QStringLiteral("s"), Qt::AlignLeft | Qt::AlignVCenter);
    R1 = sketchBox(Рисунок1, QStringLiteral("R1"), Qt::AlignCenter);
    b = sketchBox(Рисунок1, QStringLiteral("b"), Qt::AlignCenter);

    Метка1 = named(new QLabel(QStringLiteral("Метка1"), this), QStringLiteral("Метка1"));
    N = named(new QComboBox(this), QStringLiteral("N"));
    N->setEditable(true);
    N->setInsertPolicy(QComboBox::NoInsert);
    N->setCompleter(nullptr);
    N->setEditText(kNoSize);

    Метка2 = named(new QLabel(QStringLiteral("длина, мм"), this), QStringLiteral("Метка2"));
    Метка2->setAlignment(Qt::AlignCenter);
    L = named(new QLineEdit(QStringLiteral("1000"), this), QStringLiteral("L"));
    Метка8 = named(new QLabel(QStringLiteral("количество"), this), QStringLiteral("Метка8"));
    K = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("K"));
    Метка6 = named(new QLabel(QStringLiteral("площадь поперечного сечения"), this), QStringLiteral("Метка6"));
    Метка6->setWordWrap(true);
    FF = named(new QLineEdit(this), QStringLiteral("FF"));
    Метка3 = named(new QLabel(QStringLiteral("масса, кг"), this), QStringLiteral("Метка3"));
    Метка3->setAlignment(Qt::AlignCenter);
    MM = named(new QLineEdit(this), QStringLiteral("MM"));
    for (QLineEdit* box : { L, K, FF, MM }) {
        box->setAlignment(Qt::AlignCenter);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, Qt::white);
        box->setPalette(p);
    }

    Комманда2 = named(new QPushButton(QStringLiteral("Выход"), this), QStringLiteral("Комманда2"));
    Комманда2->setFont(sansFont(9.75, false));
    Комманда2->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192);"));
}

void Форма42::placeControls()
{
    resizeTw(this, 5100, 6060);
    setFixedSize(size());
    placeTw(Рамка1, 120, 120, 4335, 495);
    placeTw(Опция1, 120, 240, 1815, 195);
    placeTw(Опция2, 2400, 240, 1815, 195);
    placeTw(m_pin, 4560, 240, 380, 380);
    placeTw(Рамка2, 120, 600, 4815, 495);
    placeTw(Опция3, 120, 240, 1935, 195);
    placeTw(Опция4, 2520, 240, 1935, 195);
    placeTw(Рамка3, 120, 1200, 4815, 1695);
    placeTw(Опция5, 120, 240, 255, 195);
    placeTw(Опция6, 120, 840, 255, 195);
    placeTw(Рамка3->findChild<QLabel*>(QStringLiteral("Опция5Текст")), 375, 240, 4200, 615);
    placeTw(Рамка3->findChild<QLabel*>(QStringLiteral("Опция6Текст")), 375, 840, 4320, 735);
    placeTw(Рисунок1, 240, 3000, 2295, 2895);
    Рисунок1->setPixmap(picture(QStringLiteral(":/rolled/angle_sketch.svg"), QSize(tw(2295), tw(2895))));
    placeTw(b1, 120, 200, 735, 200);
    placeTw(s, 1200, 680, 855, 200);
    placeTw(R1, 1440, 1400, 735, 200);
    placeTw(b, 1000, 2460, 735, 200);
    placeTw(Метка1, 2880, 3000, 1815, 255);
    placeTw(N, 2760, 3240, 2175, 315);
    placeTw(Метка2, 2760, 3600, 1095, 255);
    placeTw(L, 3840, 3600, 1095, 285);
    placeTw(Метка8, 2760, 3960, 1095, 255);
    placeTw(K, 3840, 3960, 1095, 285);
    placeTw(Метка6, 2760, 4440, 2295, 495);
    placeTw(FF, 3840, 4680, 1095, 285);
    placeTw(Метка3, 2760, 5160, 1095, 255);
    placeTw(MM, 3840, 5160, 1095, 285);
    placeTw(Комманда2, 3960, 5520, 975, 375);
}

void Форма42::connectControls()
{
    installKeyFilter(K, QStringLiteral("1234567890"));
    installKeyFilter(L, QStringLiteral("1234567890.,"));
    installKeyFilter(FF, QString());
    installKeyFilter(MM, QString());
    FF->installEventFilter(this);
    MM->installEventFilter(this);

    connect(N, &QComboBox::activated, this, [this] { AA(); });
    connect(K, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(L, &QLineEdit::textChanged, this, [this] { AA(); });
    connect(Опция1, &QRadioButton::clicked, this, &Форма42::massFromLengthClicked);
    connect(Опция2, &QRadioButton::clicked, this, &Форма42::lengthFromMassClicked);
    connect(Опция3, &QRadioButton::clicked, this, &Форма42::equalLegsClicked);
    connect(Опция4, &QRadioButton::clicked, this, &Форма42::unequalLegsClicked);
    connect(Опция5, &QRadioButton::clicked, this, &Форма42::lowStrengthClicked);
    connect(Опция6, &QRadioButton::clicked, this, &Форма42::highStrengthClicked);
    connect(Комманда2, &QPushButton::clicked, this, &QWidget::close);
}

void Форма42::load()
{
    Опция1->setChecked(true);
    massFromLengthClicked();
    Опция3->setChecked(true);
    equalLegsClicked();
    Опция5->setChecked(true);
    lowStrengthClicked();
    m_pin->start(true);
}

bool Форма42::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == FF || watched == MM)) {
        sendResultToX(this, static_cast<QLineEdit*>(watched)->text());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* caption = qobject_cast<QLabel*>(watched); caption && caption->buddy()) {
            static_cast<QRadioButton*>(caption->buddy())->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Форма42::fillSizes(const QStringList& rows)
{
    fillSilently(N, [&] {
        N->clear();
        N->addItems(rows);
        N->setCurrentIndex(-1);
        N->setEditText(kNoSize);
    });
}

void Форма42::Г1() { fillSizes(bentAngleRows(AngleLegs::Equal, AngleSteel::UpTo460)); }

void Форма42::Г2() { fillSizes(bentAngleRows(AngleLegs::Equal, AngleSteel::Over460)); }

void Форма42::Г3() { fillSizes(bentAngleRows(AngleLegs::Unequal, AngleSteel::UpTo460)); }

void Форма42::Г4() { fillSizes(bentAngleRows(AngleLegs::Unequal, AngleSteel::Over460)); }

void Форма42::massFromLengthClicked()
{
    Метка2->setText(QStringLiteral("длина, мм"));
    Метка3->setText(QStringLiteral("масса, кг"));
    L->setText(QStringLiteral("1000"));
    MM->clear();
}

void Форма42::lengthFromMassClicked()
{
    Метка3->setText(QStringLiteral("длина, мм"));
    Метка2->setText(QStringLiteral("масса, кг"));
    L->setText(QStringLiteral("1"));
    MM->clear();
}

void Форма42::equalLegsClicked()
{
    Опция5->isChecked() ? Г1() : Г2();
    AA();
    Метка1->setText(QStringLiteral("b  -  s  -  R"));
}

void Форма42::unequalLegsClicked()
{
    Опция5->isChecked() ? Г3() : Г4();
    AA();
    Метка1->setText(QStringLiteral("b  -  b1 -  s  -  R"));
}

void Форма42::lowStrengthClicked()
{
    Опция3->isChecked() ? Г1() : Г3();
    AA();
}

void Форма42::highStrengthClicked()
{
    Опция3->isChecked() ? Г2() : Г4();
    AA();
}

void Форма42::AA()
{
    const QString row = N->currentText();
    if (row == kNoSize) {
        for (QLineEdit* box : { b, b1, s, R1, FF, MM })
            box->clear();
        return;
    }

    const BentAngleCut cut = cutBentAngleRow(row, Опция3->isChecked() ? AngleLegs::Equal : AngleLegs::Unequal);
    b->setText(cut.b);
    s->setText(cut.s);
    b1->setText(cut.b1);
    R1->setText(bentAngleRadiusText(cut));
    // Show each piece from its start even where it fills its box.
    for (QLineEdit* box : { b, s, b1, R1 })
        box->setCursorPosition(0);

    // A failed run leaves no result that belongs to other inputs.
    const auto fail = [this](std::initializer_list<QLineEdit*> unwritten) {
        for (QLineEdit* box : unwritten)
            box->clear();
        ShowInputError(this);
    };

    const auto area = bentAngleArea(cut);
    const QString areaText = area ? formatRounded(*area, 1) : QString();
    if (!area || !isPlainNumberText(areaText))
        return fail({ FF, MM });
    FF->setText(areaText);

    const auto count = parseNumber(K->text());
    const auto given = parseNumber(L->text());
    if (!count || !given)
        return fail({ MM });
    const auto result
        = Опция1->isChecked() ? bentAngleMass(*area, *count, *given) : bentAngleLength(*area, *count, *given);
    const QString resultText = result ? formatNumber(*result) : QString();
    if (!result || !isPlainNumberText(resultText))
        return fail({ MM });
    MM->setText(resultText);
}
