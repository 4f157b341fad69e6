#pragma once
// A result box shows the beginning of its text: its cursor stands at 0, so a
// value wider than the box never shows only its tail, in view or scrolled
// out of it, at any scale and after any later layout, resize or scrolling.
// The program brings the cursor to 0 where it writes, never as the box is
// drawn, so a window shows the same whether it is drawn or not. It does so
// in four places, all here:
// - as the box is made (the text its form gave it);
// - as its cursor moves: with a text the program writes, the box the user
//   is in included (the user's cursor goes with the text the program
//   replaced); a cursor the user moves in the box, and a text the user's
//   own edit or undo (Ctrl+Z, Ctrl+Shift+Z) gives it, stay where the user
//   puts them;
// - as the user leaves the box;
// - once a step that writes the window's results is done (writingResults),
//   every result box of the window: a result written again with its own
//   text, or with the box's signals blocked, gives no signal of its own.
//   The box the user is in only where the step wrote it (its text, cursor
//   or undo history changed by the program): a box the step did not write
//   keeps the user's cursor.
// A result box: isResultBox (common/ui/form_window_ui.h).
class QLineEdit;
class QWidget;

// Makes a text box of a window's form show the beginning of its texts
// wherever it is, or becomes, a result box: at once, as its cursor moves
// with a text the program writes and as the user leaves it.
void keepBoxCursorAtBeginning(QLineEdit* box);
// Brings the cursor of every result box of the window to 0 once the step
// now running is done, the box the user is in where the step wrote it,
// and, in a window
// that scrolls, its view to the beginning of every written result box it
// cuts (scrollViewToWrittenResults, common/ui/screen_scroll_ui.h).
void moveResultCursorsToBeginningAfterThisStep(QWidget* window);
// The step now running writes the window's results: every window that
// writes result boxes calls it once at the start of the step that writes
// them. Their cursors go to their beginning once it is done
// (moveResultCursorsToBeginningAfterThisStep), and the step is counted
// (countComputation, common/ui/compute_count_ui.h).
void writingResults(QWidget* window);
