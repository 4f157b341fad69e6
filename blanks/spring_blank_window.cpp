/*
 * Window for a coil spring blank: it reads the kind and the typed sizes into a SpringInput, hands
 * it to computeSpringBlank and puts the three result texts into read-only boxes, and it prints a
 * picture of itself. The constructor draws both sketches, installs the key filters and connects
 * the controls before load checks the compression option. The results live only in their boxes:
 * typing into any input or choosing the other kind empties them, and only compute fills them.
 * printImage changes palettes and visibility for the moment of the snapshot and puts back what it
 * found.
 */
#include "blanks/spring_blank_window.h"
#include "ui_spring_blank_window.h"

#include "common/key_sets.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/options_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/sketch_print_ui.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The colour given to each whitened widget's background role while the print picture is taken.
constexpr QRgb kPrintBackground = qRgb(255, 255, 255);

} // namespace

SpringBlankWindow::SpringBlankWindow(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SpringBlankWindow>())
{
    setUpForm(*m_ui, this, u":/blanks/spring_icon.svg"_s, false);
    // Both sketches are drawn at their labels' sizes; chooseKind decides which one is visible.
    m_ui->compressionSketch->setPixmap(picture(u":/blanks/spring_compression.svg"_s, m_ui->compressionSketch->size()));
    m_ui->tensionSketch->setPixmap(picture(u":/blanks/spring_tension.svg"_s, m_ui->tensionSketch->size()));
    // The four inputs accept only the characters of kNumberKeys.
    for (QLineEdit* input : { m_ui->outerDiameter, m_ui->wireDiameter, m_ui->springLength, m_ui->pitch })
        installKeyFilter(input, kNumberKeys);
    // An empty allowed set makes the key filter swallow every key that types a character, so the
    // results cannot be typed into; navigation keys, Delete and Backspace still pass.
    for (QLineEdit* result : { m_ui->wireLength, m_ui->wireMass, m_ui->mandrelDiameter })
        installKeyFilter(result, QString());
    connectControls();
    // load runs after connectControls, so the option it checks already has its handler connected.
    load();
}

SpringBlankWindow::~SpringBlankWindow() = default;

void SpringBlankWindow::connectControls()
{
    onChosen(m_ui->compressionSpring, this, [this] { chooseKind(true); });
    onChosen(m_ui->tensionSpring, this, [this] { chooseKind(false); });
    connect(m_ui->computeButton, &QPushButton::clicked, this, &SpringBlankWindow::compute);
    connect(m_ui->printButton, &QPushButton::clicked, this, &SpringBlankWindow::print);
    // The results belong to the inputs they were computed from.
    for (QLineEdit* input : { m_ui->outerDiameter, m_ui->wireDiameter, m_ui->springLength, m_ui->pitch }) {
        connect(input, &QLineEdit::textChanged, this, [this] {
            // Emptying the boxes, not recomputing, keeps a result from being shown beside inputs
            // it was not computed from.
            emptyResultBoxes({ m_ui->wireLength, m_ui->wireMass, m_ui->mandrelDiameter });
        });
    }
    // A double-click on a result hands its text to sendResultToX.
    for (QLineEdit* result : { m_ui->wireLength, m_ui->wireMass, m_ui->mandrelDiameter })
        sendToXOnDoubleClick(result, this);
}

void SpringBlankWindow::load()
{
    m_ui->compressionSpring->setChecked(true);
}

// The pitch caption and field show only for a compression spring, the only kind for which
// computeSpringBlank reads the pitch; the results are emptied because they were computed for the
// other kind.
void SpringBlankWindow::chooseKind(bool compression)
{
    m_ui->compressionSketch->setVisible(compression);
    m_ui->tensionSketch->setVisible(!compression);
    m_ui->pitchCaption->setVisible(compression);
    m_ui->pitch->setVisible(compression);
    emptyResultBoxes({ m_ui->wireLength, m_ui->wireMass, m_ui->mandrelDiameter });
}

void SpringBlankWindow::compute()
{
    writingResults(this);
    SpringInput input;
    // Any state other than compression checked counts as a tension spring.
    input.kind = m_ui->compressionSpring->isChecked() ? SpringKind::Compression : SpringKind::Tension;
    input.outer = m_ui->outerDiameter->text();
    input.wire = m_ui->wireDiameter->text();
    input.length = m_ui->springLength->text();
    // The pitch is passed for a tension spring too; computeSpringBlank ignores it there.
    input.pitch = m_ui->pitch->text();

    const SpringOutcome outcome = computeSpringBlank(input);
    // Texts are written before the failure is checked: a failed outcome carries empty texts, so
    // the boxes end up empty whenever a message is shown.
    m_ui->wireLength->setText(outcome.length);
    m_ui->wireMass->setText(outcome.mass);
    m_ui->mandrelDiameter->setText(outcome.mandrel);
    switch (outcome.failure) {
    case SpringFailure::None:
        break;
    case SpringFailure::Diameters:
        showMessage(this, u"Уточните диаметры проволоки и пружины!"_s);
        // Focus goes to the wire field, since this failure means D is not greater than 3 d.
        m_ui->wireDiameter->setFocus();
        break;
    case SpringFailure::BadInput:
        showInputError(this);
        break;
    }
}

QImage SpringBlankWindow::printImage()
{
    QRadioButton* chosen = m_ui->compressionSpring->isChecked() ? m_ui->compressionSpring : m_ui->tensionSpring;
    // The option not chosen is hidden in the print, so the page shows only the chosen kind.
    QRadioButton* other = chosen == m_ui->compressionSpring ? m_ui->tensionSpring : m_ui->compressionSpring;
    const QList<QWidget*> hidden
        = { m_ui->computeButton, m_ui->exitButton, m_ui->printButton, m_ui->resultHeading, other };
    const QList<QWidget*> whitened = { this, chosen, m_ui->pitchCaption, m_ui->outerDiameterCaption,
        m_ui->wireDiameterCaption, m_ui->lengthCaption, m_ui->wireLengthCaption, m_ui->massCaption };
    // Palettes are saved in the order of whitened and restored by the same index.
    QList<QPalette> palettes;
    for (QWidget* widget : whitened) {
        palettes << widget->palette();
        QPalette white = widget->palette();
        white.setColor(widget->backgroundRole(), QColor(kPrintBackground));
        widget->setPalette(white);
    }
    QList<bool> wasShown;
    for (QWidget* widget : hidden) {
        // isVisibleTo records each widget's own state, so a widget that was already hidden stays
        // hidden after the snapshot.
        wasShown << widget->isVisibleTo(this);
        widget->hide();
    }

    const QImage image = windowPartPicture(this, rect());

    for (qsizetype i = 0; i < hidden.size(); ++i)
        hidden[i]->setVisible(wasShown[i]);
    for (qsizetype i = 0; i < whitened.size(); ++i)
        whitened[i]->setPalette(palettes[i]);
    return image;
}

void SpringBlankWindow::print()
{
    QList<QLineEdit*> needed = { m_ui->springLength, m_ui->wireDiameter, m_ui->outerDiameter };
    // The pitch is required only for a compression spring; only emptiness is checked here, not
    // whether the text is a valid number.
    if (m_ui->compressionSpring->isChecked())
        needed.prepend(m_ui->pitch);
    for (QLineEdit* input : needed) {
        if (input->text().isEmpty()) {
            showMessage(this, u"Введите исходные данные"_s);
            return;
        }
    }
    const PrintReport report = printPicture(this, [this] { return printImage(); });
    if (report.outcome == PrintOutcome::Printed)
        return;
    if (report.outcome == PrintOutcome::Cancelled)
        showMessage(this, u"Печать отменена."_s);
    else if (report.file.isEmpty() && report.outcome != PrintOutcome::SavedToFile)
        showMessage(this, u"Не удалось напечатать: принтер недоступен."_s);
    else // Not on paper: the user learns which file the page went to, or failed to.
        showPrintOutcome(this, report);
}
