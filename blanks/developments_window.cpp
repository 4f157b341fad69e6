#include "blanks/developments_window.h"
#include "ui_developments_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"

using namespace Qt::StringLiterals;

namespace {

// The shapes in the order of their icons and options.
constexpr DevelopmentShape kShapes[] = {DevelopmentShape::Arc,  DevelopmentShape::LShape, DevelopmentShape::UShape,
                                        DevelopmentShape::ZShape, DevelopmentShape::Hat, DevelopmentShape::Offset,
                                        DevelopmentShape::VBend};
constexpr int kShapeCount = int(std::size(kShapes));
constexpr const char16_t* kIconPictures[kShapeCount]
    = {u":/blanks/development_icon_arc.svg", u":/blanks/development_icon_l.svg", u":/blanks/development_icon_u.svg",
       u":/blanks/development_icon_z.svg",   u":/blanks/development_icon_hat.svg",
       u":/blanks/development_icon_offset.svg", u":/blanks/development_icon_v.svg"};
constexpr const char16_t* kSketchPictures[kShapeCount]
    = {u":/blanks/development_arc.svg", u":/blanks/development_l.svg",      u":/blanks/development_u.svg",
       u":/blanks/development_z.svg",   u":/blanks/development_hat.svg",    u":/blanks/development_offset.svg",
       u":/blanks/development_v.svg"};
constexpr int kOffset = 5;

const QString kAngleMessage = u"Уточните угол ''A'', он должен быть в пределах от 0°до 90°!"_s;

} // namespace

Форма22::Форма22(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Форма22>())
{
    setUpForm(*m_ui, this, u":/blanks/developments_icon.svg"_s);
    m_shapeOptions = {m_ui->Опция1, m_ui->Опция2, m_ui->Опция3, m_ui->Опция4,
                      m_ui->Опция5, m_ui->Опция8, m_ui->Опция9};
    showPictures();
    connectControls();
    load();
}

Форма22::~Форма22() = default;

void Форма22::showPictures()
{
    const QList<QLabel*> icons = {m_ui->Рисунок01, m_ui->Рисунок02, m_ui->Рисунок03, m_ui->Рисунок04,
                                  m_ui->Рисунок05, m_ui->Рисунок6,  m_ui->Рисунок7};
    const QList<QLabel*> sketches = this->sketches();
    for (int i = 0; i < kShapeCount; ++i) {
        icons[i]->setPixmap(picture(QString::fromUtf16(kIconPictures[i]), icons[i]->size()));
        sketches[i]->setPixmap(picture(QString::fromUtf16(kSketchPictures[i]), sketches[i]->size()));
    }
}

void Форма22::connectControls()
{
    const QList<ClickableLabel*> icons = {m_ui->Рисунок01, m_ui->Рисунок02, m_ui->Рисунок03, m_ui->Рисунок04,
                                          m_ui->Рисунок05, m_ui->Рисунок6,  m_ui->Рисунок7};
    for (int i = 0; i < kShapeCount; ++i) {
        QRadioButton* option = m_shapeOptions[i];
        onChosen(option, this, [this, i] { chooseShape(i); });
        connect(icons[i], &ClickableLabel::clicked, option, [option] { option->setChecked(true); });
    }
    onChosen(m_ui->Опция6, this, [this] { chooseMaterial(); });
    onChosen(m_ui->Опция7, this, [this] { chooseMaterial(); });
    connect(m_ui->Комманда1, &QPushButton::clicked, this, &Форма22::compute);
    for (QLineEdit* input : inputs())
        connect(input, &QLineEdit::textChanged, this, &Форма22::inputEdited);
    sendToXOnDoubleClick(m_ui->Текст7, this);
}

void Форма22::load()
{
    m_ui->Опция1->setChecked(true);
    m_ui->Опция6->setChecked(true);
}

QList<QLabel*> Форма22::sketches() const
{
    return {m_ui->Рисунок1, m_ui->Рисунок2, m_ui->Рисунок3, m_ui->Рисунок4, m_ui->Рисунок5, m_ui->Рисунок8, m_ui->Рисунок9};
}

QList<QLabel*> Форма22::captions() const
{
    return {m_ui->Метка1, m_ui->Метка2, m_ui->Метка3, m_ui->Метка4, m_ui->Метка5, m_ui->Метка6};
}

QList<QLineEdit*> Форма22::inputs() const
{
    return {m_ui->Текст1, m_ui->Текст2, m_ui->Текст3, m_ui->Текст4, m_ui->Текст5, m_ui->Текст6};
}

DevelopmentMaterial Форма22::material() const
{
    return m_ui->Опция7->isChecked() ? DevelopmentMaterial::Pipe : DevelopmentMaterial::Sheet;
}

int Форма22::shapeIndex() const
{
    for (int i = 0; i < kShapeCount; ++i) {
        if (m_shapeOptions[i]->isChecked())
            return i;
    }
    return 0;
}

void Форма22::Рисунки()
{
    for (QLabel* sketch : sketches())
        sketch->hide();
    m_ui->Метка2->setText(u"R"_s);
    m_ui->Метка3->setText(u"A°"_s);
    for (QWidget* row : {static_cast<QWidget*>(m_ui->Метка4), static_cast<QWidget*>(m_ui->Метка5),
                         static_cast<QWidget*>(m_ui->Метка6), static_cast<QWidget*>(m_ui->Текст4),
                         static_cast<QWidget*>(m_ui->Текст5), static_cast<QWidget*>(m_ui->Текст6)})
        row->show();
    m_ui->Текст7->clear();
    m_ui->Метка1->setText(thicknessLetter(material()));
}

void Форма22::chooseShape(int index)
{
    Рисунки();
    sketches()[index]->show();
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

void Форма22::chooseMaterial()
{
    // The offset is drawn on its centre line and has no thickness to
    // caption; the sketch letters follow the kind on every shape, so that
    // they always match the first caption of their own shape.
    const QString letter = thicknessLetter(material());
    if (shapeIndex() != kOffset)
        m_ui->Метка1->setText(letter);
    for (QLabel* sketchLetter : {m_ui->Метка8, m_ui->Метка9, m_ui->Метка10, m_ui->Метка11, m_ui->Метка12, m_ui->Метка13})
        sketchLetter->setText(letter);
    m_ui->Текст7->clear();
}

void Форма22::inputEdited()
{
    // The development shown belongs to the inputs it was computed from.
    m_ui->Текст7->clear();
}

void Форма22::compute()
{
    countComputation(this);
    DevelopmentInput input;
    input.material = material();
    input.shape = kShapes[shapeIndex()];
    for (int row = 0; row < kDevelopmentInputs; ++row)
        input.texts[row] = inputs()[row]->text();

    const DevelopmentOutcome outcome = computeDevelopment(input);
    m_ui->Текст7->setText(outcome.development);
    switch (outcome.failure) {
    case DevelopmentFailure::None:
        break;
    case DevelopmentFailure::BadAngle:
        showMessage(this, kAngleMessage);
        m_ui->Текст1->setFocus();
        break;
    case DevelopmentFailure::BadInput:
        ShowInputError(this);
        break;
    }
}
