#include "common/ui/twips_ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

// Twips in an inch; at the usual 96 dots an inch a pixel is 15 twips.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kUsualDpi = 96.0;

// The twips in one pixel at the primary screen's logical DPI, read once a
// screen is there: where only the desktop's font grows (a font DPI of 120
// or 144 with Qt's scaling off), the windows grow with it.
double twipsPerPixel()
{
    static double perPixel = 0.0;
    if (perPixel > 0.0)
        return perPixel;
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return kTwipsPerInch / kUsualDpi;
    const double dpi = screen->logicalDotsPerInchY();
    perPixel = kTwipsPerInch / (dpi >= kUsualDpi / 2 ? dpi : kUsualDpi);
    return perPixel;
}

} // namespace

int tw(double twips)
{
    return int(std::lround(twips / twipsPerPixel()));
}

double toTwips(int pixels)
{
    return pixels * twipsPerPixel();
}

double formScale()
{
    return kTwipsPerInch / kUsualDpi / twipsPerPixel();
}

QSize twSize(int widthTwips, int heightTwips)
{
    return QSize(tw(widthTwips), tw(heightTwips));
}

void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}
