#pragma once
// The help window: the topic list on the left, the selected topic's text on
// the right. It keeps nothing between openings and always starts at the
// first topic.
#include <QWidget>

class QFrame;
class QListWidget;
class QPlainTextEdit;

class Форма26 : public QWidget {
public:
    Форма26();

    // Shows the text of the selected entry, or the general hint when none
    // is selected.
    void Подсказки();

private:
    void createControls();
    void connectControls();
    void load();

    QListWidget* m_list = nullptr;
    QFrame* m_frame = nullptr;
    QPlainTextEdit* m_text = nullptr;
};
