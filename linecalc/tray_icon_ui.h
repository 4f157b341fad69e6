#pragma once
// One icon with a tooltip in the desktop's notification area, shown between
// show and remove; mouse actions on it reach onMouseAction as the codes the line
// calculator knows: 0 pointer moved, 1 left press, 2 left release, 3 left
// double click, 4 to 6 the same for the right button, 7 to 9 for the middle.
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class TrayIcon : public QObject {
public:
    static constexpr int kToolTipLimit = 63;

    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // The window the icon belongs to, the picture and the tooltip; stored
    // unchanged, used by the next show or update.
    QWidget* window() const { return m_window; }
    void setWindow(QWidget* window) { m_window = window; }
    QIcon icon() const { return m_iconPicture; }
    void setIcon(const QIcon& icon) { m_iconPicture = icon; }
    QString toolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString& text) { m_toolTipText = text; }

    void show();
    // New picture and tooltip for an icon already shown.
    void update();
    void remove();

    bool isShown() const { return m_shown; }
    // The tooltip as the desktop gets it: cut to its first 63 characters.
    QString shownToolTip() const;

    // Raised for every mouse action on the icon.
    std::function<void(int code)> onMouseAction;
    // Raised when the desktop's notification area goes away while the icon
    // is shown (the icon is then taken away).
    std::function<void()> onAreaGone;
    // How often a shown icon looks whether the notification area is still
    // there, in milliseconds.
    static constexpr int kAreaCheckInterval = 500;

    // The code of a mouse action as the desktop reports it; -1 for actions
    // that have none.
    static int codeFor(QSystemTrayIcon::ActivationReason reason);

    // Whether this desktop has a notification area at all.
    static bool isAvailable();
    // Tests decide whether a notification area exists; no value asks the
    // desktop again.
    static void setAvailableForTesting(std::optional<bool> available);

    // The desktop's icon object (for tests that play the desktop's part).
    QSystemTrayIcon* systemIcon() const { return m_icon; }

private:
    void raise(QSystemTrayIcon::ActivationReason reason);
    void checkArea();

    QSystemTrayIcon* m_icon;
    QTimer* m_areaCheck;
    QPointer<QWidget> m_window;
    QIcon m_iconPicture;
    QString m_toolTipText;
    bool m_shown = false;
};
