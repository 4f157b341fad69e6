#pragma once
// Printing a window's sketch: the print dialog chooses the printer, the
// picture is drawn on one page at its screen size (shrunk where the page is
// smaller), and the user learns what came of it. Only a printed page is
// reported as sent to the printer.
#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Asks for a printer and prints the picture.
PrintOutcome printPicture(QWidget* parent, const QImage& picture);

// The message that tells the outcome, with the title "Внимание ...".
QString printOutcomeText(PrintOutcome outcome);
void showPrintOutcome(QWidget* parent, PrintOutcome outcome);

// Tests put a function in place of the print dialog: it sets the printer up
// as the user would and says whether the user pressed "Print". An empty
// function brings the real dialog back.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void setPrintDialogHook(PrintDialogHook hook);
