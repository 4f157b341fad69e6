/*
 * Builds the line calculator window from its form, wires its seven picture keys, the expression
 * field, the history list and the notification-area icon, then sets its starting state in load.
 * Evaluate is the main path: the typed text is checked for a dangling operator, filed at the top
 * of the history, prepared, handed to ExpressionEvaluator, and the value is shown, rounded when
 * the decimals box asks for it. The width is read from the settings file in twips in load and
 * written back in closeEvent, while the height stays fixed. Hiding to the tray holds a
 * QEventLoopLocker, which is released whenever the window is shown again or closed.
 */
#include "linecalc/line_calculator_window.h"
#include "ui_line_calculator_window.h"

#include "common/ui/controls_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/list_chain_ui.h"
#include "common/ui/lists_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "common/ui/pictures_ui.h"
#include "common/ui/result_beginning_ui.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/twips_ui.h"
#include "common/ui/window_frame_ui.h"
#include "common/ui/window_registry_ui.h"
#include "linecalc/picture_key_ui.h"
#include "linecalc/expression_evaluator.h"
#include "linecalc/tray_icon_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Tooltip that hideToTray gives the notification-area icon.
const QString kTrayToolTip = u"Строчный калькулятор"_s;
const QString kUnfinished = u"необходимо закончить вводимое выражение!"_s;
// Shown when ExpressionEvaluator reports a failure; kWindowFailure below is shown instead when the
// decimals box can't be read.
const QString kEvaluatorFailure = u"Уточните вводимое выражение!!!!!"_s;
const QString kWindowFailure = u"Уточните вводимое выражение!"_s;

} // namespace

// The order matters: the keys are set up before anything uses them, m_tray must exist before
// connectControls assigns its callbacks, and load comes last, after the size limits are in place.
LineCalculatorWindow::LineCalculatorWindow()
    : m_ui(std::make_unique<Ui::LineCalculatorWindow>())
{
    setUpForm(*m_ui, this, QString());
    setWindowPicture(this, u":/linecalc/window_icon.svg"_s);
    // A thin title bar with a close box only; where no notification area
    // exists hiding minimises, so the window needs its minimise box then.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!TrayIcon::isAvailable())
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setUpKeys();
    m_tray = new TrayIcon(this);
    // The limits hold the outer size, like the width the window keeps.
    const QSize least = insideSizeTw(this, kMinWidth, kHeight);
    setMinimumWidth(least.width());
    setFixedHeight(least.height());
    connectControls();
    load();
}

LineCalculatorWindow::~LineCalculatorWindow() = default;

// Each row ties a form key to a picture name and a member function. The lambda captures the member
// pointer by value and calls it on this when the key is clicked. Every key is kept in m_keys for
// resetKeyPictures. The topmost key's picture is replaced at once by showTopmostKey in load.
void LineCalculatorWindow::setUpKeys()
{
    struct KeyRow {
        PictureKey* key;
        const char* picture;
        void (LineCalculatorWindow::*action)();
    };
    const KeyRow keys[] = {
        {m_ui->mainCalculatorKey, "key_main", &LineCalculatorWindow::showMainCalculator},
        {m_ui->topmostKey, "key_on_top", &LineCalculatorWindow::toggleTopmost},
        {m_ui->copyKey, "key_copy", &LineCalculatorWindow::copyResult},
        {m_ui->pasteKey, "key_paste", &LineCalculatorWindow::pasteIntoExpression},
        {m_ui->clearHistoryKey, "key_clear", &LineCalculatorWindow::clearHistory},
        {m_ui->hideKey, "key_hide", &LineCalculatorWindow::hideToTray},
        {m_ui->exitKey, "key_exit", &LineCalculatorWindow::exitWindow},
    };
    for (const KeyRow& row : keys) {
        row.key->setAction([this, action = row.action] { (this->*action)(); });
        // key_copy, for example, becomes the resource :/linecalc/key_copy.svg.
        row.key->setPicture(u":/linecalc/%1.svg"_s.arg(QLatin1StringView(row.picture)));
        m_keys << row.key;
    }
}

void LineCalculatorWindow::connectControls()
{
    connect(m_ui->expression, &QLineEdit::returnPressed, this, &LineCalculatorWindow::evaluate);
    m_ui->expression->installEventFilter(this);
    sendToXOnDoubleClick(m_ui->result, this);
    // The pointer passing over the result or the history hands the
    // keyboard back to the expression field, so typing goes on there.
    for (QWidget* passedOver : {static_cast<QWidget*>(m_ui->result), m_ui->history->viewport()}) {
        passedOver->setMouseTracking(true);
        passedOver->installEventFilter(this);
    }
    keepChosenEntryShown(m_ui->history);
    // A double-clicked history entry goes back into the field for editing and replaces whatever
    // was typed there.
    connect(m_ui->history, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_ui->expression->setText(item->text());
        m_ui->expression->setFocus();
    });
    // Typed decimals keep the keyboard until the user leaves the box.
    onPick(m_ui->decimals, this, [this] { m_ui->expression->setFocus(); });
    // Only left presses (code 1) have any effect; see onTrayIcon.
    m_tray->onMouseAction = [this](int code) { onTrayIcon(code); };
    // The notification area went away while the window hid behind its
    // icon: the window comes back, so that it is never lost.
    m_tray->onAreaGone = [this] { bringBack(this); };
}

// Every start is the same apart from the width: the window is on top, the fields are empty, the
// result is 0 and the decimals box is empty, so results are not rounded until a number is typed
// there.
void LineCalculatorWindow::load()
{
    m_historyCount = 0;
    m_onTop = true;
    m_ui->topmostState->setChecked(true);
    setTopmost(this, true);
    showTopmostKey();

    // The stored width in twips, kept from falling below kMinLoadWidth through openingWidthTw, is
    // rounded to whole twips before the resize.
    const double width = openingWidthTw(this, SettingsFile::readDouble(SettingsPos::LineCalcWidth), kMinLoadWidth);
    resizeTw(this, int(std::lround(width)), kHeight);

    m_ui->expression->clear();
    m_ui->result->setText(u"0"_s);
    m_ui->decimals->setCurrentIndex(0);
    m_ui->decimals->setEditText(QString());
    m_ui->history->clear();
    relayout();
}

// Widths and positions follow the outer width in twips. With a width of 3500 the expression gets
// tw(3175) and the result tw(2455), the hide key stands at tw(2520) and the exit key at tw(2920).
// The history takes the expression's width.
void LineCalculatorWindow::relayout()
{
    // The outer width, as the window keeps it.
    const int width = int(toTwips(outerSize(this).width()));
    m_ui->expression->resize(tw(width - 325), m_ui->expression->height());
    m_ui->result->resize(tw(width - 1045), m_ui->result->height());
    // 1200 twips high, as long as the window's frame leaves room for it:
    // under a thick title bar the list ends a pixel above the bottom edge.
    const int roomBelow = height() - m_ui->history->y() - 1;
    m_ui->history->resize(m_ui->expression->width(), std::min(tw(kHeight - 1800), roomBelow));
    m_ui->hideKey->move(tw(width - 980), m_ui->hideKey->y());
    m_ui->exitKey->move(tw(width - 580), m_ui->exitKey->y());
}

void LineCalculatorWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// After the usual painting, a white strip 2 pixels high and tw(5040) wide is drawn along the top
// edge.
void LineCalculatorWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, tw(5040), 2), Qt::white);
}

// A pointer move that reaches the window itself, rather than a key, returns every key to its
// resting look.
void LineCalculatorWindow::mouseMoveEvent(QMouseEvent* event)
{
    resetKeyPictures();
    QWidget::mouseMoveEvent(event);
}

// Two jobs. An = typed in the expression field evaluates like Enter and is swallowed, so the =
// never enters the text. A pointer move over the result or the history viewport gives the field
// the focus when it lacks it. Every other event goes on to the base filter.
bool LineCalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->expression && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->text() == u"="_s) {
        evaluate();
        return true;
    }
    if (event->type() == QEvent::MouseMove && (watched == m_ui->result || watched == m_ui->history->viewport())
        && !m_ui->expression->hasFocus())
        m_ui->expression->setFocus();
    return QWidget::eventFilter(watched, event);
}

// A text ending in -, +, /, * or ( is refused with kUnfinished before anything changes: for 2+
// nothing is filed or evaluated. An empty field is still evaluated but adds no history entry.
void LineCalculatorWindow::evaluate()
{
    const QString typed = m_ui->expression->text();
    if (!typed.isEmpty() && u"-+/*("_s.contains(typed.back())) {
        showMessage(this, kUnfinished);
        return;
    }
    writingResults(this);
    if (!typed.isEmpty()) {
        // Inserted at row 0, so the newest entry heads the list; m_historyCount counts only these
        // insertions.
        m_ui->history->insertItem(0, typed);
        ++m_historyCount;
    }
    m_ui->expression->setText(typed.toUpper());
    const QChar separator = decimalSeparator();
    // The same separator goes into preparation, into the evaluator and into the decimals parsing
    // below, so all of them read numbers alike.
    const QString prepared = prepareExpression(typed, separator);
    m_ui->preparedExpression->setText(prepared);

    ExpressionEvaluator evaluator(separator);
    evaluator.setExpression(prepared);
    const EvaluationResult result = evaluator.evaluate();
    if (!result.ok()) {
        // No result for a failed evaluation; the expression stays in the
        // field to be corrected.
        m_ui->result->clear();
        showMessage(this, kEvaluatorFailure);
        m_ui->expression->setFocus();
        return;
    }
    m_ui->result->setText(formatNumber(result.value));

    // Rounding applies only when the decimals box holds a whole number from 0 to 6: 2 shows the
    // result with two decimals, while 7 or a fraction leaves it as formatNumber wrote it.
    // Unreadable text shows kWindowFailure and returns before the expression is cleared, so the
    // expression stays typed.
    const QString decimalsText = entryOrTypedText(m_ui->decimals);
    if (!decimalsText.isEmpty()) {
        const std::optional<double> decimals = parseNumber(decimalsText, separator);
        if (!decimals) {
            showMessage(this, kWindowFailure);
            return;
        }
        if (*decimals >= 0 && *decimals <= 6 && *decimals == std::floor(*decimals)) {
            // The result is read back from its own text, so the rounding starts from the value as
            // shown.
            if (const std::optional<double> shown = parseNumber(m_ui->result->text(), separator))
                m_ui->result->setText(formatDecimals(*shown, int(*decimals), separator));
        }
    }
    m_ui->expression->clear();
    m_ui->expression->setFocus();
}

// Only keys not already in the Normal look are redrawn, so a pointer move costs nothing while all
// keys rest.
void LineCalculatorWindow::resetKeyPictures()
{
    for (PictureKey* key : m_keys) {
        if (key->look() != PictureKey::Look::Normal)
            key->setLook(PictureKey::Look::Normal);
    }
}

void LineCalculatorWindow::showTopmostKey()
{
    m_ui->topmostKey->setPicture(m_onTop ? u":/linecalc/key_on_top.svg"_s
                                   : u":/linecalc/key_not_on_top.svg"_s);
    m_ui->topmostKey->setToolTip(m_onTop ? u" Поверх всех окон / отключить "_s
                                   : u" Поверх всех окон / включить "_s);
}

// Opens the window named Форма1, then closes this one, which goes through closeEvent and saves the
// width.
void LineCalculatorWindow::showMainCalculator()
{
    openWindow(u"Форма1"_s);
    close();
}

// The flag, the form's state box, the window's topmost setting and the key picture change
// together.
void LineCalculatorWindow::toggleTopmost()
{
    m_onTop = !m_onTop;
    // The form's state box shows the same.
    m_ui->topmostState->setChecked(m_onTop);
    setTopmost(this, m_onTop);
    showTopmostKey();
}

// Clears the clipboard first, then puts in the result text exactly as shown, with any rounding
// included.
void LineCalculatorWindow::copyResult()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_ui->result->text());
}

// The clipboard text is appended at the end of the field, wherever the cursor is.
void LineCalculatorWindow::pasteIntoExpression()
{
    m_ui->expression->setText(m_ui->expression->text() + QGuiApplication::clipboard()->text());
}

// Empties the list, the field and the count together, so historyCount stays 0 until the next
// expression is filed.
void LineCalculatorWindow::clearHistory()
{
    m_ui->history->clear();
    m_ui->expression->clear();
    m_ui->expression->setFocus();
    m_historyCount = 0;
}

// Without a notification area the window is only minimised, with no icon and no event-loop lock.
// Otherwise the icon is set up and shown before the hide, and the locker keeps the application
// running with no visible window.
void LineCalculatorWindow::hideToTray()
{
    if (!TrayIcon::isAvailable()) {
        showMinimized();
        return;
    }
    m_tray->setWindow(this);
    m_tray->setIcon(windowIcon());
    m_tray->setToolTipText(kTrayToolTip);
    m_tray->show();
    m_keepRunning = std::make_unique<QEventLoopLocker>();
    // Shown again, the window stands where the user left it: its place is
    // given to the window manager, which would otherwise place it anew.
    if (QWindow* native = windowHandle())
        native->setFramePosition(frameGeometry().topLeft());
    hide();
}

// Only code 1, a left press, brings the window back and takes the icon away; every other code is
// ignored.
void LineCalculatorWindow::onTrayIcon(int code)
{
    if (code != 1)
        return;
    bringBack(this);
    m_tray->remove();
}

// The icon and the event-loop lock go away on every show, so showing the window again after hiding
// it to the tray always ends in the same state, whatever showed it.
void LineCalculatorWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by any way (the icon, the main window's key): the icon goes.
    if (m_tray->isShown())
        m_tray->remove();
    m_keepRunning.reset();
}

void LineCalculatorWindow::exitWindow()
{
    m_tray->remove();
    close();
}

// Every close, including one through exitWindow or showMainCalculator, stores the outer width in
// twips for the next load, takes the icon away and lets the application quit again.
void LineCalculatorWindow::closeEvent(QCloseEvent* event)
{
    SettingsFile::writeDouble(SettingsPos::LineCalcWidth, toTwips(outerSize(this).width()));
    m_tray->remove();
    m_keepRunning.reset();
    event->accept();
}
