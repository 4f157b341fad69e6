/*
 * Wraps one QSystemTrayIcon. Show and remove bracket the time it is visible, a timer checks every
 * kAreaCheckInterval whether the notification area is still there, and activations become codes
 * passed to onMouseAction. Tests can fix the availability through a file-wide optional.
 */
#include "linecalc/tray_icon_ui.h"

#include <QWidget>

namespace {
std::optional<bool> g_availableForTesting;
}

TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_areaCheck(new QTimer(this))
{
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::raise);
    m_areaCheck->setInterval(kAreaCheckInterval);
    connect(m_areaCheck, &QTimer::timeout, this, &TrayIcon::checkArea);
}

TrayIcon::~TrayIcon()
{
    remove();
}

QString TrayIcon::shownToolTip() const
{
    return m_toolTipText.left(kToolTipLimit);
}

void TrayIcon::show()
{
    // With no picture set, the window's own icon is used; update has no such fallback.
    m_icon->setIcon(m_iconPicture.isNull() && m_window ? m_window->windowIcon() : m_iconPicture);
    m_icon->setToolTip(shownToolTip());
    m_icon->show();
    m_shown = true;
    m_areaCheck->start();
}

void TrayIcon::update()
{
    m_icon->setIcon(m_iconPicture);
    m_icon->setToolTip(shownToolTip());
}

void TrayIcon::remove()
{
    m_icon->hide();
    m_shown = false;
    m_areaCheck->stop();
}

void TrayIcon::checkArea()
{
    // Acts only once, because remove stops the timer and clears m_shown before onAreaGone runs.
    if (!m_shown || isAvailable())
        return;
    remove();
    if (onAreaGone)
        onAreaGone();
}

int TrayIcon::codeFor(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return 1;
    case QSystemTrayIcon::DoubleClick:
        return 3;
    case QSystemTrayIcon::Context:
        return 4;
    case QSystemTrayIcon::MiddleClick:
        return 7;
    default:
        return -1;
    }
}

void TrayIcon::raise(QSystemTrayIcon::ActivationReason reason)
{
    const int code = codeFor(reason);
    // An action is dropped when its reason has no code, when the icon is not shown or when there
    // is no handler.
    if (code >= 0 && m_shown && onMouseAction)
        onMouseAction(code);
}

bool TrayIcon::isAvailable()
{
    if (g_availableForTesting)
        return *g_availableForTesting;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setAvailableForTesting(std::optional<bool> available)
{
    g_availableForTesting = available;
}
