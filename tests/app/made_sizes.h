#pragma once
// The inside size of every window as it is made, before the program fits it
// to a screen: its form's, the same for every state of the window, at every
// scale and on every screen. Found once for the build (the screen checks'
// entries start side by side) and kept beside the test program, for the
// platform and font DPI it was found under.
#include "common/ui/window_registry_ui.h"
#include "tests/support/kept_per_build.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace made_sizes {

using namespace Qt::StringLiterals;

// The window's made size; an invalid size for a window the registry lacks.
inline QSize madeSize(const QString& window)
{
    static const QHash<QString, QSize> sizes = [] {
        // A file a platform: the offscreen checks and those on a real
        // desktop run side by side.
        const QString platform = QGuiApplication::platformName();
        const QString dpi = QString::number(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        const QStringList lines = testing_support::keptForTheBuild(u"made-"_s + platform, platform + u' ' + dpi, [] {
            QStringList found;
            for (const WindowEntry& entry : windowEntries()) {
                const std::unique_ptr<QWidget> made(entry.create());
                found << u"%1\t%2\t%3"_s.arg(entry.className).arg(made->width()).arg(made->height());
            }
            return found;
        }).value_or(QStringList());
        QHash<QString, QSize> all;
        for (const QString& line : lines) {
            const QStringList parts = line.split(u'\t');
            if (parts.size() == 3)
                all.insert(parts[0], QSize(parts[1].toInt(), parts[2].toInt()));
        }
        return all;
    }();
    return sizes.value(window);
}

} // namespace made_sizes
