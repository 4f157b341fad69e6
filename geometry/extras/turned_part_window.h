#pragma once
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLineEdit;

namespace Ui {
class TurnedPartWindow;
}

// Mass of a turned part of up to 15 coaxial shaft and bore elements, and
// the length of its shaft elements.
class TurnedPartWindow : public QWidget {
public:
    TurnedPartWindow();
    ~TurnedPartWindow() override;

    // Mass and total length of the shown rows.
    void compute();

    // The smallest window height, twips.
    static constexpr int kMinHeight = 5205;
    static constexpr int kRowHeight = 375;

private:
    struct Row {
        QFrame* frame = nullptr;
        QComboBox* kind = nullptr;  // Комбо3(i)
        QLineEdit* diameter = nullptr; // Текст1(i)
        QLineEdit* length = nullptr;   // Текст2(i)
        QLineEdit* count = nullptr;    // Текст3(i)
        QComboBox* taper = nullptr;    // Комбо4(i)
    };
    Row makeRow(int index);
    void addRow();
    void removeRow();
    void showRows();

    int m_lastElement = 0;
    std::array<Row, 15> m_rows;
    std::unique_ptr<Ui::TurnedPartWindow> m_ui;
};
