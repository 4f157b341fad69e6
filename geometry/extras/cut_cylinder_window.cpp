/*
 * Drives the window for a cylinder or pipe cut by an oblique plane. The constructor sets up
 * pictures, key filters and the topmost switch, connectControls wires the inputs, and load puts
 * the defaults in. compute gathers the typed texts and list entries into a CutCylinderInput, hands
 * them to computeCutCylinder, and writes the five result texts. It writes their unit captions only
 * when nothing failed, then shows at most one message. Any edit of a size or the angle empties the
 * results through clearResults, so old results do not stay beside changed inputs. The topmost
 * switch keeps its on/off state in m_onTop, and eventFilter and mouseMoveEvent colour it.
 */
#include "geometry/extras/cut_cylinder_window.h"
#include "ui_cut_cylinder_window.h"

#include "common/key_sets.h"
#include "common/ui/clickable_label_ui.h"
#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/key_filter_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/input_helpers.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "geometry/extras/cut_cylinder.h"
#include "geometry/frame/solver_frame_ui.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// The switch's background after load and whenever the pointer moves over the window itself rather
// than over the switch.
const QRgb kSwitchRest = qRgb(255, 192, 192);
// The switch's background from a mouse press on it until the release or the next move without the
// left button.
const QRgb kSwitchPressed = qRgb(255, 0, 0);

} // namespace

CutCylinderWindow::CutCylinderWindow()
    : m_ui(std::make_unique<Ui::CutCylinderWindow>())
{
    setUpForm(*m_ui, this, u":/geometry_extras/cut_cylinder_icon.svg"_s);
    drawSketch(m_ui->cylinderSketch, u":/geometry_extras/cut_cylinder.svg"_s);
    drawSketch(m_ui->pipeSketch, u":/geometry_extras/cut_pipe.svg"_s);
    // Looked up by the exact name: no completion while typing.
    m_ui->materialList->setCompleter(nullptr);
    m_ui->decimalsList->setCompleter(nullptr);
    fillSilently(m_ui->materialList, [this] { m_ui->materialList->addItems(materialNames()); });
    // The material list and its line edit take number keys as the size boxes do, because a density
    // may be typed in place of a material name.
    for (QWidget* field : { static_cast<QWidget*>(m_ui->outerDiameter), static_cast<QWidget*>(m_ui->boreDiameter),
             static_cast<QWidget*>(m_ui->length), static_cast<QWidget*>(m_ui->materialList),
             static_cast<QWidget*>(m_ui->materialList->lineEdit()) })
        installKeyFilter(field, kNumberKeys);
    // The angle may be negative (the accepted range is -90° < A < 90°), so its box also lets a
    // sign through.
    installKeyFilter(m_ui->cutAngle, kSignedNumberKeys);
    for (QLineEdit* result : { m_ui->shortSideResult, m_ui->fullAreaResult, m_ui->cutAreaResult, m_ui->volumeResult, m_ui->massResult })
        installKeyFilter(result, QString());
    // Lets eventFilter recolour the switch on press, move and release before the switch handles
    // them.
    m_ui->topmostSwitch->installEventFilter(this);
    // A click, or Space and Enter on the switch with the focus.
    connect(m_ui->topmostSwitch, &ClickableLabel::clicked, this, &CutCylinderWindow::toggleOnTop);
    // Without mouse tracking, Qt reports moves only while a button is held; the hover colours in
    // eventFilter and mouseMoveEvent need moves without one.
    m_ui->topmostSwitch->setMouseTracking(true);
    setMouseTracking(true);
    connectControls();
    // load runs after connectControls, so checking the cylinder option in load reaches choosePipe
    // through the connection.
    load();
}

CutCylinderWindow::~CutCylinderWindow() = default;

void CutCylinderWindow::connectControls()
{
    connect(m_ui->computeButton, &QPushButton::clicked, this, &CutCylinderWindow::compute);
    // A material typed to one of the list's names computes as a pick does;
    // any other text (a density) waits for "Считать", and the results no
    // longer match it.
    onChoice(m_ui->materialList, this, [this] { compute(); }, [this] { clearResults(); });
    // A unit pick recomputes at once, since it changes only how the same sizes are shown.
    onChoice(m_ui->unitList, this, [this] { compute(); });
    // Typed decimals wait for "Считать", and the results no longer match
    // them; leaving the box runs nothing.
    onPick(m_ui->decimalsList, this, [this] { compute(); }, [this] { clearResults(); });
    // Typed sizes and the angle only empty the results; computing waits for the button.
    for (QLineEdit* input : { m_ui->outerDiameter, m_ui->boreDiameter, m_ui->length, m_ui->cutAngle })
        connect(input, &QLineEdit::textChanged, this, &CutCylinderWindow::clearResults);
    // Both options lead to choosePipe, with the pipe option's checked state as the shape.
    onChoice({ m_ui->cylinderOption, m_ui->pipeOption }, this, [this] { choosePipe(m_ui->pipeOption->isChecked()); });
    for (QLineEdit* result : { m_ui->shortSideResult, m_ui->fullAreaResult, m_ui->cutAreaResult, m_ui->volumeResult, m_ui->massResult })
        sendToXOnDoubleClick(result, this);
}

void CutCylinderWindow::load()
{
    m_ui->cylinderOption->setChecked(true); // runs choosePipe
    // m_onTop false matches pinState checked: the state box shows checked while the window is an
    // ordinary one.
    m_onTop = false;
    m_ui->pinState->setChecked(true);
    m_ui->topmostSwitch->setText(u"Поверх окон /вкл"_s);
    m_ui->topmostSwitch->setToolTip(u"Поверх всех окон /включить"_s);
    showSwitchColour(kSwitchRest);
    // Each unit caption is blanked to a space until a fully successful compute writes the units.
    for (QLabel* unit : { m_ui->fullAreaUnit, m_ui->volumeUnit, m_ui->massUnit, m_ui->shortSideUnit, m_ui->cutAreaUnit })
        unit->setText(u" "_s);
    fillSilently(m_ui->materialList, [this] {
        // If the name is not in the list, indexOf gives -1 and the list is left with no current
        // entry.
        m_ui->materialList->setCurrentIndex(int(materialNames().indexOf(u"Сталь конструкционная"_s)));
    });
    fillSilently(m_ui->unitList, [this] { m_ui->unitList->setCurrentIndex(0); });
    // The fourth entry of the decimals list is the default.
    fillSilently(m_ui->decimalsList, [this] { m_ui->decimalsList->setCurrentIndex(3); });
}

void CutCylinderWindow::choosePipe(bool pipe)
{
    // The bore box, its caption and the pipe sketch show only for a pipe, and the cylinder sketch
    // only for a cylinder.
    m_ui->boreDiameter->setVisible(pipe);
    m_ui->boreCaption->setVisible(pipe);
    m_ui->pipeSketch->setVisible(pipe);
    m_ui->cylinderSketch->setVisible(!pipe);
    // Results computed for the other shape no longer apply.
    clearResults();
    // The focus moves only when switching to a pipe.
    if (pipe)
        m_ui->outerDiameter->setFocus();
}

void CutCylinderWindow::clearResults()
{
    emptyResultBoxes(
        { m_ui->massResult, m_ui->volumeResult, m_ui->fullAreaResult, m_ui->cutAreaResult, m_ui->shortSideResult });
}

void CutCylinderWindow::compute()
{
    writingResults(this);
    CutCylinderInput input;
    input.pipe = m_ui->pipeOption->isChecked();
    input.diameter = m_ui->outerDiameter->text();
    input.bore = m_ui->boreDiameter->text();
    input.length = m_ui->length->text();
    input.angle = m_ui->cutAngle->text();
    // A typed density or a typed decimals count reaches computeCutCylinder as text, and a list
    // entry is passed as its name.
    input.material = entryOrTypedText(m_ui->materialList);
    input.unit = entryOrTypedText(m_ui->unitList);
    input.decimals = entryOrTypedText(m_ui->decimalsList);
    const CutCylinderOutcome out = computeCutCylinder(input);
    // With nothing given, no box, caption or message is touched.
    if (out.failure == CutCylinderFailure::NothingGiven)
        return;

    // The result texts are written on every outcome past this point, including failures, as the
    // outcome carries them. The units are written only on success, so after a failure the captions
    // of the last success stay.
    m_ui->massResult->setText(out.mass);
    m_ui->volumeResult->setText(out.volume);
    m_ui->fullAreaResult->setText(out.fullArea);
    m_ui->cutAreaResult->setText(out.cutArea);
    m_ui->shortSideResult->setText(out.shortSide);
    if (out.failure == CutCylinderFailure::None) {
        m_ui->massUnit->setText(out.massUnit);
        m_ui->volumeUnit->setText(out.volumeUnit);
        m_ui->fullAreaUnit->setText(out.areaUnit);
        m_ui->cutAreaUnit->setText(out.areaUnit);
        m_ui->shortSideUnit->setText(out.lengthUnit);
    }

    // A bad material is reported here, before the switch, whatever the failure is.
    if (out.badMaterial)
        showInputError(this);
    switch (out.failure) {
    case CutCylinderFailure::None:
    case CutCylinderFailure::NothingGiven:
        break;
    case CutCylinderFailure::BadInput:
        // One input-error message where the material already gave it.
        if (!out.badMaterial)
            showInputError(this);
        break;
    case CutCylinderFailure::BoreTooLarge:
        showMessage(this, u"Внутренний диаметр должен быть меньше наружного"_s);
        break;
    case CutCylinderFailure::AngleOutOfRange:
        // Only this case hands a box along with its message: the angle box.
        refuseWithFocus(this, u"Уточните параметры!\n\rУгол  должен быть в интервале -90° < A < 90°  ! "_s, m_ui->cutAngle);
        break;
    case CutCylinderFailure::NegativeShortSide:
        showMessage(this, u"Уточните параметры!\n\rРазмер ''h'' получается отрицательным! "_s);
        break;
    }
}

void CutCylinderWindow::toggleOnTop()
{
    m_onTop = !m_onTop;
    setTopmost(this, m_onTop);
    // The state box shows 1 while the window is an ordinary one.
    m_ui->pinState->setChecked(!m_onTop);
    m_ui->topmostSwitch->setText(m_onTop ? u"Поверх окон /откл."_s : u"Поверх окон /вкл."_s);
    m_ui->topmostSwitch->setToolTip(
        m_onTop ? u"Поверх всех окон /отключить"_s : u"Поверх всех окон /включить"_s);
}

void CutCylinderWindow::showSwitchColour(QRgb colour)
{
    setBackgroundColour(m_ui->topmostSwitch, colour);
}

bool CutCylinderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->topmostSwitch) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Pressing turns the switch red.
            showSwitchColour(kSwitchPressed);
            break;
        case QEvent::MouseMove:
            // A move with the left button up gives the palette's Base colour as the hover look.
            // While the left button is held, the pressed colour stays.
            if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
                showSwitchColour(QApplication::palette().color(QPalette::Base).rgb());
            break;
        case QEvent::MouseButtonRelease:
            // A left-button release outside the switch keeps the pressed colour until the next
            // move without a button.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                && m_ui->topmostSwitch->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                // The switch's click (clicked) follows.
                showSwitchColour(QApplication::palette().color(QPalette::Base).rgb());
            }
            break;
        default:
            break;
        }
    }
    // The base filter's result is returned, so the switch still gets these events and can emit
    // clicked.
    return QWidget::eventFilter(watched, event);
}

void CutCylinderWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer is over the window and not over the switch, so the switch drops its hover look.
    showSwitchColour(kSwitchRest);
    QWidget::mouseMoveEvent(event);
}
