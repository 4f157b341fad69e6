#pragma once
// The double click on a result box of the section windows: the box's text
// goes to register X of the main window (an empty box is refused there).
class QLineEdit;
class QWidget;

void sendToXOnDoubleClick(QLineEdit* field, QWidget* window);
