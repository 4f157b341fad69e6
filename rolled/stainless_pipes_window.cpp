#include "rolled/stainless_pipes_window.h"

#include "common/form_ui.h"
#include "common/send_to_x_ui.h"
#include "common/topmost_ui.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class T>
T* named(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

QString selectedText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && list->currentRow() >= 0 ? item->text() : QString();
}

} // namespace

Форма29::Форма29(QWidget* parent) : QWidget(parent)
{
    createControls();
    placeControls();
    connectControls();
    load();
}

void Форма29::createControls()
{
    setObjectName(u"Форма29"_qs);
    setWindowTitle(u"Трубы"_qs);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(picture(u":/rolled/stainless_icon.svg"_qs, QSize(32, 32))));
    setFont(sansFont(9.75, true));
    const QFont small = sansFont(8.25, true);

    Метка2 = named<QLabel>(this, u"Метка2"_qs);
    Метка2->setText(u"Наружный диаметр"_qs);
    Метка2->setAlignment(Qt::AlignCenter);
    Метка2->setWordWrap(true);
    Метка2->setFont(small);
    Список1 = named<QListWidget>(this, u"Список1"_qs);
    Метка3 = named<QLabel>(this, u"Метка3"_qs);
    Метка3->setText(u"Стенка"_qs);
    Метка3->setAlignment(Qt::AlignCenter);
    Метка3->setFont(small);
    Список2 = named<QListWidget>(this, u"Список2"_qs);

    Рамка2 = named<QGroupBox>(this, u"Рамка2"_qs);
    Рамка2->setFont(small);
    Рамка2->setAutoFillBackground(true);
    QPalette framePalette = Рамка2->palette();
    framePalette.setColor(QPalette::Window, Qt::white);
    Рамка2->setPalette(framePalette);
    Опция3 = named<QRadioButton>(Рамка2, u"Опция3"_qs);
    Опция3->setText(u"Трубы бесшовные холодно- и тепло-\nдеформированные из коррозионно-стойкой стали"_qs);
    Опция4 = named<QRadioButton>(Рамка2, u"Опция4"_qs);
    Опция4->setText(u"Трубы бесшовные особотонкостенные\nиз коррозионно-стойкой стали"_qs);
    Опция5 = named<QRadioButton>(Рамка2, u"Опция5"_qs);
    Опция5->setText(u"Трубы электросварные\nиз коррозионно-стойкой стали"_qs);
    const auto colourText = [](QRadioButton* option, QColor colour) {
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, colour);
        option->setPalette(p);
    };
    colourText(Опция3, QColor(0, 0, 128));
    // The desktop's sans face runs wider than the original one: the long
    // captions of the standards keep to their frame at a lighter size and
    // on two lines.
    for (QRadioButton* option : {Опция3, Опция4, Опция5})
        option->setFont(sansFont(7.5, false));
    colourText(Опция4, QColor(128, 0, 0));

    Рисунок3 = new TopmostPin(this, u"Рисунок3"_qs, u"Проверка1"_qs);

    Рамка1 = named<QGroupBox>(this, u"Рамка1"_qs);
    Рамка1->setTitle(u"Считать ..."_qs);
    Рамка1->setFont(small);
    Опция1 = named<QRadioButton>(Рамка1, u"Опция1"_qs);
    Опция1->setText(u"массу по длине"_qs);
    Опция2 = named<QRadioButton>(Рамка1, u"Опция2"_qs);
    Опция2->setText(u"длину по массе"_qs);

    Метка4 = named<QLabel>(this, u"Метка4"_qs);
    Метка4->setText(u"Сталь"_qs);
    Метка4->setAlignment(Qt::AlignCenter);
    Метка4->setFont(small);
    Комбо1 = named<QComboBox>(this, u"Комбо1"_qs);
    Комбо1->setEditable(true);
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    Комбо1->setMaxVisibleItems(20);

    Метка5 = named<QLabel>(this, u"Метка5"_qs);
    Метка5->setFont(small);
    Текст1 = named<QLineEdit>(this, u"Текст1"_qs);
    Текст1->setAlignment(Qt::AlignRight);
    Метка6 = named<QLabel>(this, u"Метка6"_qs);
    Метка6->setText(u"Количество"_qs);
    Метка6->setFont(small);
    Текст2 = named<QLineEdit>(this, u"Текст2"_qs);
    Текст2->setAlignment(Qt::AlignRight);

    Строка1 = named<QFrame>(this, u"Строка1"_qs);
    Строка2 = named<QFrame>(this, u"Строка2"_qs);
    for (QFrame* line : {Строка1, Строка2}) {
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
    }

    Метка7 = named<QLabel>(this, u"Метка7"_qs);
    Метка7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Текст3 = named<QLineEdit>(this, u"Текст3"_qs);
    Текст3->setAlignment(Qt::AlignRight);
    Текст4 = named<QLineEdit>(this, u"Текст4"_qs);
    Текст4->setAlignment(Qt::AlignCenter);
    Текст4->setFont(small);
    Текст4->setStyleSheet(u"QLineEdit { color: rgb(255, 255, 192); background: rgb(64, 0, 64); }"_qs);

    Комманда1 = named<QPushButton>(this, u"Комманда1"_qs);
    Комманда1->setText(u"Выход"_qs);
    Комманда1->setFont(small);
    Комманда1->setStyleSheet(u"QPushButton { background: rgb(255, 128, 128); }"_qs);
}

void Форма29::placeControls()
{
    resizeTw(this, 7245, 4830);
    setFixedSize(size());
    placeTw(Метка2, 120, 120, 975, 495);
    placeTw(Список1, 120, 600, 855, 4140);
    placeTw(Метка3, 1080, 240, 975, 255);
    placeTw(Список2, 1200, 600, 855, 4140);
    placeTw(Рамка2, 2280, 0, 4815, 2055);
    placeTw(Опция3, 120, 240, 4560, 600);
    placeTw(Опция4, 120, 930, 4560, 450);
    placeTw(Опция5, 120, 1440, 4560, 495);
    placeTw(Рисунок3, 6600, 240, 380, 380);
    placeTw(Рамка1, 2280, 2160, 2055, 855);
    placeTw(Опция1, 120, 240, 1815, 255);
    placeTw(Опция2, 120, 480, 1815, 255);
    placeTw(Метка4, 5040, 2280, 2055, 255);
    placeTw(Комбо1, 5040, 2520, 2055, 360);
    placeTw(Метка5, 2280, 3240, 975, 255);
    placeTw(Текст1, 3360, 3120, 975, 360);
    placeTw(Метка6, 5040, 3240, 1215, 255);
    placeTw(Текст2, 6240, 3120, 855, 375);
    placeTw(Строка1, 2160, 3600, 4900, 15);
    placeTw(Строка2, 2160, 3640, 4900, 15);
    placeTw(Метка7, 2640, 3840, 1455, 255);
    placeTw(Текст3, 4200, 3840, 2055, 360);
    placeTw(Текст4, 2160, 4320, 4095, 360);
    placeTw(Комманда1, 6360, 4320, 735, 350);
    Рисунок3->raise();
    // The pin sits on the standards' frame; give it the window's own face.
    Рисунок3->setAutoFillBackground(true);
}

void Форма29::connectControls()
{
    connect(Опция1, &QRadioButton::clicked, this, &Форма29::chooseMassFromLength);
    connect(Опция2, &QRadioButton::clicked, this, &Форма29::chooseLengthFromMass);
    for (QRadioButton* option : {Опция3, Опция4, Опция5})
        connect(option, &QRadioButton::clicked, this, &Форма29::chooseStandard);
    connect(Список1, &QListWidget::currentRowChanged, this, &Форма29::chooseDiameter);
    connect(Список2, &QListWidget::currentRowChanged, this, &Форма29::AA);
    connect(Комбо1, &QComboBox::activated, this, &Форма29::chooseGrade);
    connect(Текст1, &QLineEdit::textChanged, this, &Форма29::AA);
    connect(Текст2, &QLineEdit::textChanged, this, &Форма29::AA);
    connect(Комманда1, &QPushButton::clicked, this, &QWidget::close);

    installKeyFilter(Текст1, u"0123456789.,"_qs);
    installKeyFilter(Текст2, u"0123456789.,"_qs);
    installKeyFilter(Комбо1, QString());
    if (Комбо1->lineEdit())
        installKeyFilter(Комбо1->lineEdit(), QString());
    installKeyFilter(Текст3, QString());
    installKeyFilter(Текст4, QString());
    Текст3->installEventFilter(this);
}

void Форма29::load()
{
    setTiledBackground(this, picture(u":/app/background_tile.svg"_qs, QSize(28, 28)));
    centerOnScreen(this);

    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMassFromLength();
    fillSilently(Опция3, [this] { Опция3->setChecked(true); });
    chooseStandard();
    fillSilently(Текст2, [this] { Текст2->setText(u"1"_qs); });
    Метка5->setText(u"Длина, мм"_qs);
    Метка7->setText(u"Масса, кг"_qs);
    fillSilently(Текст1, [this] { Текст1->setText(u"1000"_qs); });
    Рисунок3->start(true);
    Stenka();
    AA();
}

bool Форма29::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Текст3 && event->type() == QEvent::MouseButtonDblClick) {
        sendResultToX(this, Текст3->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

StainlessStandard Форма29::standard() const
{
    if (Опция3->isChecked())
        return StainlessStandard::Seamless9941;
    if (Опция4->isChecked())
        return StainlessStandard::ThinWalled10498;
    return StainlessStandard::Welded11068;
}

void Форма29::chooseMassFromLength()
{
    Метка5->setText(u"Длина, мм"_qs);
    Метка7->setText(u"Масса, кг"_qs);
    fillSilently(Текст1, [this] { Текст1->setText(u"1000"_qs); });
    AA();
}

void Форма29::chooseLengthFromMass()
{
    Метка5->setText(u"Масса, кг"_qs);
    Метка7->setText(u"Длина, мм"_qs);
    fillSilently(Текст1, [this] { Текст1->setText(u"1"_qs); });
    AA();
}

void Форма29::chooseStandard()
{
    Stal();
    Diam();
    AA();
}

void Форма29::chooseDiameter()
{
    Stenka();
    AA();
}

void Форма29::chooseGrade()
{
    Stenka();
    AA();
}

void Форма29::Stal()
{
    const QStringList& grades = stainlessGrades(standard());
    fillSilently(Комбо1, [&] {
        Комбо1->clear();
        Комбо1->addItems(grades);
        Комбо1->setCurrentIndex(static_cast<int>(grades.indexOf(stainlessDefaultGrade())));
        Комбо1->setEditText(stainlessDefaultGrade());
    });
}

void Форма29::Diam()
{
    fillSilently(Список1, [this] {
        Список1->clear();
        Список1->addItems(stainlessDiameterItems(standard()));
        Список1->setCurrentRow(0);
    });
    chooseDiameter();
}

void Форма29::Stenka()
{
    const int gradePosition = Комбо1->currentIndex();
    const QStringList walls = stainlessWalls(standard(), selectedText(Список1), gradePosition);
    fillSilently(Список2, [&] {
        Список2->clear();
        Список2->addItems(walls);
        if (!walls.isEmpty())
            Список2->setCurrentRow(0);
    });
}

void Форма29::AA()
{
    StainlessInput input;
    input.standard = standard();
    input.direction = Опция1->isChecked() ? StainlessDirection::MassFromLength : StainlessDirection::LengthFromMass;
    input.diameterItem = selectedText(Список1);
    input.wallItem = selectedText(Список2);
    input.grade = Комбо1->currentText();
    input.amount = Текст1->text();
    input.count = Текст2->text();

    const StainlessOutcome outcome = computeStainlessPipes(input);
    Текст3->setText(outcome.result);
    Текст4->setText(outcome.designation);
}
