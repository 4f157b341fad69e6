#pragma once
// The line calculator: an expression typed on one line is evaluated on
// Enter, filed in a history list and shown rounded to the chosen number of
// decimals. It takes the main window's place on the screen, keeps its width
// in the settings file and can hide behind a notification-area icon.
#include <QWidget>
#include <memory>

class QEventLoopLocker;
class PictureKey;
class TrayIcon;

namespace Ui {
class LineCalculatorWindow;
}

class LineCalculatorWindow : public QWidget {
public:
    LineCalculatorWindow();
    ~LineCalculatorWindow() override;

    static constexpr int kMinLoadWidth = 3500;
    static constexpr int kMinWidth = 3100;
    static constexpr int kHeight = 3000;

    // Evaluates the expression field (Enter or "=" in it).
    void evaluate();
    // Every key shows its resting picture again.
    void resetKeyPictures();
    // A mouse action on the notification-area icon; 1 is a left press.
    void onTrayIcon(int code);

    // The number of expressions in the history.
    int historyCount() const { return m_historyCount; }
    TrayIcon* trayIcon() const { return m_tray; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpKeys();
    void connectControls();
    void load();
    void relayout();

    void showMainCalculator();
    void toggleTopmost();
    void copyResult();
    void pasteIntoExpression();
    void clearHistory();
    void hideToTray();
    void exitWindow();
    void showTopmostKey();

    std::unique_ptr<Ui::LineCalculatorWindow> m_ui;
    int m_historyCount = 0;
    bool m_onTop = true;
    TrayIcon* m_tray = nullptr;
    QList<PictureKey*> m_keys;
    // Keeps the program running while the window lives only in the tray.
    std::unique_ptr<QEventLoopLocker> m_keepRunning;
};
