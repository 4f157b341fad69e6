/*
 * Prints a window's picture on one page and reports the outcome as a message. printPicture takes
 * the picture from the caller's function, asks askForPrinter (the real dialog, or a test hook when
 * one is set) for a printer, scales the picture from 96 dots an inch to the printer's resolution,
 * and keeps a copy for lastPrintedPicture. windowPartPicture and drawnOnWhite build such pictures,
 * and wholeControlsOf leaves out the controls the part's edge cuts. The hook and the last picture
 * are function-local statics, empty until first set.
 */
#include "common/ui/sketch_print_ui.h"

#include "common/ui/messages_ui.h"
#include "common/ui/topmost_ui.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegion>

using namespace Qt::StringLiterals;

namespace {

PrintDialogHook& dialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

// A set hook replaces the dialog entirely and decides whether printing goes on.
bool askForPrinter(QWidget* parent, QPrinter& printer)
{
    if (dialogHook())
        return dialogHook()(printer);
    QPrintDialog dialog(&printer, parent);
    // It holds the keyboard of the whole program: under a window that stays
    // on top it would leave the program seeming frozen.
    keepAboveOnTopWindows(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

// Screen pictures are laid out at 96 dots an inch.
constexpr double kScreenDpi = 96.0;

QImage& lastPicture()
{
    static QImage picture;
    return picture;
}

// The region of the part less the controls its edge cuts: a control that
// holds others keeps those within the part.
QRegion wholeControlsOf(QWidget* window, QWidget* parent, const QRect& part, QRegion region)
{
    // Places are mapped into window coordinates, so nested controls compare against the same part
    // rectangle.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QRect place(child->mapTo(window, QPoint(0, 0)), child->size());
        // Controls wholly outside or wholly inside the part stay as they are; only those the edge
        // crosses are handled.
        if (!place.intersects(part) || part.contains(place))
            continue;
        // A cut container is not removed itself; its children are checked instead, so its inner
        // controls that lie within the part stay.
        const bool holdsControls = !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (holdsControls)
            region = wholeControlsOf(window, child, part, region);
        else
            region -= place;
    }
    return region;
}

} // namespace

PrintReport printPicture(QWidget* parent, const std::function<QImage()>& printedLook)
{
    // The focus is noted before the printed look is drawn, because drawing it can hide the focused
    // control. The QPointer turns null if that control is deleted meanwhile.
    QWidget* const focus = focusedControl(parent);
    const QPointer<QWidget> focusKept(focus);
    const QImage picture = printedLook();
    giveFocusBack(focusKept);
    if (picture.isNull())
        return {PrintOutcome::Failed, QString()};
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(parent, printer))
        return {PrintOutcome::Cancelled, QString()};
    // A file name means the page goes into that file, whatever the format.
    const QString file = printer.outputFileName();
    // An empty file name with no installed printer counts as NoPrinter; any other failure is
    // Failed, with the file name, which may be empty.
    const auto failed = [&file] {
        if (file.isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
            return PrintReport{PrintOutcome::NoPrinter, QString()};
        return PrintReport{PrintOutcome::Failed, file};
    };
    QPainter painter;
    if (!painter.begin(&printer))
        return failed();
    const QRect page = painter.viewport();
    // Kept only once the painter has started, so a cancelled or failed start leaves the previous
    // picture in place.
    lastPicture() = picture;
    // For example, a 480 x 240 picture at 1200 dots an inch becomes 6000 x 3000 dots; only a page
    // smaller than that shrinks it, keeping its proportions.
    QSizeF size = picture.deviceIndependentSize() * (printer.resolution() / kScreenDpi);
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    if (!painter.end())
        return failed();
    if (!file.isEmpty())
        return {PrintOutcome::SavedToFile, QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())};
    return {PrintOutcome::Printed, QString()};
}

QImage windowPartPicture(QWidget* window, const QRect& part)
{
    const qreal ratio = window->devicePixelRatioF();
    // The image is in device pixels: a 100 x 50 part at ratio 2 gives 200 x 100.
    QImage image(part.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Places of left-out controls show this fill.
    image.fill(window->palette().color(window->backgroundRole()));
    const QRegion shown = wholeControlsOf(window, window, part, QRegion(part));
    // The region's top left lands on the target offset.
    window->render(&image, shown.boundingRect().topLeft() - part.topLeft(), shown,
        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage lastPrintedPicture() { return lastPicture(); }

QImage drawnOnWhite(QWidget* window, const QRect& area)
{
    const QPalette palette = window->palette();
    QPalette white = palette;
    white.setColor(QPalette::Window, Qt::white);
    // The window's own palette is restored after drawing, so the white ground is never left on
    // screen.
    window->setPalette(white);
    QImage image = windowPartPicture(window, area);
    window->setPalette(palette);
    return image;
}

QString printOutcomeText(const PrintReport& report)
{
    switch (report.outcome) {
    case PrintOutcome::Printed:
        return u"эскиз отправлен на принтер"_s;
    case PrintOutcome::SavedToFile:
        return u"эскиз записан в файл %1"_s.arg(report.file);
    case PrintOutcome::Cancelled:
        return u"печать отменена: эскиз не напечатан"_s;
    case PrintOutcome::NoPrinter:
        return u"эскиз не напечатан: нет доступного принтера"_s;
    case PrintOutcome::Failed:
        break;
    }
    // A failure with a file name reports the file; any other failure reports the printer.
    if (!report.file.isEmpty())
        return u"не удалось записать эскиз в файл %1"_s.arg(QDir::toNativeSeparators(report.file));
    return u"не удалось напечатать эскиз: принтер недоступен"_s;
}

void showPrintOutcome(QWidget* parent, const PrintReport& report)
{
    const bool done = report.outcome == PrintOutcome::Printed || report.outcome == PrintOutcome::SavedToFile;
    showMessage(parent, printOutcomeText(report), u"Внимание ..."_s,
                done ? QMessageBox::Information : QMessageBox::Warning);
}

void setPrintDialogHook(PrintDialogHook hook) { dialogHook() = std::move(hook); }
