#pragma once
// Printing a window's sketch: the print dialog chooses the printer, the
// picture is drawn on one page at its screen size (shrunk where the page is
// smaller), and the user learns what came of it. Only a page printed on a
// printer is reported as sent to the printer; a page written into a file
// names the file.
#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QRect;
class QWidget;

enum class PrintOutcome { Printed, SavedToFile, Cancelled, Failed, NoPrinter };

// What came of a print: the page went to a printer or into a file (its
// name), or nothing was printed, and why.
struct PrintReport {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString file;
};

// Draws the printed look (the window hides and whitens what the page leaves
// out and brings its screen look back before it returns), asks for a
// printer and prints the picture. The keyboard focus stays where it was,
// also where the printed look hid the control that had it (the print key).
PrintReport printPicture(QWidget* parent, const std::function<QImage()>& printedLook);

// The window's area drawn on the page's white (windowPartPicture): the
// window's ground white while it is drawn, its own after.
QImage drawnOnWhite(QWidget* window, const QRect& area);

// The window's picture over a part of it (a rectangle inside the window)
// for a page, drawn for the screen's pixel ratio: what the window itself
// shows there. A control the part's edge would cut (a picture beside the
// printed sketch, a caption below it) is left out, its place filled with
// the window's background.
QImage windowPartPicture(QWidget* window, const QRect& part);

// The picture the last print put on its page (null before the first);
// the tests read it.
QImage lastPrintedPicture();

// The message that tells the outcome, with the title "Внимание ...".
QString printOutcomeText(const PrintReport& report);
void showPrintOutcome(QWidget* parent, const PrintReport& report);

// Tests put a function in place of the print dialog: it sets the printer up
// as the user would and says whether the user pressed "Print". An empty
// function brings the real dialog back.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void setPrintDialogHook(PrintDialogHook hook);
