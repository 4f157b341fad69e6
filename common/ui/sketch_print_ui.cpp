#include "common/ui/sketch_print_ui.h"

#include "common/ui/messages_ui.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

PrintDialogHook& dialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

bool askForPrinter(QWidget* parent, QPrinter& printer)
{
    if (dialogHook())
        return dialogHook()(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Screen pictures are laid out at 96 dots an inch.
constexpr double kScreenDpi = 96.0;

} // namespace

PrintOutcome printPicture(QWidget* parent, const QImage& picture)
{
    if (picture.isNull())
        return PrintOutcome::Failed;
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(parent, printer))
        return PrintOutcome::Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    const QRect page = painter.viewport();
    QSizeF size = QSizeF(picture.size()) * (printer.resolution() / kScreenDpi);
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

QString printOutcomeText(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed:
        return u"эскиз отправлен на принтер"_s;
    case PrintOutcome::Cancelled:
        return u"печать отменена: эскиз не напечатан"_s;
    case PrintOutcome::Failed:
        break;
    }
    return u"не удалось напечатать эскиз: принтер недоступен"_s;
}

void showPrintOutcome(QWidget* parent, PrintOutcome outcome)
{
    showMessage(parent, printOutcomeText(outcome), u"Внимание ..."_s,
                outcome == PrintOutcome::Printed ? QMessageBox::Information : QMessageBox::Warning);
}

void setPrintDialogHook(PrintDialogHook hook) { dialogHook() = std::move(hook); }
