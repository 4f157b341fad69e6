#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#include <memory>
#endif

using namespace Qt::StringLiterals;

QString instanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(u"larben.lock"_s);
}

#ifdef Q_OS_UNIX
// The lock is the system's lock on the open file: it ends with the process
// however the process ends, so no lock of an ended copy is ever met, and
// taking it waits for no disk. The file holds the number of the process
// that holds it.
bool acquireSingleInstance()
{
    static int held = -1;
    if (held >= 0)
        return true;
    const QByteArray path = QFile::encodeName(instanceLockPath());
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder where no lock can be kept does not keep the user from
    // working: the program starts without one.
    if (file < 0)
        return true;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool heldByAnother = errno == EWOULDBLOCK;
        ::close(file);
        return !heldByAnother;
    }
    // The number only tells who holds the lock; the lock holds without it.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(file, pid.constData(), size_t(pid.size()));
    }
    held = file;
    return true;
}
#else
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
#endif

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
