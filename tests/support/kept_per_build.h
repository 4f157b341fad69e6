#pragma once
// What a test program finds once for each build of itself, where its test
// classes each run on their own (CTest runs them side by side): the first
// keeps the lines it found beside the program, after a line naming the
// build and what else they depend on, and the others read them there,
// those that start while it searches once it is done. A search that fails
// keeps nothing: each that reads it then searches again and fails alike.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace testing_support {

// The lines kept as `name` beside the program for this build and `dependsOn`
// (empty where they depend on the build alone); `find` finds them where
// none are kept, none where it fails (nothing is kept then).
inline std::optional<QStringList> keptForTheBuild(
    const QString& name, const QString& dependsOn, const std::function<std::optional<QStringList>()>& find)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString build = QStringLiteral("%1 %2 %3 %4")
                              .arg(program.fileName())
                              .arg(program.size())
                              .arg(program.lastModified().toMSecsSinceEpoch())
                              .arg(dependsOn)
                              .trimmed();
    const QString kept = program.absolutePath() + u'/' + program.fileName() + u'.' + name;
    const auto read = [&](QStringList& lines) {
        QFile file(kept);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return !lines.isEmpty() && lines.takeFirst() == build;
    };
    QStringList lines;
    if (read(lines))
        return lines;
    // One finds them while the others that start meanwhile wait for it and
    // read what it kept.
    QLockFile lock(kept + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (lock.lock() && read(lines))
        return lines;
    const std::optional<QStringList> found = find();
    QSaveFile file(kept);
    if (found && file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write((QStringList(build) + *found).join(u'\n').toUtf8() + '\n');
        file.commit();
    }
    return found;
}

} // namespace testing_support
