#pragma once
// The main window: a two-register calculator whose menu opens every
// calculation window and which receives their results in register X.
#include "app/calculator/calculator.h"
#include "common/ui/send_to_x_ui.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class CalculatorWindow;
}

struct KeypadKey;
class QAction;
class QPushButton;
class QKeyEvent;

class CalculatorWindow : public QMainWindow {
public:
    CalculatorWindow();
    ~CalculatorWindow() override; // defined in the .cpp, where Ui::CalculatorWindow is complete

    // Writes a result of another window into register X unchanged and
    // hides the angle text beside X, which belonged to the value replaced.
    void receiveX(const QString& text);
    // Writes an angle of another window into register X in the unit of the
    // angle switch, and shows its text beside register X.
    void receiveAngle(const AngleForX& angle);

    // Public procedures other keys and windows call.
    void roundY();
    void startAgain();

    // Compact (1700 twips) and normal (3650 twips) height.
    void minimize();
    void normalSize();
    // Saves the width and ends the program at once.
    void exitProgram();
    // Hands the screen over to the line calculator.
    void openLineCalculator();
    // The menu item's own always-on-top switch.
    void toggleTopmostMenu();

    static constexpr int kWidth = 7860;
    static constexpr int kNormalHeight = 3650;
    static constexpr int kCompactHeight = 1700;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Key preview: every typed character reaches the calculator before the
    // focused control; the drop of a memory entry onto register X.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void load();
    void saveWidth() const;

    void connectCalculator();
    void showRegisterCaptions(bool yActive);
    CalculatorState readState() const;
    void writeState(const CalculatorState& state);
    // Runs one key of the calculator on the fields' texts, writes them back,
    // then shows the key's message and hands the focus to X_Y as it says.
    void run(const std::function<Outcome(Calculator&)>& key);
    // A click on a key of the keypad: its command of the window or its step
    // of the calculator.
    void pressKey(const KeypadKey& key);
    void finish(const Outcome& outcome);
    void copyY();
    void pasteX();
    // True when the key must not go on to the control (see the definition).
    bool handleTypedKey(QObject* watched, QKeyEvent* key);
    bool handleDropOnX(QEvent* event);

    // The key event last handled and the control it reached: the same event
    // passed on to the control's parents is not handled twice.
    const QEvent* m_lastKey = nullptr;
    QPointer<QObject> m_lastKeyReceiver;

    std::unique_ptr<Ui::CalculatorWindow> m_ui;
    double m_widthTwips = kWidth;
    QAction* m_minimize = nullptr;
    QAction* m_normal = nullptr;
    QAction* m_topmost = nullptr;
    // The menu item put the window on top.
    bool m_onTopByMenu = false;
};
