#include "app/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

bool acquireSingleInstance()
{
    static std::unique_ptr<QLockFile> lock;
    static bool held = false;
    if (held)
        return true;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("larben.lock")));
    lock->setStaleLockTime(0);
    held = lock->tryLock(0);
    return held;
}
