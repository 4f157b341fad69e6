#pragma once
// The main window: a two-register calculator whose menu opens every
// calculation window and which receives their results in register X.
#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TopmostPin;

class Форма1 : public QMainWindow {
public:
    Форма1();

    // Writes a result of another window into register X unchanged.
    void receiveX(const QString& text);

    // Public procedures other keys and windows call.
    void Округление();
    void Заново();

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

private:
    void createControls();
    void placeFunctionKeys();
    void colourFunctionKeys();
    void load();
    void saveWidth() const;

    QWidget* m_surface = nullptr;
    double m_widthTwips = kWidth;
    TopmostPin* m_pin = nullptr;
    QCheckBox* m_menuTopmostState = nullptr;
    QAction* m_minimize = nullptr;
    QAction* m_normal = nullptr;
    QAction* m_topmost = nullptr;
};
