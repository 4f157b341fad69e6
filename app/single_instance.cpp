#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
#endif

QString instanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(u"larben.lock"_s);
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

void prepareRuntimeFolder()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = geteuid();
    const passwd* user = getpwuid(uid);
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
    const QString folder = QDir::tempPath() + u"/runtime-"_s + name;
    const QByteArray path = QFile::encodeName(folder);
    mkdir(path.constData(), 0700);
    struct stat info {};
    // Only a folder of our own is taken; anything else is left to Qt.
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid)
        return;
    if ((info.st_mode & 0777) != 0700 && chmod(path.constData(), 0700) != 0)
        return;
    qputenv("XDG_RUNTIME_DIR", path);
#endif
}
