/*
 * Shows the line calculator window, with an expression field, a result field, a decimals box, a
 * history list and a row of picture keys. Enter or "=" in the field runs Равно: it checks the
 * line's last character, adds the line to the history, prepares it with prepareExpression and
 * evaluates it with Tesk. It then shows the value, rounded by formatDecimals when the decimals box
 * holds a whole number from 0 to 6. The hide key turns the window into a tray icon and holds a
 * QEventLoopLocker; showing or closing the window removes the icon and releases the locker. The
 * constructor's order matters: controls are created, placed and connected before load sets their
 * state and lays them out for the width closeEvent stored.
 */
#include "linecalc/forma46_window.h"

#include "common/controls_ui.h"
#include "common/form_ui.h"
#include "common/messages_ui.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "common/topmost_ui.h"
#include "common/window_registry_ui.h"
#include "linecalc/tesk.h"
#include "linecalc/tray_icon_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoopLocker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace linecalc_detail {

// A picture key: resting picture, a raised frame under the pointer, a
// sunken one while pressed. The click fires on release over the key; the
// pressed look stays until the pointer moves.
class PictureKey : public QLabel {
public:
    // Normal shows the picture alone. Hover adds a raised frame, white at top and left and grey at
    // bottom and right. Pressed swaps those colours and shifts the picture one pixel right and
    // down.
    enum class Look { Normal, Hover, Pressed };

    // Mouse tracking delivers moves with no button held, so the raised frame appears as soon as
    // the pointer moves over the key.
    PictureKey(QWidget* parent, const QString& name, std::function<void()> click)
        : QLabel(parent), m_click(std::move(click))
    {
        setObjectName(name);
        setMouseTracking(true);
    }

    void setPicture(const QString& resource)
    {
        // The picture is loaded at 20 by 20 pixels and redrawn at once with the current look, so a
        // new picture shows without waiting for the pointer.
        m_picture = ::picture(resource, QSize(20, 20));
        setLook(m_look);
    }

    Look look() const { return m_look; }

    void setLook(Look look)
    {
        m_look = look;
        // The face takes the label's size, or 24 by 24 before the label has one; the picture is
        // centred in it.
        QPixmap face(size().isEmpty() ? QSize(24, 24) : size());
        face.fill(Qt::transparent);
        QPainter painter(&face);
        const int shift = look == Look::Pressed ? 1 : 0;
        painter.drawPixmap((face.width() - m_picture.width()) / 2 + shift,
                           (face.height() - m_picture.height()) / 2 + shift, m_picture);
        if (look != Look::Normal) {
            const QColor light(Qt::white);
            const QColor dark(0x80, 0x80, 0x80);
            // Pulled in one pixel at right and bottom, so the frame's right and lower lines fall
            // inside the pixmap.
            const QRect r = face.rect().adjusted(0, 0, -1, -1);
            painter.setPen(look == Look::Hover ? light : dark);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(look == Look::Hover ? dark : light);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
        painter.end();
        setPixmap(face);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button presses the key; other buttons change nothing.
        if (event->button() != Qt::LeftButton)
            return;
        m_pressed = true;
        setLook(Look::Pressed);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        // Fires only for a left press that began on this key and a release inside it; pressing,
        // moving off and releasing does nothing. The look is not changed here.
        if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_click();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // While the button is held the look stays as it is; after release, the next move turns it
        // into Hover.
        if (!m_pressed)
            setLook(Look::Hover);
        QLabel::mouseMoveEvent(event);
    }
    void enterEvent(QEnterEvent* event) override
    {
        if (!m_pressed)
            setLook(Look::Hover);
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        // Leaving always restores the resting face, even with the button still held.
        setLook(Look::Normal);
        QLabel::leaveEvent(event);
    }

private:
    std::function<void()> m_click;
    QPixmap m_picture;
    Look m_look = Look::Normal;
    bool m_pressed = false;
};

} // namespace linecalc_detail

using linecalc_detail::PictureKey;

namespace {

const QString kCaption = QStringLiteral("  Строчный калькулятор");
const QString kTrayToolTip = QStringLiteral("Строчный калькулятор");
const QString kUnfinished = QStringLiteral("необходимо закончить вводимое выражение!");
const QString kEvaluatorFailure = QStringLiteral("Уточните вводимое выражение!!!!!");
const QString kWindowFailure = QStringLiteral("Уточните вводимое выражение!");
// No text box of the window cuts an expression short.
constexpr int kWholeLine = std::numeric_limits<int>::max();

// One entry of the key table: object name, left position, picture name under :/linecalc/ without
// ".svg", tooltip, and the member function a click calls.
struct KeyRow {
    const char16_t* name;
    int left; // twips, at load
    const char* picture;
    const char16_t* toolTip;
    void (Форма46::*action)();
};

} // namespace

Форма46::Форма46()
{
    // The order is needed: placeControls and connectControls use the controls made here, and load
    // ends with relayout, which moves the hide and exit keys.
    createControls();
    placeControls();
    connectControls();
    load();
}

Форма46::~Форма46() = default;

void Форма46::createControls()
{
    setObjectName(QStringLiteral("Форма46"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/linecalc/window_icon.svg")));
    // A thin title bar with a close box only; where no notification area
    // exists hiding minimises, so the window needs its minimise box then.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!TrayIcon::isAvailable())
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);

    QPalette pal = palette();
    // A light grey background, which the window fills itself because autoFillBackground is set.
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setAutoFillBackground(true);
    // Mouse tracking lets mouseMoveEvent see the pointer over the bare window and reset the keys'
    // faces.
    setMouseTracking(true);

    const QFont fieldFont = sansFont(8.25, true);

    m_expression = makeControl<QLineEdit>(this, QStringLiteral("Текст1"));
    m_expression->setToolTip(QStringLiteral("Поле ввода выражения"));
    m_expression->setFont(fieldFont);
    // The whole line, however long it is typed or pasted: a cut text would
    // be evaluated as if it were the expression.
    m_expression->setMaxLength(kWholeLine);

    m_result = makeControl<QLineEdit>(this, QStringLiteral("Текст2"));
    m_result->setToolTip(QStringLiteral("Результат"));
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_result->setFont(fieldFont);

    m_decimals = makeControl<QComboBox>(this, QStringLiteral("Комбо1"));
    m_decimals->setToolTip(QStringLiteral("Количество знаков после запятой"));
    // Editable, so any text can be typed. With NoInsert that text never joins the list, and Равно
    // decides whether it is a usable count.
    m_decimals->setEditable(true);
    m_decimals->setInsertPolicy(QComboBox::NoInsert);
    m_decimals->setFont(fieldFont);
    // The empty first entry means no rounding; 1 to 6 are the offered counts.
    m_decimals->addItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});

    m_history = makeControl<QListWidget>(this, QStringLiteral("Список1"));
    m_history->setToolTip(QStringLiteral("История выражений"));
    m_history->setFont(fieldFont);

    // Hidden: m_prepared keeps the last prepared text at full length, and m_onTop holds the on-top
    // state that showTopmostKey and toggleTopmost read.
    m_prepared = makeControl<QLineEdit>(this, QStringLiteral("Текст3"));
    m_prepared->setMaxLength(kWholeLine);
    m_prepared->hide();
    m_scratch = makeControl<QListWidget>(this, QStringLiteral("Список2"));
    m_scratch->hide();
    m_onTop = makeControl<QCheckBox>(this, QStringLiteral("Проверка1"));
    m_onTop->hide();

    // The hide and exit positions here hold only until relayout places those keys against the
    // window's width.
    static const KeyRow keys[] = {
        {u"кн_1_1", 120, "key_main", u" Открыть основной калькулятор ", &Форма46::showMainCalculator},
        {u"кн_2", 520, "key_on_top", u"", &Форма46::toggleTopmost},
        {u"кн_4", 920, "key_copy", u" Копировать результат в буфер обмена ", &Форма46::copyResult},
        {u"кн_5", 1320, "key_paste", u" Вставить в выражение ", &Форма46::pasteIntoExpression},
        {u"кн_6", 1720, "key_clear", u" Очистить историю выражений ", &Форма46::clearHistory},
        {u"кн_8", 3320, "key_hide", u" Свернуть ", &Форма46::hideToTray},
        {u"кн_7", 3720, "key_exit", u" Выход ", &Форма46::exitWindow},
    };
    for (const KeyRow& row : keys) {
        // Each key calls its member function on this window through the pointer in its table row.
        auto* key = new PictureKey(this, QString::fromUtf16(row.name), [this, action = row.action] { (this->*action)(); });
        // Each key is 360 twips square and sits 120 twips from the top.
        placeTw(key, row.left, 120, 360, 360);
        key->setPicture(QStringLiteral(":/linecalc/%1.svg").arg(QLatin1StringView(row.picture)));
        key->setToolTip(QString::fromUtf16(row.toolTip));
        m_keys << key;
    }
    // Taken by position in the table, so reordering the rows changes which keys these are.
    m_topmostKey = m_keys[1];
    m_hideKey = m_keys[5];
    m_exitKey = m_keys[6];

    cTray = new TrayIcon(this);
}

void Форма46::placeControls()
{
    // Positions and sizes are in twips; relayout later recomputes the widths of the field, the
    // result and the history from the window's width.
    placeTw(m_expression, 120, 600, 3975, 300);
    placeTw(m_result, 840, 960, 3255, 300);
    placeTw(m_decimals, 120, 960, 615, 315);
    placeTw(m_history, 120, 1320, 3975, 1200);
    // The limits hold the outer size, like the width the window keeps.
    const QSize least = insideSizeTw(this, kMinWidth, kHeight);
    setMinimumWidth(least.width());
    // Only the width can change: the height is fixed, while the width only has a floor.
    setFixedHeight(least.height());
}

void Форма46::connectControls()
{
    connect(m_expression, &QLineEdit::returnPressed, this, &Форма46::Равно);
    // The filter turns a typed "=" into Равно instead of text.
    m_expression->installEventFilter(this);
    sendToXOnDoubleClick(m_result, this);
    // The pointer passing over the result or the history hands the
    // keyboard back to the expression field, so typing goes on there.
    for (QWidget* passedOver : {static_cast<QWidget*>(m_result), m_history->viewport()}) {
        passedOver->setMouseTracking(true);
        passedOver->installEventFilter(this);
    }
    // A double-clicked history line replaces the field's text, ready to be edited or run again.
    connect(m_history, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_expression->setText(item->text());
        m_expression->setFocus();
    });
    connect(m_decimals, &QComboBox::activated, this, [this] { m_expression->setFocus(); });
    // The tray icon reports its events through this callback.
    cTray->OnIcon = [this](int code) { cTray_OnIcon(code); };
}

void Форма46::load()
{
    // No history at start; HistoryCount follows the list's insertions and clears.
    HistoryCount = 0;
    m_onTop->setChecked(true);
    // The window starts on top of the others, with the key's picture and tooltip set to match.
    SetTopmost(this, true);
    showTopmostKey();

    // The width is kept in twips, as closeEvent writes it.
    const double stored = SettingsFile::readDouble(SettingsPos::LineCalcWidth);
    // A width beyond any screen is taken for a damaged record.
    const double width = (std::isfinite(stored) && stored > kMinLoadWidth && stored < 1.0e6) ? stored : kMinLoadWidth;
    // A width at or below kMinLoadWidth, or one that is infinite or NaN, falls back to
    // kMinLoadWidth; the kept value is rounded to whole twips.
    resizeTw(this, int(std::lround(width)), kHeight);

    m_expression->clear();
    m_result->setText(QStringLiteral("0"));
    m_decimals->setCurrentIndex(0);
    // The edit text is cleared too, so the box shows no count and Равно leaves the result
    // unrounded.
    m_decimals->setEditText(QString());
    m_history->clear();
    // Fits the controls to the width just set.
    relayout();
}

void Форма46::relayout()
{
    // The outer width, as the window keeps it.
    const int width = int(toTwips(outerSize(this).width()));
    // Widths follow the window's own. At an outer width of 4300 twips the field is 3975 wide and
    // the result 3255, and the hide and exit keys sit at 3320 and 3720: the values of
    // placeControls and the key table.
    m_expression->resize(tw(width - 325), m_expression->height());
    m_result->resize(tw(width - 1045), m_result->height());
    // 1200 twips high, as long as the window's frame leaves room for it:
    // under a thick title bar the list ends a pixel above the bottom edge.
    const int roomBelow = height() - m_history->y() - 1;
    m_history->resize(m_expression->width(), std::min(tw(kHeight - 1800), roomBelow));
    m_hideKey->move(tw(width - 980), m_hideKey->y());
    m_exitKey->move(tw(width - 580), m_exitKey->y());
}

void Форма46::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each resize lays the controls out again for the new width.
    relayout();
}

void Форма46::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // A white line two pixels high across the top, 5040 twips long whatever the window's width.
    painter.fillRect(QRect(0, 0, tw(5040), 2), Qt::white);
}

void Форма46::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer over the bare window resets every key, catching any key left in Hover or
    // Pressed.
    Кнопки();
    QWidget::mouseMoveEvent(event);
}

bool Форма46::eventFilter(QObject* watched, QEvent* event)
{
    // Only the typed "=" character is caught; returning true keeps it out of the field.
    if (watched == m_expression && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->text() == QStringLiteral("=")) {
        Равно();
        return true;
    }
    if (event->type() == QEvent::MouseMove && (watched == m_result || watched == m_history->viewport())
        && !m_expression->hasFocus())
        m_expression->setFocus();
    return QWidget::eventFilter(watched, event);
}

void Форма46::Равно()
{
    const QString typed = m_expression->text();
    // A line ending in "-", "+", "/", "*" or "(" is refused with a message before anything
    // changes. "^" and "%" are not in the list, so "2^" goes to the evaluator and fails there.
    if (!typed.isEmpty() && QStringLiteral("-+/*(").contains(typed.back())) {
        showMessage(this, kUnfinished);
        return;
    }
    if (!typed.isEmpty()) {
        // The newest line goes on top, added before evaluation, so a failing line is kept in the
        // history too.
        m_history->insertItem(0, typed);
        ++HistoryCount;
    }
    // The field shows the line in upper case until a result clears it.
    m_expression->setText(typed.toUpper());
    const QChar separator = decimalSeparator();
    // Prepared with the same separator the evaluator is given, so both read numbers alike.
    const QString prepared = prepareExpression(typed, separator);
    m_prepared->setText(prepared);

    Tesk evaluator(separator);
    evaluator.setExpression(prepared);
    const TeskResult result = evaluator.Evaluate();
    if (!result.ok()) {
        // No result for a failed evaluation; the expression stays in the
        // field to be corrected.
        m_result->clear();
        showMessage(this, kEvaluatorFailure);
        m_expression->setFocus();
        return;
    }
    // The full value is shown first, and the rounding below starts from this shown text.
    m_result->setText(formatNumber(result.value));

    const QString decimalsText = m_decimals->currentText();
    if (!decimalsText.isEmpty()) {
        const std::optional<double> decimals = parseNumber(decimalsText, separator);
        // An unreadable count shows a message and returns before the field is cleared, leaving the
        // unrounded result and the expression in place.
        if (!decimals) {
            showMessage(this, kWindowFailure);
            return;
        }
        // Only a whole count from 0 to 6 rounds; 7, 2,5 or -1 leave the result unrounded with no
        // message.
        if (*decimals >= 0 && *decimals <= 6 && *decimals == std::floor(*decimals)) {
            // The shown text is read back, so rounding works on the displayed value rather than on
            // result.value.
            if (const std::optional<double> shown = parseNumber(m_result->text(), separator))
                m_result->setText(formatDecimals(*shown, int(*decimals), separator));
        }
    }
    // Only a successful evaluation empties the field for the next line.
    m_expression->clear();
    m_expression->setFocus();
}

void Форма46::Кнопки()
{
    // Only keys not already resting are redrawn.
    for (PictureKey* key : m_keys) {
        if (key->look() != PictureKey::Look::Normal)
            key->setLook(PictureKey::Look::Normal);
    }
}

void Форма46::showTopmostKey()
{
    const bool onTop = m_onTop->isChecked();
    // The picture and tooltip follow m_onTop, which toggleTopmost flips.
    m_topmostKey->setPicture(onTop ? QStringLiteral(":/linecalc/key_on_top.svg")
                                   : QStringLiteral(":/linecalc/key_not_on_top.svg"));
    m_topmostKey->setToolTip(onTop ? QStringLiteral(" Поверх всех окон / отключить ")
                                   : QStringLiteral(" Поверх всех окон / включить "));
}

void Форма46::showMainCalculator()
{
    // Opens the main calculator through the window registry, then closes this window, which saves
    // its width in closeEvent.
    openWindow(QStringLiteral("Форма1"));
    close();
}

void Форма46::toggleTopmost()
{
    const bool onTop = !m_onTop->isChecked();
    // Flips the hidden flag, applies it to the window and updates the key to match.
    m_onTop->setChecked(onTop);
    SetTopmost(this, onTop);
    showTopmostKey();
}

void Форма46::copyResult()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared first, then given the result exactly as shown, rounded or not.
    clipboard->clear();
    clipboard->setText(m_result->text());
}

void Форма46::pasteIntoExpression()
{
    // The clipboard text is appended at the end of the line, not at the cursor.
    m_expression->setText(m_expression->text() + QGuiApplication::clipboard()->text());
}

void Форма46::clearHistory()
{
    m_history->clear();
    m_expression->clear();
    m_expression->setFocus();
    // The counter restarts along with the empty list.
    HistoryCount = 0;
}

void Форма46::hideToTray()
{
    // Without a notification area the window is minimised instead, with no icon and no locker.
    if (!TrayIcon::isAvailable()) {
        showMinimized();
        return;
    }
    cTray->setHwnd(this);
    cTray->setIcon(windowIcon());
    cTray->setToolTipText(kTrayToolTip);
    cTray->Add();
    // While the window is hidden the locker keeps the application running; showEvent and
    // closeEvent release it.
    m_keepRunning = std::make_unique<QEventLoopLocker>();
    hide();
}

void Форма46::cTray_OnIcon(int code)
{
    // Any code other than 1 is ignored.
    if (code != 1)
        return;
    // Restores and activates the window, then removes the icon.
    showNormal();
    raise();
    activateWindow();
    cTray->Delete();
}

void Форма46::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by any way (the icon, the main window's key): the icon goes.
    if (cTray->isShown())
        cTray->Delete();
    // The window is visible again, so the locker is no longer needed.
    m_keepRunning.reset();
}

void Форма46::exitWindow()
{
    // The icon is removed before closing; closeEvent removes it as well, for the other ways of
    // closing.
    cTray->Delete();
    close();
}

void Форма46::closeEvent(QCloseEvent* event)
{
    // The outer width is saved in twips for load to restore.
    SettingsFile::writeDouble(SettingsPos::LineCalcWidth, toTwips(outerSize(this).width()));
    cTray->Delete();
    // Releasing the locker lets the application quit once nothing else keeps it running.
    m_keepRunning.reset();
    event->accept();
}
