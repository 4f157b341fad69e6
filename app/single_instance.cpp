#include "app/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

QString instanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("larben.lock"));
}

bool acquireSingleInstance()
{
    static std::unique_ptr<QLockFile> lock;
    if (lock && lock->isLocked())
        return true;
    lock = std::make_unique<QLockFile>(instanceLockPath());
    // Only a lock whose process has ended counts as stale.
    lock->setStaleLockTime(0);
    return lock->tryLock(0);
}
