#include "linecalc/line_calculator_window.h"
#include "ui_line_calculator_window.h"

#include "common/ui/controls_ui.h"
#include "common/ui/form_ui.h"
#include "common/ui/form_window_ui.h"
#include "common/ui/messages_ui.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "common/ui/topmost_ui.h"
#include "common/ui/window_registry_ui.h"
#include "linecalc/picture_key_ui.h"
#include "linecalc/expression_evaluator.h"
#include "linecalc/tray_icon_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kTrayToolTip = u"Строчный калькулятор"_s;
const QString kUnfinished = u"необходимо закончить вводимое выражение!"_s;
const QString kEvaluatorFailure = u"Уточните вводимое выражение!!!!!"_s;
const QString kWindowFailure = u"Уточните вводимое выражение!"_s;

} // namespace

Форма46::Форма46()
    : m_ui(std::make_unique<Ui::Форма46>())
{
    setUpForm(*m_ui, this, QString());
    setWindowIcon(QIcon(u":/linecalc/window_icon.svg"_s));
    // A thin title bar with a close box only; where no notification area
    // exists hiding minimises, so the window needs its minimise box then.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!TrayIcon::isAvailable())
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setUpKeys();
    cTray = new TrayIcon(this);
    // The limits hold the outer size, like the width the window keeps.
    const QSize least = insideSizeTw(this, kMinWidth, kHeight);
    setMinimumWidth(least.width());
    setFixedHeight(least.height());
    connectControls();
    load();
}

Форма46::~Форма46() = default;

void Форма46::setUpKeys()
{
    struct KeyRow {
        PictureKey* key;
        const char* picture;
        void (Форма46::*action)();
    };
    const KeyRow keys[] = {
        {m_ui->кн_1_1, "key_main", &Форма46::showMainCalculator},
        {m_ui->кн_2, "key_on_top", &Форма46::toggleTopmost},
        {m_ui->кн_4, "key_copy", &Форма46::copyResult},
        {m_ui->кн_5, "key_paste", &Форма46::pasteIntoExpression},
        {m_ui->кн_6, "key_clear", &Форма46::clearHistory},
        {m_ui->кн_8, "key_hide", &Форма46::hideToTray},
        {m_ui->кн_7, "key_exit", &Форма46::exitWindow},
    };
    for (const KeyRow& row : keys) {
        row.key->setAction([this, action = row.action] { (this->*action)(); });
        row.key->setPicture(u":/linecalc/%1.svg"_s.arg(QLatin1StringView(row.picture)));
        m_keys << row.key;
    }
}

void Форма46::connectControls()
{
    connect(m_ui->Текст1, &QLineEdit::returnPressed, this, &Форма46::Равно);
    m_ui->Текст1->installEventFilter(this);
    sendToXOnDoubleClick(m_ui->Текст2, this);
    // The pointer passing over the result or the history hands the
    // keyboard back to the expression field, so typing goes on there.
    for (QWidget* passedOver : {static_cast<QWidget*>(m_ui->Текст2), m_ui->Список1->viewport()}) {
        passedOver->setMouseTracking(true);
        passedOver->installEventFilter(this);
    }
    connect(m_ui->Список1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_ui->Текст1->setText(item->text());
        m_ui->Текст1->setFocus();
    });
    connect(m_ui->Комбо1, &QComboBox::activated, this, [this] { m_ui->Текст1->setFocus(); });
    cTray->OnIcon = [this](int code) { cTray_OnIcon(code); };
    // The notification area went away while the window hid behind its
    // icon: the window comes back, so that it is never lost.
    cTray->OnAreaGone = [this] { bringBack(this); };
}

void Форма46::load()
{
    HistoryCount = 0;
    m_ui->Проверка1->setChecked(true);
    SetTopmost(this, true);
    showTopmostKey();

    const double stored = SettingsFile::readDouble(SettingsPos::LineCalcWidth);
    // A width beyond any screen is taken for a damaged record.
    const double width = (std::isfinite(stored) && stored > kMinLoadWidth && stored < 1.0e6) ? stored : kMinLoadWidth;
    resizeTw(this, int(std::lround(width)), kHeight);

    m_ui->Текст1->clear();
    m_ui->Текст2->setText(u"0"_s);
    m_ui->Комбо1->setCurrentIndex(0);
    m_ui->Комбо1->setEditText(QString());
    m_ui->Список1->clear();
    relayout();
}

void Форма46::relayout()
{
    // The outer width, as the window keeps it.
    const int width = int(toTwips(outerSize(this).width()));
    m_ui->Текст1->resize(tw(width - 325), m_ui->Текст1->height());
    m_ui->Текст2->resize(tw(width - 1045), m_ui->Текст2->height());
    // 1200 twips high, as long as the window's frame leaves room for it:
    // under a thick title bar the list ends a pixel above the bottom edge.
    const int roomBelow = height() - m_ui->Список1->y() - 1;
    m_ui->Список1->resize(m_ui->Текст1->width(), std::min(tw(kHeight - 1800), roomBelow));
    m_ui->кн_8->move(tw(width - 980), m_ui->кн_8->y());
    m_ui->кн_7->move(tw(width - 580), m_ui->кн_7->y());
}

void Форма46::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void Форма46::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, tw(5040), 2), Qt::white);
}

void Форма46::mouseMoveEvent(QMouseEvent* event)
{
    Кнопки();
    QWidget::mouseMoveEvent(event);
}

bool Форма46::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->Текст1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->text() == u"="_s) {
        Равно();
        return true;
    }
    if (event->type() == QEvent::MouseMove && (watched == m_ui->Текст2 || watched == m_ui->Список1->viewport())
        && !m_ui->Текст1->hasFocus())
        m_ui->Текст1->setFocus();
    return QWidget::eventFilter(watched, event);
}

void Форма46::Равно()
{
    const QString typed = m_ui->Текст1->text();
    if (!typed.isEmpty() && u"-+/*("_s.contains(typed.back())) {
        showMessage(this, kUnfinished);
        return;
    }
    if (!typed.isEmpty()) {
        m_ui->Список1->insertItem(0, typed);
        ++HistoryCount;
    }
    m_ui->Текст1->setText(typed.toUpper());
    const QChar separator = decimalSeparator();
    const QString prepared = prepareExpression(typed, separator);
    m_ui->Текст3->setText(prepared);

    Tesk evaluator(separator);
    evaluator.setExpression(prepared);
    const TeskResult result = evaluator.Evaluate();
    if (!result.ok()) {
        // No result for a failed evaluation; the expression stays in the
        // field to be corrected.
        m_ui->Текст2->clear();
        showMessage(this, kEvaluatorFailure);
        m_ui->Текст1->setFocus();
        return;
    }
    m_ui->Текст2->setText(formatNumber(result.value));

    const QString decimalsText = m_ui->Комбо1->currentText();
    if (!decimalsText.isEmpty()) {
        const std::optional<double> decimals = parseNumber(decimalsText, separator);
        if (!decimals) {
            showMessage(this, kWindowFailure);
            return;
        }
        if (*decimals >= 0 && *decimals <= 6 && *decimals == std::floor(*decimals)) {
            if (const std::optional<double> shown = parseNumber(m_ui->Текст2->text(), separator))
                m_ui->Текст2->setText(formatDecimals(*shown, int(*decimals), separator));
        }
    }
    m_ui->Текст1->clear();
    m_ui->Текст1->setFocus();
}

void Форма46::Кнопки()
{
    for (PictureKey* key : m_keys) {
        if (key->look() != PictureKey::Look::Normal)
            key->setLook(PictureKey::Look::Normal);
    }
}

void Форма46::showTopmostKey()
{
    const bool onTop = m_ui->Проверка1->isChecked();
    m_ui->кн_2->setPicture(onTop ? u":/linecalc/key_on_top.svg"_s
                                   : u":/linecalc/key_not_on_top.svg"_s);
    m_ui->кн_2->setToolTip(onTop ? u" Поверх всех окон / отключить "_s
                                   : u" Поверх всех окон / включить "_s);
}

void Форма46::showMainCalculator()
{
    openWindow(u"Форма1"_s);
    close();
}

void Форма46::toggleTopmost()
{
    const bool onTop = !m_ui->Проверка1->isChecked();
    m_ui->Проверка1->setChecked(onTop);
    SetTopmost(this, onTop);
    showTopmostKey();
}

void Форма46::copyResult()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_ui->Текст2->text());
}

void Форма46::pasteIntoExpression()
{
    m_ui->Текст1->setText(m_ui->Текст1->text() + QGuiApplication::clipboard()->text());
}

void Форма46::clearHistory()
{
    m_ui->Список1->clear();
    m_ui->Текст1->clear();
    m_ui->Текст1->setFocus();
    HistoryCount = 0;
}

void Форма46::hideToTray()
{
    if (!TrayIcon::isAvailable()) {
        showMinimized();
        return;
    }
    cTray->setHwnd(this);
    cTray->setIcon(windowIcon());
    cTray->setToolTipText(kTrayToolTip);
    cTray->Add();
    m_keepRunning = std::make_unique<QEventLoopLocker>();
    // Shown again, the window stands where the user left it: its place is
    // given to the window manager, which would otherwise place it anew.
    if (QWindow* native = windowHandle())
        native->setFramePosition(frameGeometry().topLeft());
    hide();
}

void Форма46::cTray_OnIcon(int code)
{
    if (code != 1)
        return;
    bringBack(this);
    cTray->Delete();
}

void Форма46::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by any way (the icon, the main window's key): the icon goes.
    if (cTray->isShown())
        cTray->Delete();
    m_keepRunning.reset();
}

void Форма46::exitWindow()
{
    cTray->Delete();
    close();
}

void Форма46::closeEvent(QCloseEvent* event)
{
    SettingsFile::writeDouble(SettingsPos::LineCalcWidth, toTwips(outerSize(this).width()));
    cTray->Delete();
    m_keepRunning.reset();
    event->accept();
}
