#include "geometry/extras/prism_window.h"
#include "ui_prism_window.h"

#include "common/ui/compute_count_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/input_helpers.h"
#include "common/ui/messages_ui.h"
#include "common/settings_file.h"
#include "common/ui/window_registry_ui.h"
#include "geometry/extras/number_keys_ui.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kSteel = u"Сталь конструкционная"_s;
const QString kPrismIcon = u":/geometry_extras/prism_icon.svg"_s;
const QString kPyramidIcon = u":/geometry_extras/pyramid_icon.svg"_s;

// Text lengths that keep the settings records inside their slots.
constexpr int kValueLength = 24;
constexpr int kMaterialLength = 44;

constexpr int kListBottom = 4320;
constexpr int kPyramidHeight = 7300;

template <class T>
T* named(const QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

QString textOf(const QWidget* window, const QString& name)
{
    if (const auto* box = named<QLineEdit>(window, name))
        return box->text();
    if (const auto* list = named<QComboBox>(window, name))
        return list->currentText();
    if (const auto* label = named<QLabel>(window, name))
        return label->text();
    return {};
}

int twipsOf(int pixels)
{
    return int(std::lround(toTwips(pixels)));
}

} // namespace

PrismBase readFiguresBase(const QWidget* figures)
{
    PrismBase base;
    if (!figures)
        return base;
    base.figure = textOf(figures, u"Текст1"_s);
    base.lastRow = textOf(figures, u"Текст4"_s);
    base.kind = textOf(figures, u"Текст5"_s);
    base.perimeter = textOf(figures, u"PPPP"_s);
    base.area = textOf(figures, u"SSSS"_s);
    if (const auto* sketch = named<QLabel>(figures, u"Рисунок1"_s)) {
        base.sketch = sketch->property("sketchResource").toString();
        base.sketchSize = sketch->size();
    }
    for (int i = 0; i < kPrismLetters; ++i) {
        if (const auto* letter = named<QLabel>(figures, u"Метка1(%1)"_s.arg(i)))
            base.letters[i] = { letter->text(), letter->x(), letter->y(), !letter->isHidden(),
                unsigned(letter->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF) };
    }
    for (int i = 0; i < kPrismInputLines; ++i) {
        if (const auto* caption = named<QLabel>(figures, u"Метка2(%1)"_s.arg(i)))
            base.inputs[i] = { caption->text(), textOf(figures, u"Текст2(%1)"_s.arg(i)),
                !caption->isHidden(), twipsOf(caption->y()) };
    }
    if (const auto* count = named<QComboBox>(figures, u"Комбо2"_s)) {
        base.countShown = !count->isHidden();
        base.count = count->currentText();
    }
    // The count goes on the line of the caption level with the list: the
    // first shown caption whose box is hidden.
    for (int i = 0; i < kPrismInputLines; ++i) {
        const auto* box = named<QLineEdit>(figures, u"Текст2(%1)"_s.arg(i));
        if (base.inputs[i].visible && box && box->isHidden()) {
            base.countLine = i;
            break;
        }
    }
    base.span = textOf(figures, u"Комбо5"_s);
    for (std::size_t i = 0; i < base.rowCaptions.size(); ++i) {
        base.rowCaptions[i] = textOf(figures, u"Метка3(%1)"_s.arg(i));
        base.rowValues[i] = textOf(figures, u"Текст3(%1)"_s.arg(i));
    }
    return base;
}

prizma::prizma()
    : prizma(readFiguresBase(existingWindow(u"Figury"_s)))
{
}

prizma::prizma(const PrismBase& base)
    : m_ui(std::make_unique<Ui::prizma>())
{
    setUpForm(*m_ui, this, kPrismIcon, false);
    m_results = { m_ui->Текст5_0, m_ui->Текст5_1, m_ui->Текст5_2, m_ui->Текст5_3, m_ui->Текст5_4 };
    m_letters = { m_ui->Метка1_0, m_ui->Метка1_1, m_ui->Метка1_2, m_ui->Метка1_3, m_ui->Метка1_4, m_ui->Метка1_5,
        m_ui->Метка1_6 };
    m_lines = { m_ui->Метка2_0, m_ui->Метка2_1, m_ui->Метка2_2, m_ui->Метка2_3 };
    m_ui->Рисунок3->attach(m_ui->Проверка1);
    m_ui->Комбо1->setCompleter(nullptr);
    m_ui->Комбо3->setCompleter(nullptr);
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->addItems(materialNames()); });
    m_ui->L->setMaxLength(kValueLength);
    m_ui->Комбо1->lineEdit()->setMaxLength(kMaterialLength);
    for (QWidget* field : { static_cast<QWidget*>(m_ui->L), static_cast<QWidget*>(m_ui->Комбо1),
             static_cast<QWidget*>(m_ui->Комбо1->lineEdit()) })
        installKeyFilter(field, kNumberKeys);
    installKeyFilter(m_ui->Комбо3, QString());
    installKeyFilter(m_ui->Комбо3->lineEdit(), QString());
    for (QLineEdit* result : m_results)
        installKeyFilter(result, QString());
    connectControls();
    load(base);
}

prizma::~prizma() = default;

void prizma::connectControls()
{
    connect(m_ui->L, &QLineEdit::textChanged, this, &prizma::AAA);
    // A pick computes on its activation, a typed edit on the text it leaves:
    // one computation each.
    connect(m_ui->Комбо1->lineEdit(), &QLineEdit::textEdited, this, [this] { takeDensity(true); });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { takeDensity(); });
    connect(m_ui->Комбо3, &QComboBox::activated, this, &prizma::AAA);
    // Decimals shortened with Backspace: the results follow what is shown.
    connect(m_ui->Комбо3->lineEdit(), &QLineEdit::textEdited, this, &prizma::AAA);
    connect(m_ui->Опция1, &QRadioButton::clicked, this, [this] { chooseOption(false); });
    connect(m_ui->Опция2, &QRadioButton::clicked, this, [this] { chooseOption(true); });
    for (QLineEdit* result : m_results)
        sendToXOnDoubleClick(result, this);
}

void prizma::load(const PrismBase& base)
{
    centerOnScreen(this);
    m_ui->Текст1->setText(base.figure);
    m_ui->Текст4->setText(base.lastRow);
    m_ui->Текст00->setText(base.kind);
    showBody(isPrism(base));
    m_ui->Рисунок3->start(false);
    m_perimeter = base.perimeter;
    m_area = base.area;
    if (!base.sketch.isEmpty())
        m_ui->Рисунок1->setPixmap(picture(base.sketch, base.sketchSize));
    fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(int(materialNames().indexOf(kSteel))); });
    takeDensity();
    fillSilently(m_ui->Комбо3, [this] { m_ui->Комбо3->setCurrentIndex(3); });
    AAA();
    fillSilently(m_ui->Опция1, [this] { m_ui->Опция1->setChecked(true); });
    chooseOption(false);
    showBase(base);
    readSettings();
}

void prizma::showBody(bool prism)
{
    m_prism = prism;
    const QString body = prism ? u"призмы"_s : u"пирамиды"_s;
    setWindowTitle(prism ? u"Призма прямая"_s : u"Пирамида"_s);
    setWindowIcon(QIcon(picture(prism ? kPrismIcon : kPyramidIcon)));
    m_ui->Опция1->setText(u"массу по высоте "_s + body);
    m_ui->Опция2->setText(u"высоту %1 по массе"_s.arg(body));
    m_ui->Метка0->setText(u"Основание "_s + body);
    if (prism)
        return;
    // No areas: the volume and mass rows move up into their place.
    for (QWidget* row : { static_cast<QWidget*>(m_ui->Метка1_8), static_cast<QWidget*>(m_ui->Метка1_9),
             static_cast<QWidget*>(m_ui->Метка1_10), static_cast<QWidget*>(m_results[0]),
             static_cast<QWidget*>(m_results[1]), static_cast<QWidget*>(m_results[2]) })
        row->hide();
    m_ui->Метка1_11->move(tw(370), tw(5880));
    m_results[3]->move(tw(1590), tw(5880));
    m_ui->Метка15->move(tw(4870), tw(5880));
    m_results[4]->move(tw(6090), tw(5880));
    m_ui->Комманда2->move(m_ui->Комманда2->x(), tw(6350));
    const int width = int(std::lround(toTwips(outerSize(this).width())));
    fixOuterSizeTw(this, width, kPyramidHeight);
}

void prizma::showBase(const PrismBase& base)
{
    for (int i = 0; i < kPrismLetters; ++i) {
        const PrismBase::Letter& from = base.letters[i];
        QLabel* letter = m_letters[i];
        letter->setText(from.text);
        letter->move(from.left, from.top);
        letter->setVisible(from.visible);
        setTextColour(letter, QRgb(0xFF000000u | from.colour));
    }
    const PrismBaseLayout layout = prismBaseLayout(base);
    for (int i = 0; i < kPrismInputLines; ++i) {
        m_lines[i]->setText(layout.lines[i].text);
        m_lines[i]->setVisible(layout.lines[i].visible);
        m_lines[i]->move(m_lines[i]->x(), tw(layout.lines[i].top));
    }
    const int rule = layout.ruleTop;
    // A 2-pixel line drawn through the middle of its frame.
    m_ui->Линия1->move(m_ui->Линия1->x(), tw(rule) - 2);
    m_ui->Метка6->move(m_ui->Метка6->x(), tw(rule + 100));
    m_ui->Список1->setGeometry(m_ui->Список1->x(), tw(rule + 400), m_ui->Список1->width(),
        tw(kListBottom) - tw(rule + 400));
    m_ui->Список1->clear();
    m_ui->Список1->addItems(layout.rows);
}

void prizma::takeDensity(bool quiet)
{
    const QString text = m_ui->Комбо1->currentText();
    m_density = densityOf(text);
    if (m_density && *m_density < 0)
        m_density.reset();
    if (!m_density && !quiet)
        ShowInputError(this);
    AAA();
}

void prizma::chooseOption(bool heightFromMass)
{
    const QString body = m_prism ? u"призмы"_s : u"пирамиды"_s;
    if (heightFromMass) {
        m_ui->Метка7->setText(u"Масса %1, кг "_s.arg(body));
        m_ui->Метка15->setText(u"Высота  . .  "_s);
    } else {
        m_ui->Метка7->setText(u"Высота %1 "_s.arg(body));
        m_ui->Метка15->setText(u"Масса, кг  "_s);
    }
    AAA();
}

void prizma::AAA()
{
    countComputation(this);
    PrismInput input;
    input.prism = m_prism;
    input.heightFromMass = m_ui->Опция2->isChecked();
    input.value = m_ui->L->text();
    input.perimeter = m_perimeter;
    input.area = m_area;
    input.density = m_density;
    input.decimals = m_ui->Комбо3->currentText();
    const PrismOutcome out = computePrism(input);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A pyramid's area boxes are hidden and keep what they hold.
        if (m_prism || i >= 3)
            m_results[i]->setText(out[i]);
    }
}

// The records are read in their order; the first that cannot be read ends
// the reading, keeping what was set before it.
void prizma::readSettings()
{
    const std::optional<QString> value = SettingsFile::readTaggedText(SettingsPos::PrismHeight);
    if (!value)
        return;
    m_ui->L->setText(*value);
    const std::optional<qint16> keep = SettingsFile::readTaggedInt16(SettingsPos::PrismKeep);
    if (!keep)
        return;
    m_ui->Проверка2->setChecked(*keep != 0);
    const std::optional<QString> material = SettingsFile::readTaggedText(SettingsPos::PrismMaterial);
    if (!material)
        return;
    // A material that is thrown away below never shows a message on opening.
    fillSilently(m_ui->Комбо1, [this, &material] { m_ui->Комбо1->setEditText(*material); });
    m_ui->Текст2->clear();
    if (!m_ui->Проверка2->isChecked()) {
        fillSilently(m_ui->Комбо1, [this] { m_ui->Комбо1->setCurrentIndex(int(materialNames().indexOf(kSteel))); });
        m_ui->L->clear();
    } else if (SettingsFile::readTaggedInt16(SettingsPos::PrismMode) == qint16(1)) {
        // The kept value is a mass: it is read as one again.
        fillSilently(m_ui->Опция2, [this] { m_ui->Опция2->setChecked(true); });
        chooseOption(true);
    }
    takeDensity();
}

void prizma::writeSettings()
{
    SettingsFile::writeTaggedText(SettingsPos::PrismHeight, m_ui->L->text());
    SettingsFile::writeTaggedInt16(SettingsPos::PrismKeep, m_ui->Проверка2->isChecked() ? 1 : 0);
    SettingsFile::writeTaggedInt16(SettingsPos::PrismMode, m_ui->Опция2->isChecked() ? 1 : 0);
    SettingsFile::writeTaggedText(SettingsPos::PrismMaterial, m_ui->Комбо1->currentText());
    SettingsFile::writeRawText(SettingsPos::PrismHidden, m_ui->Текст2->text());
}

void prizma::closeEvent(QCloseEvent* event)
{
    writeSettings();
    QWidget::closeEvent(event);
}
