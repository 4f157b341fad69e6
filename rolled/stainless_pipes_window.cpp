/*
 * Builds the stainless pipes window entirely in code, placing controls in twips, and keeps its
 * lists in a cascade. The chosen standard refills the grade combo (Stal) and the diameter list
 * (Diam). The diameter or grade refills the wall list (Stenka). Each step ends in AA, which hands
 * every choice and typed value to computeStainlessPipes and shows the result and the designation.
 * Controls must exist before they are connected, and load sets the options silently and then runs
 * the cascade by hand.
 */
#include "rolled/stainless_pipes_window.h"

#include "common/form_ui.h"
#include "common/lists_ui.h"
#include "common/topmost_ui.h"
#include "rolled/pipe_window_ui.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Text and background colours of the designation field Текст4.
constexpr QRgb kLightYellow = qRgb(255, 255, 192);
constexpr QRgb kDarkPurple = qRgb(64, 0, 64);

} // namespace

Форма29::Форма29(QWidget* parent) : QWidget(parent)
{
    createControls();
    connectControls();
    load();
}

void Форма29::createControls()
{
    setupWindow(this, u"Форма29"_qs, u"Трубы"_qs, u":/rolled/stainless_icon.svg"_qs);
    resizeClientTw(this, 7245, 4830);
    // The window is fixed at the size the twip layout produced, so placed controls never move
    // relative to it.
    setFixedSize(size());
    // The window font serves the lists, the boxes and the result caption;
    // frames, options, the other captions, the designation and the key use
    // the smaller one.
    setFont(sansFont(9.75, true));
    const QFont small = sansFont(8.25, true);
    // Every small label is a pipe label refitted with fitLabel to the smaller font.
    const auto smallLabel = [&](const QString& name, const QString& text, int left, int top, int width, int height,
                                Qt::Alignment align) {
        QLabel* label = pipeLabel(this, name, text, left, top, width, height, align);
        fitLabel(label, small);
        return label;
    };

    Метка2 = smallLabel(u"Метка2"_qs, u"Наружный диаметр"_qs, 120, 120, 975, 495, Qt::AlignCenter);
    Список1 = pipeList(this, u"Список1"_qs, 120, 600, 855, 4140);
    Метка3 = smallLabel(u"Метка3"_qs, u"Стенка"_qs, 1080, 240, 975, 255, Qt::AlignCenter);
    Список2 = pipeList(this, u"Список2"_qs, 1200, 600, 855, 4140);

    // The standards' frame is painted in the title-bar text colour.
    Рамка2 = makeFrame(this, u"Рамка2"_qs, QString(), 2280, 0, 4815, 2055);
    Рамка2->setFont(small);
    setBackgroundColour(Рамка2, qRgb(255, 255, 255));
    Опция3 = pipeOption(Рамка2, u"Опция3"_qs,
                        u"Трубы бесшовные холодно- и тепло-\nдеформированные из коррозионно-стойкой стали"_qs, 120,
                        240, 4095, 600, qRgb(0, 0, 128));
    Опция4 = pipeOption(Рамка2, u"Опция4"_qs, u"Трубы бесшовные особотонкостенные из коррозионно-стойкой стали"_qs,
                        120, 960, 4215, 375, qRgb(128, 0, 0));
    Опция5 = pipeOption(Рамка2, u"Опция5"_qs, u"Трубы электросварные из коррозионно-стойкой стали"_qs, 120, 1440,
                        4095, 495);

    // The pin sits on the standards' frame, in the window's own face.
    Рисунок3 = makePin(this, u"Рисунок3"_qs, 6600, 240, 6600, 3840);
    // The pin fills its own background, and raise puts it above the standards' frame, which is
    // created earlier and overlaps the pin's position.
    Рисунок3->setAutoFillBackground(true);
    Рисунок3->raise();

    Рамка1 = makeFrame(this, u"Рамка1"_qs, u"Считать ..."_qs, 2280, 2160, 2055, 855);
    Рамка1->setFont(small);
    Опция1 = makeOption(Рамка1, u"Опция1"_qs, u"массу по длине"_qs, 120, 240, 1815, 255);
    Опция2 = makeOption(Рамка1, u"Опция2"_qs, u"длину по массе"_qs, 120, 480, 1815, 255);

    Метка4 = smallLabel(u"Метка4"_qs, u"Сталь"_qs, 5040, 2280, 2055, 255, Qt::AlignCenter);
    Комбо1 = makeControl<QComboBox>(this, u"Комбо1"_qs);
    Комбо1->setEditable(true);
    // NoInsert keeps typed grade text from becoming a new entry, so textIsEntry in AA can tell a
    // listed grade from an edited one.
    Комбо1->setInsertPolicy(QComboBox::NoInsert);
    Комбо1->setMaxVisibleItems(20);
    placeTw(Комбо1, 5040, 2520, 2055, 360);
    installKeyFilter(Комбо1, QString());
    installKeyFilter(Комбо1->lineEdit(), QString());

    Метка5 = makeLabel(this, u"Метка5"_qs, QString(), 2280, 3240, 975, 255);
    Метка5->setFont(small);
    // The given length or mass and the count accept only digits, dots and commas.
    Текст1 = makeField(this, u"Текст1"_qs, QString(), 3360, 3120, 975, 360, u"0123456789.,"_qs);
    Текст1->setAlignment(Qt::AlignRight);
    Метка6 = smallLabel(u"Метка6"_qs, u"Количество"_qs, 5040, 3240, 1215, 255, Qt::AlignLeft | Qt::AlignVCenter);
    Метка6->setWordWrap(false);
    Текст2 = makeField(this, u"Текст2"_qs, QString(), 6240, 3120, 855, 375, u"0123456789.,"_qs);
    Текст2->setAlignment(Qt::AlignRight);

    Строка1 = makeControl<QFrame>(this, u"Строка1"_qs);
    Строка2 = makeControl<QFrame>(this, u"Строка2"_qs);
    // Two plain horizontal lines, at 3600 and 3640 twips, form a double rule between the inputs
    // and the result.
    for (QFrame* line : {Строка1, Строка2}) {
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
    }
    placeTw(Строка1, 2160, 3600, 4900, 15);
    placeTw(Строка2, 2160, 3640, 4900, 15);

    Метка7 = makeLabel(this, u"Метка7"_qs, QString(), 2640, 3840, 1455, 255, Qt::AlignRight | Qt::AlignVCenter);
    Текст3 = makeField(this, u"Текст3"_qs, QString(), 4200, 3840, 2055, 360, QString());
    Текст3->setAlignment(Qt::AlignRight);
    Текст4 = makeField(this, u"Текст4"_qs, QString(), 2160, 4320, 4095, 360, QString());
    Текст4->setAlignment(Qt::AlignCenter);
    Текст4->setFont(small);
    setTextColour(Текст4, kLightYellow);
    setBackgroundColour(Текст4, kDarkPurple);

    Комманда1 = pipeExitButton(this, u"Комманда1"_qs, 6360, 4320, 735, 350, qRgb(255, 128, 128), 8.25);
}

void Форма29::connectControls()
{
    onChosen(Опция1, this, [this] { chooseMode(true); });
    onChosen(Опция2, this, [this] { chooseMode(false); });
    for (QRadioButton* option : {Опция3, Опция4, Опция5})
        onChosen(option, this, [this] { chooseStandard(); });
    // A diameter choice refills the walls before AA runs, while a wall choice only recomputes.
    onEntryChosen(Список1, this, [this] { chooseDiameter(); });
    onEntryChosen(Список2, this, [this] { AA(); });
    // Picking a grade entry refills the walls. Edits of the grade text also reach chooseGrade or
    // AA, so the walls and the result follow typed grades too.
    connect(Комбо1, &QComboBox::activated, this, &Форма29::chooseGrade);
    onListTextEdited(Комбо1, this, [this] { chooseGrade(); }, [this] { AA(); });
    connect(Текст1, &QLineEdit::textChanged, this, &Форма29::AA);
    connect(Текст2, &QLineEdit::textChanged, this, &Форма29::AA);
    sendToXOnDoubleClick(Текст3, this);
}

void Форма29::load()
{
    setTiledBackground(this, picture(u":/app/background_tile.svg"_qs, QSize(28, 28)));
    centerOnScreen(this);

    // Each option is checked silently, and its handler then runs by hand exactly once.
    fillSilently(Опция1, [this] { Опция1->setChecked(true); });
    chooseMode(true);
    fillSilently(Опция3, [this] { Опция3->setChecked(true); });
    // Runs Stal, Diam and AA for the default standard, which fills the grades, diameters and
    // walls.
    chooseStandard();
    // The count starts at one piece, set without signals; AA at the end of load computes with it.
    fillSilently(Текст2, [this] { Текст2->setText(u"1"_qs); });
    startMode(Метка5, Метка7, Текст1, true);
    Рисунок3->start(true);
    Stenka();
    AA();
}

StainlessStandard Форма29::standard() const
{
    // Welded11068 is returned when neither of the first two options is checked.
    if (Опция3->isChecked())
        return StainlessStandard::Seamless9941;
    if (Опция4->isChecked())
        return StainlessStandard::ThinWalled10498;
    return StainlessStandard::Welded11068;
}

void Форма29::chooseMode(bool massFromLength)
{
    // startMode sets the captions and the given value for the mode, then AA recomputes the result
    // in that mode.
    startMode(Метка5, Метка7, Текст1, massFromLength);
    AA();
}

void Форма29::chooseStandard()
{
    // Stal must refill the grades before Diam, because Diam ends in Stenka, which reads the grade
    // position.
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
    // Setting the text selects the entry that bears it, as the grade list
    // does; it raises no click.
    const QStringList& grades = stainlessGrades(standard());
    // indexOf gives -1 when the standard's grades lack the default grade, and that position goes
    // to refillCombo unchanged.
    refillCombo(Комбо1, grades, static_cast<int>(grades.indexOf(stainlessDefaultGrade())));
}

void Форма29::Diam()
{
    refillList(Список1, stainlessDiameterItems(standard()));
    // New diameters make the old walls meaningless, so chooseDiameter refills the walls and
    // recomputes.
    chooseDiameter();
}

void Форма29::Stenka()
{
    // A grade text edited away from its entry selects no entry at all.
    int gradePosition = Комбо1->currentIndex();
    if (gradePosition >= 0 && Комбо1->itemText(gradePosition) != Комбо1->currentText())
        gradePosition = -1;
    // The walls depend on the standard, the chosen diameter text and the grade position, which is
    // -1 after an edit.
    refillList(Список2, stainlessWalls(standard(), currentItemText(Список1), gradePosition));
}

void Форма29::AA()
{
    // A grade edited to none of the list has no density: no mass and no
    // designation rather than a mass of 0.
    if (!textIsEntry(Комбо1)) {
        Текст3->clear();
        Текст4->clear();
        return;
    }
    // Every value is passed as the text the controls hold; only the direction is turned into an
    // enum here.
    StainlessInput input;
    input.standard = standard();
    input.direction = Опция1->isChecked() ? StainlessDirection::MassFromLength : StainlessDirection::LengthFromMass;
    input.diameterItem = currentItemText(Список1);
    input.wallItem = currentItemText(Список2);
    input.grade = Комбо1->currentText();
    input.amount = Текст1->text();
    input.count = Текст2->text();

    const StainlessOutcome outcome = computeStainlessPipes(input);
    // Result and designation are replaced together on every run that gets this far.
    Текст3->setText(outcome.result);
    Текст4->setText(outcome.designation);
}
