/*
 * Builds the prism or pyramid window from a one-time snapshot of the plane-figures window's
 * controls, read by object name, then recomputes on every input change. Construction connects the
 * controls first and then runs load, which fixes the body kind, centres the window, chooses steel
 * and the decimals without signals, lays out the base and finally calls readSettings, whose
 * records may override the given value, the mode and the material. compute packs the window's
 * state (m_prism, the perimeter and area texts, m_density and the options) into a PrismInput for
 * computePrism and writes the results back. The two refusal flags carry a refused kept text across
 * openings until the user edits it, and writeSettings stores them on close.
 */
#include "geometry/extras/prism_window.h"
#include "ui_prism_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/list_refill_ui.h"
#include "common/ui/lists_ui.h"
#include "common/input_helpers.h"
#include "common/ui/messages_ui.h"
#include "common/settings_file.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The material chosen on opening, and again when the kept values are switched off.
const QString kSteel = u"Сталь конструкционная"_s;
const QString kPrismIcon = u":/geometry_extras/prism_icon.svg"_s;
const QString kPyramidIcon = u":/geometry_extras/pyramid_icon.svg"_s;

// Text lengths that keep the settings records inside their slots.
constexpr int kValueLength = 24;
constexpr int kMaterialLength = 44;

// The bottom edge of the base result list in twips; its top follows the rule placed by showBase.
constexpr int kListBottom = 4320;
// The outer height in twips that showBody gives a pyramid window once its area rows are hidden.
constexpr int kPyramidHeight = 7300;

// Searches all descendants of window for a child of type T with that object name; gives null when
// there is none of that type.
template <class T>
T* named(const QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

// Tries a line edit, then a list, then a label of that name, so one call reads whichever kind the
// figures window uses; empty when none matches.
QString textOf(const QWidget* window, const QString& name)
{
    if (const auto* box = named<QLineEdit>(window, name))
        return box->text();
    if (const auto* list = named<QComboBox>(window, name))
        return entryOrTypedText(list);
    if (const auto* label = named<QLabel>(window, name))
        return label->text();
    return {};
}

// Rounds to the nearest whole twip.
int twipsOf(int pixels)
{
    return int(std::lround(toTwips(pixels)));
}

} // namespace

PrismBase readFiguresBase(const QWidget* figures)
{
    PrismBase base;
    // With no figures window the base stays default: empty texts, hidden letters and lines, and
    // countLine at 2.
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
    // A letter whose label is missing keeps its default: empty, hidden, at 0,0.
    for (int i = 0; i < kPrismLetters; ++i) {
        // The colour is masked to its RGB bits; showBase restores an opaque alpha. Positions stay
        // in pixels relative to the sketch.
        if (const auto* letter = named<QLabel>(figures, u"Метка1(%1)"_s.arg(i)))
            base.letters[i] = { letter->text(), letter->x(), letter->y(), !letter->isHidden(),
                unsigned(letter->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF) };
    }
    for (int i = 0; i < kPrismInputLines; ++i) {
        // Caption tops are converted to twips here, unlike the letters, so prismBaseLayout works
        // in twips.
        if (const auto* caption = named<QLabel>(figures, u"Метка2(%1)"_s.arg(i)))
            base.inputs[i] = { caption->text(), textOf(figures, u"Текст2(%1)"_s.arg(i)),
                !caption->isHidden(), twipsOf(caption->y()) };
    }
    if (const auto* count = named<QComboBox>(figures, u"Комбо2"_s)) {
        base.countShown = !count->isHidden();
        base.count = entryOrTypedText(count);
    }
    // The count goes on the line of the caption level with the list: the
    // first shown caption whose box is hidden.
    for (int i = 0; i < kPrismInputLines; ++i) {
        const auto* box = named<QLineEdit>(figures, u"Текст2(%1)"_s.arg(i));
        if (base.inputs[i].visible && box && box->isHidden()) {
            // If no line qualifies, countLine keeps its default of 2.
            base.countLine = i;
            break;
        }
    }
    base.span = textOf(figures, u"Комбо5"_s);
    // All 16 rows are read; a missing label or box gives an empty text.
    for (std::size_t i = 0; i < base.rowCaptions.size(); ++i) {
        base.rowCaptions[i] = textOf(figures, u"Метка3(%1)"_s.arg(i));
        base.rowValues[i] = textOf(figures, u"Текст3(%1)"_s.arg(i));
    }
    return base;
}

// existingWindow may give null when the plane-figures window is closed, which yields an empty
// base.
PrismWindow::PrismWindow()
    : PrismWindow(readFiguresBase(existingWindow(u"Figury"_s)))
{
}

PrismWindow::PrismWindow(const PrismBase& base)
    : m_ui(std::make_unique<Ui::PrismWindow>())
{
    setUpForm(*m_ui, this, kPrismIcon, false);
    m_results = { m_ui->result_0, m_ui->result_1, m_ui->result_2, m_ui->result_3, m_ui->result_4 };
    m_letters = { m_ui->baseLetter_0, m_ui->baseLetter_1, m_ui->baseLetter_2, m_ui->baseLetter_3, m_ui->baseLetter_4, m_ui->baseLetter_5,
        m_ui->baseLetter_6 };
    m_lines = { m_ui->baseLine_0, m_ui->baseLine_1, m_ui->baseLine_2, m_ui->baseLine_3 };
    // Without a completer a typed text stays as typed, rather than being completed to a listed
    // name, before densityOf reads it.
    m_ui->materialList->setCompleter(nullptr);
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->addItems(materialNames()); });
    m_ui->givenValue->setMaxLength(kValueLength);
    m_ui->materialList->lineEdit()->setMaxLength(kMaterialLength);
    for (QWidget* field : { static_cast<QWidget*>(m_ui->givenValue), static_cast<QWidget*>(m_ui->materialList),
             static_cast<QWidget*>(m_ui->materialList->lineEdit()) })
        installKeyFilter(field, kNumberKeys);
    guardChoiceList(m_ui->decimalsList);
    for (QLineEdit* result : m_results)
        installKeyFilter(result, QString());
    // Connections are made before load, so the value that readSettings puts into givenValue
    // recomputes through textChanged.
    connectControls();
    load(base);
}

PrismWindow::~PrismWindow() = default;

void PrismWindow::connectControls()
{
    keepChosenEntryShown(m_ui->baseResults);
    connect(m_ui->givenValue, &QLineEdit::textChanged, this, &PrismWindow::compute);
    // A pick and a typed edit compute once each; a typed text that is no
    // material and no density only empties the mass.
    const auto materialChanged = [this] {
        // A new pick or edit clears the kept refusal, so takeDensity judges the text afresh.
        m_materialRefused = false;
        takeDensity();
    };
    // Both the pick and the typed-edit handler run the same lambda.
    onChoice(m_ui->materialList, this, materialChanged, materialChanged);
    // Decimals shortened with Backspace: the results follow what is shown.
    onChoice(m_ui->decimalsList, this, [this] { compute(); }, [this] { compute(); });
    // One handler serves both options; it reads the mass option's state, so either button reports
    // the current mode.
    onChoice({ m_ui->massFromHeightOption, m_ui->heightFromMassOption }, this,
        [this] { chooseOption(m_ui->heightFromMassOption->isChecked()); });
    for (QLineEdit* result : m_results)
        sendToXOnDoubleClick(result, this);
}

void PrismWindow::load(const PrismBase& base)
{
    // Centred at the prism's size: a pyramid, made shorter below, keeps the
    // top of that place.
    centerOnScreen(this);
    m_ui->figureNumber->setText(base.figure);
    m_ui->lastRowNumber->setText(base.lastRow);
    m_ui->bodyKind->setText(base.kind);
    // showBody runs before chooseOption, whose captions read m_prism.
    showBody(isPrism(base));
    m_ui->topmostPin->start(false);
    // Perimeter and area stay text; computePrism parses them on each run.
    m_perimeter = base.perimeter;
    m_area = base.area;
    // An empty base has no sketch resource and leaves the sketch blank.
    if (!base.sketch.isEmpty())
        m_ui->baseSketch->setPixmap(picture(base.sketch, base.sketchSize));
    // If kSteel is not among the names, indexOf gives -1 and no entry is chosen.
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->setCurrentIndex(int(materialNames().indexOf(kSteel))); });
    // takeDensity already computes here, before the decimals are set; compute below repeats with
    // the final decimals.
    takeDensity();
    fillSilently(m_ui->decimalsList, [this] { m_ui->decimalsList->setCurrentIndex(3); });
    compute();
    // The option is checked without signals and chooseOption is called directly, so the captions
    // are set once.
    fillSilently(m_ui->massFromHeightOption, [this] { m_ui->massFromHeightOption->setChecked(true); });
    chooseOption(false);
    showBase(base);
    // Settings are read last, so any kept record overrides the defaults set above.
    readSettings();
}

void PrismWindow::showBody(bool prism)
{
    m_prism = prism;
    // The body word in the genitive, reused in the window's captions.
    const QString body = prism ? u"призмы"_s : u"пирамиды"_s;
    setWindowTitle(prism ? u"Призма прямая"_s : u"Пирамида"_s);
    setWindowPicture(this, prism ? kPrismIcon : kPyramidIcon);
    m_ui->massFromHeightOption->setText(u"массу по высоте "_s + body);
    m_ui->heightFromMassOption->setText(u"высоту %1 по массе"_s.arg(body));
    m_ui->baseCaption->setText(u"Основание "_s + body);
    // A prism keeps the form's designed layout and size.
    if (prism)
        return;
    // No areas: the volume and mass rows move up into their place.
    for (QWidget* row : { static_cast<QWidget*>(m_ui->baseAreaCaption), static_cast<QWidget*>(m_ui->sideAreaCaption),
             static_cast<QWidget*>(m_ui->fullAreaCaption), static_cast<QWidget*>(m_results[0]),
             static_cast<QWidget*>(m_results[1]), static_cast<QWidget*>(m_results[2]) })
        row->hide();
    // The volume and last-result rows move up to 5880 twips, where the area rows were, and the
    // exit button moves to 6350.
    m_ui->volumeCaption->move(tw(370), tw(5880));
    m_results[3]->move(tw(1590), tw(5880));
    m_ui->lastResultCaption->move(tw(4870), tw(5880));
    m_results[4]->move(tw(6090), tw(5880));
    m_ui->exitButton->move(m_ui->exitButton->x(), tw(6350));
    // The current outer width is kept in twips; only the height changes, to kPyramidHeight.
    const int width = int(std::lround(toTwips(outerSize(this).width())));
    fixOuterSizeTw(this, width, kPyramidHeight);
}

void PrismWindow::showBase(const PrismBase& base)
{
    for (int i = 0; i < kPrismLetters; ++i) {
        const PrismBase::Letter& from = base.letters[i];
        QLabel* letter = m_letters[i];
        letter->setText(from.text);
        // The figures window's pixel positions are used unconverted, relative to the sketch.
        letter->move(from.left, from.top);
        letter->setVisible(from.visible);
        // The stored 0xRRGGBB gets a full alpha byte, e.g. 0x0000FF becomes opaque 0xFF0000FF.
        setTextColour(letter, QRgb(0xFF000000u | from.colour));
    }
    const PrismBaseLayout layout = prismBaseLayout(base);
    for (int i = 0; i < kPrismInputLines; ++i) {
        m_lines[i]->setText(layout.lines[i].text);
        m_lines[i]->setVisible(layout.lines[i].visible);
        // Tops come in twips and are converted by tw; the x position is kept.
        m_lines[i]->move(m_lines[i]->x(), tw(layout.lines[i].top));
    }
    const int rule = layout.ruleTop;
    // A 2-pixel line drawn through the middle of its frame.
    m_ui->baseRule->move(m_ui->baseRule->x(), tw(rule) - 2);
    m_ui->baseResultsCaption->move(m_ui->baseResultsCaption->x(), tw(rule + 100));
    // For example, with ruleTop 2000 the caption sits at 2100 twips and the list spans 2400 to
    // 4320 twips. Its height is the difference of the two converted pixel values, so its bottom
    // lands exactly on tw(kListBottom).
    m_ui->baseResults->setGeometry(m_ui->baseResults->x(), tw(rule + 400), m_ui->baseResults->width(),
        tw(kListBottom) - tw(rule + 400));
    m_ui->baseResults->clear();
    m_ui->baseResults->addItems(layout.rows);
    fitToWholeRows(m_ui->baseResults);
}

void PrismWindow::takeDensity()
{
    const QString text = entryOrTypedText(m_ui->materialList);
    // A material that came back refused gives none without consulting densityOf.
    m_density = m_materialRefused ? std::nullopt : densityOf(text);
    // A negative density counts as no density.
    if (m_density && *m_density < 0)
        m_density.reset();
    // compute still runs after the error, so with no density the mass box empties.
    if (!m_density)
        showInputError(this);
    compute();
}

void PrismWindow::chooseOption(bool heightFromMass)
{
    const QString body = m_prism ? u"призмы"_s : u"пирамиды"_s;
    if (heightFromMass) {
        // The trailing blanks in these captions are part of the text as shown.
        m_ui->givenValueCaption->setText(u"Масса %1, кг "_s.arg(body));
        m_ui->lastResultCaption->setText(u"Высота  . .  "_s);
    } else {
        m_ui->givenValueCaption->setText(u"Высота %1 "_s.arg(body));
        m_ui->lastResultCaption->setText(u"Масса, кг  "_s);
    }
    // Switching the mode recomputes, because the same typed value is now read as the other
    // quantity.
    compute();
}

void PrismWindow::compute()
{
    writingResults(this);
    PrismInput input;
    input.prism = m_prism;
    input.heightFromMass = m_ui->heightFromMassOption->isChecked();
    input.value = givenValue();
    input.perimeter = m_perimeter;
    input.area = m_area;
    input.density = m_density;
    // The decimals are read as the shown text, so a list text shortened by typing counts at once.
    input.decimals = entryOrTypedText(m_ui->decimalsList);
    const PrismOutcome out = computePrism(input);
    // Indices 0 to 2 are the areas, 3 the volume and 4 the mass or height; a pyramid writes only
    // the last two.
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A pyramid's area boxes are hidden and keep what they hold.
        if (m_prism || i >= 3)
            m_results[i]->setText(out[i]);
    }
}

// setText resets isModified, so a refused kept text such as one set by readSettings reads as empty
// until the user types into the box.
QString PrismWindow::givenValue() const
{
    // Undoing the user's edits back to the kept text refuses it again.
    return m_valueRefused && !m_ui->givenValue->isModified() ? QString() : m_ui->givenValue->text();
}

// The records are read in their order; the first that cannot be read ends
// the reading, keeping what was set before it.
void PrismWindow::readSettings()
{
    // A number kept under the other separator shows in the locale of the day.
    const std::optional<KeptValue> value = SettingsFile::readKeptValue(SettingsPos::PrismHeight);
    // Each early return leaves the defaults that load has already set.
    if (!value)
        return;
    m_valueRefused = value->refused;
    // This setText recomputes through textChanged and leaves the box unmodified, so givenValue
    // honours m_valueRefused.
    m_ui->givenValue->setText(value->text);
    const std::optional<qint16> keep = SettingsFile::readTaggedInt16(SettingsPos::PrismKeep);
    if (!keep)
        return;
    m_ui->keepValues->setChecked(*keep != 0);
    const std::optional<KeptValue> material = SettingsFile::readKeptValue(SettingsPos::PrismMaterial);
    if (!material)
        return;
    // A material that is thrown away below never shows a message on opening.
    m_materialRefused = material->refused;
    showListText(m_ui->materialList, material->text);
    // Reached only when all three records were read; writeSettings then writes an empty hidden
    // record.
    m_readThrough = true;
    m_ui->keptHiddenText->clear();
    // With keeping off, the kept values are read but discarded: steel again, an empty value and
    // both refusals cleared.
    if (!m_ui->keepValues->isChecked()) {
        m_materialRefused = false;
        fillSilently(m_ui->materialList, [this] { m_ui->materialList->setCurrentIndex(int(materialNames().indexOf(kSteel))); });
        m_valueRefused = false;
        m_ui->givenValue->clear();
    } else if (SettingsFile::readTaggedInt16(SettingsPos::PrismMode) == qint16(1)) {
        // The kept value is a mass: it is read as one again.
        fillSilently(m_ui->heightFromMassOption, [this] { m_ui->heightFromMassOption->setChecked(true); });
        // chooseOption(true) recomputes with the value read as a mass.
        chooseOption(true);
    }
    // Runs for whichever material now stands, in every branch, and recomputes.
    takeDensity();
}

void PrismWindow::writeSettings()
{
    const QString value = m_ui->givenValue->text();
    // The refused flag is true only while givenValue hides a non-empty text, i.e. a kept refused
    // value the user has not edited; an empty box writes false.
    SettingsFile::writeKeptValue(SettingsPos::PrismHeight, { value, givenValue() != value });
    SettingsFile::writeTaggedInt16(SettingsPos::PrismKeep, m_ui->keepValues->isChecked() ? 1 : 0);
    SettingsFile::writeTaggedInt16(SettingsPos::PrismMode, m_ui->heightFromMassOption->isChecked() ? 1 : 0);
    // currentText is the edit text of the editable list, so a typed density is kept as typed.
    SettingsFile::writeKeptValue(SettingsPos::PrismMaterial, { m_ui->materialList->currentText(), m_materialRefused });
    // The record holds "Текст2" after an opening that stopped before the
    // material record, nothing after one that read it.
    SettingsFile::writeRawText(SettingsPos::PrismHidden, m_readThrough ? QString() : u"Текст2"_s);
}

void PrismWindow::closeEvent(QCloseEvent* event)
{
    // Settings are written before the base close handling runs.
    writeSettings();
    QWidget::closeEvent(event);
}
