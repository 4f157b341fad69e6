/*
 * Sets up the window for developments of bent parts: seven shape options, each with a clickable
 * icon and a sketch, a sheet-or-pipe choice and six input rows whose captions follow the shape.
 * Choosing a shape resets the view, then shows that shape's sketch and rows. Choosing a material
 * relabels the first input and every sketch letter. Compute gathers the material, the checked
 * shape and all six texts into a DevelopmentInput and hands it to computeDevelopment. It writes
 * the result and shows a message on failure; any edit of an input, or a change of shape or
 * material, empties the result box.
 */
#include "blanks/developments_window.h"
#include "ui_developments_window.h"

#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"

using namespace Qt::StringLiterals;

namespace {

// The shapes in the order of their icons and options.
constexpr DevelopmentShape kShapes[] = {DevelopmentShape::Arc,  DevelopmentShape::LShape, DevelopmentShape::UShape,
                                        DevelopmentShape::ZShape, DevelopmentShape::Hat, DevelopmentShape::Offset,
                                        DevelopmentShape::VBend};
// kIconPictures, kSketchPictures, m_shapeOptions and the window's icon and sketch lists are all
// indexed by position in kShapes, so a shape added here needs an entry in each of them.
constexpr int kShapeCount = int(std::size(kShapes));
constexpr const char16_t* kIconPictures[kShapeCount]
    = {u":/blanks/development_icon_arc.svg", u":/blanks/development_icon_l.svg", u":/blanks/development_icon_u.svg",
       u":/blanks/development_icon_z.svg",   u":/blanks/development_icon_hat.svg",
       u":/blanks/development_icon_offset.svg", u":/blanks/development_icon_v.svg"};
constexpr const char16_t* kSketchPictures[kShapeCount]
    = {u":/blanks/development_arc.svg", u":/blanks/development_l.svg",      u":/blanks/development_u.svg",
       u":/blanks/development_z.svg",   u":/blanks/development_hat.svg",    u":/blanks/development_offset.svg",
       u":/blanks/development_v.svg"};
// The position of DevelopmentShape::Offset in kShapes; chooseMaterial compares shapeIndex() with
// it.
constexpr int kOffset = 5;

// Shown only for DevelopmentFailure::BadAngle, the offset's angle outside its range.
const QString kAngleMessage = u"Уточните угол ''A'', он должен быть в пределах от 0°до 90°!"_s;

} // namespace

DevelopmentsWindow::DevelopmentsWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DevelopmentsWindow>())
{
    setUpForm(*m_ui, this, u":/blanks/developments_icon.svg"_s);
    // m_shapeOptions must be filled before connectControls and load, which index it by shape
    // position.
    m_shapeOptions = { m_ui->arcOption, m_ui->lShapeOption, m_ui->uShapeOption, m_ui->zShapeOption, m_ui->hatOption,
        m_ui->offsetOption, m_ui->vBendOption };
    showPictures();
    connectControls();
    // load comes after connectControls so that the options it checks go through the handlers wired
    // there, which set up the first shape and material.
    load();
}

DevelopmentsWindow::~DevelopmentsWindow() = default;

void DevelopmentsWindow::showPictures()
{
    const QList<QLabel*> icons = { m_ui->arcIcon, m_ui->lShapeIcon, m_ui->uShapeIcon, m_ui->zShapeIcon, m_ui->hatIcon,
        m_ui->offsetIcon, m_ui->vBendIcon };
    const QList<QLabel*> sketches = this->sketches();
    for (int i = 0; i < kShapeCount; ++i) {
        // Each picture is drawn at the size its label already has from the form.
        icons[i]->setPixmap(picture(QString::fromUtf16(kIconPictures[i]), icons[i]->size()));
        sketches[i]->setPixmap(picture(QString::fromUtf16(kSketchPictures[i]), sketches[i]->size()));
    }
}

void DevelopmentsWindow::connectControls()
{
    const QList<ClickableLabel*> icons = { m_ui->arcIcon, m_ui->lShapeIcon, m_ui->uShapeIcon, m_ui->zShapeIcon,
        m_ui->hatIcon, m_ui->offsetIcon, m_ui->vBendIcon };
    for (int i = 0; i < kShapeCount; ++i) {
        QRadioButton* option = m_shapeOptions[i];
        onChosen(option, this, [this, i] { chooseShape(i); });
        // Clicking an icon only checks its option; the shape is set up by the option's handler, so
        // icon and option take the same path.
        connect(icons[i], &ClickableLabel::clicked, option, [option] { option->setChecked(true); });
    }
    onChoice({ m_ui->sheetMaterial, m_ui->pipeMaterial }, this, [this] { chooseMaterial(); });
    connect(m_ui->computeButton, &QPushButton::clicked, this, &DevelopmentsWindow::compute);
    // textChanged also fires on text set from code, so any change of a box empties the result.
    for (QLineEdit* input : inputs())
        connect(input, &QLineEdit::textChanged, this, &DevelopmentsWindow::inputEdited);
    sendToXOnDoubleClick(m_ui->developmentResult, this);
}

void DevelopmentsWindow::load()
{
    m_ui->arcOption->setChecked(true);
    m_ui->sheetMaterial->setChecked(true);
}

QList<QLabel*> DevelopmentsWindow::sketches() const
{
    return { m_ui->arcSketch, m_ui->lShapeSketch, m_ui->uShapeSketch, m_ui->zShapeSketch, m_ui->hatSketch,
        m_ui->offsetSketch, m_ui->vBendSketch };
}

QList<QLabel*> DevelopmentsWindow::captions() const
{
    return { m_ui->dimensionCaption1, m_ui->dimensionCaption2, m_ui->dimensionCaption3, m_ui->dimensionCaption4,
        m_ui->dimensionCaption5, m_ui->dimensionCaption6 };
}

QList<QLineEdit*> DevelopmentsWindow::inputs() const
{
    return { m_ui->dimension1, m_ui->dimension2, m_ui->dimension3, m_ui->dimension4, m_ui->dimension5,
        m_ui->dimension6 };
}

DevelopmentMaterial DevelopmentsWindow::material() const
{
    return m_ui->pipeMaterial->isChecked() ? DevelopmentMaterial::Pipe : DevelopmentMaterial::Sheet;
}

int DevelopmentsWindow::shapeIndex() const
{
    for (int i = 0; i < kShapeCount; ++i) {
        if (m_shapeOptions[i]->isChecked())
            return i;
    }
    // With no option checked, the first shape, the arc, is used.
    return 0;
}

void DevelopmentsWindow::resetShapeView()
{
    for (QLabel* sketch : sketches())
        sketch->hide();
    // These are the captions of a single bend, with rows 2 and 3 taking the radius and the angle;
    // chooseShape then overwrites every row from developmentCaptions.
    m_ui->dimensionCaption2->setText(u"R"_s);
    m_ui->dimensionCaption3->setText(u"A°"_s);
    for (QWidget* row :
        { static_cast<QWidget*>(m_ui->dimensionCaption4), static_cast<QWidget*>(m_ui->dimensionCaption5),
            static_cast<QWidget*>(m_ui->dimensionCaption6), static_cast<QWidget*>(m_ui->dimension4),
            static_cast<QWidget*>(m_ui->dimension5), static_cast<QWidget*>(m_ui->dimension6) })
        row->show();
    emptyResultBoxes({ m_ui->developmentResult });
    m_ui->dimensionCaption1->setText(thicknessLetter(material()));
}

void DevelopmentsWindow::chooseShape(int index)
{
    resetShapeView();
    sketches()[index]->show();
    // This relies on developmentCaptions giving at least kDevelopmentInputs captions; an empty
    // caption hides both its label and its box.
    const QStringList texts = developmentCaptions(kShapes[index], material());
    const QList<QLabel*> labels = captions();
    const QList<QLineEdit*> inputs = this->inputs();
    for (int row = 0; row < kDevelopmentInputs; ++row) {
        // A hidden row keeps its text.
        labels[row]->setText(texts[row]);
        labels[row]->setVisible(!texts[row].isEmpty());
        inputs[row]->setVisible(!texts[row].isEmpty());
    }
}

void DevelopmentsWindow::chooseMaterial()
{
    // The offset is drawn on its centre line and has no thickness to
    // caption; the sketch letters follow the kind on every shape, so that
    // they always match the first caption of their own shape.
    const QString letter = thicknessLetter(material());
    if (shapeIndex() != kOffset)
        m_ui->dimensionCaption1->setText(letter);
    for (QLabel* sketchLetter : { m_ui->arcThicknessLetter, m_ui->lShapeThicknessLetter, m_ui->uShapeThicknessLetter,
             m_ui->zShapeThicknessLetter, m_ui->hatThicknessLetter, m_ui->vBendThicknessLetter })
        sketchLetter->setText(letter);
    emptyResultBoxes({ m_ui->developmentResult });
}

void DevelopmentsWindow::inputEdited()
{
    // The development shown belongs to the inputs it was computed from.
    emptyResultBoxes({ m_ui->developmentResult });
}

void DevelopmentsWindow::compute()
{
    writingResults(this);
    DevelopmentInput input;
    input.material = material();
    input.shape = kShapes[shapeIndex()];
    // Hidden rows are read as well and keep their old text; by the header's rule their boxes are
    // never used.
    for (int row = 0; row < kDevelopmentInputs; ++row)
        input.texts[row] = inputs()[row]->text();

    const DevelopmentOutcome outcome = computeDevelopment(input);
    // This is written before the switch: a failed run carries an empty development, so the box is
    // cleared on every failure.
    m_ui->developmentResult->setText(outcome.development);
    switch (outcome.failure) {
    case DevelopmentFailure::None:
        break;
    case DevelopmentFailure::BadAngle:
        showMessage(this, kAngleMessage);
        // An angle failure puts the focus in the first input box.
        m_ui->dimension1->setFocus();
        break;
    case DevelopmentFailure::BadInput:
        showInputError(this);
        break;
    }
}
