#pragma once
// Option buttons and their frames on a form: what the form cannot say.
#include <QList>

#include <functional>

class QObject;
class QRadioButton;
class QWidget;

// Runs the action when the option becomes selected, by the user or by code
// with its signals open. A click on the option already selected changes
// nothing, so what was typed and computed stays: the action does not run,
// and an option outside any exclusive group (one that may stand with none
// of its row chosen) stays selected instead of being cleared by the click.
void onChosen(QRadioButton* option, QObject* context, std::function<void()> action);

// Frames in the system's window face, whatever the window's background: a
// form names a colour, not the system's.
void keepSystemFace(const QList<QWidget*>& frames);
