/*
 * Provides a tmpfs of a chosen size on a temporary folder of its own. The constructor needs that
 * folder before it can mount, and it keeps the reason if either step fails. A test checks
 * isMounted(), works under path(), and uses fill() and unfill() to take the free space away and
 * return it.
 */
#include "SmallDisk.h"

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QFile>

namespace
{
const char kFiller[] = "/filler";
}

SmallDisk::SmallDisk(qint64 bytes)
{
    if (!mountPoint.isValid()) {
        failure = QStringLiteral("no folder to mount on");
        return;
    }
    // A size of 2097152 gives the mount option "size=2097152", in bytes as no unit follows.
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        failure =
            QStringLiteral("a tmpfs cannot be mounted here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted = true;
}

// The unmount comes before mountPoint is destroyed as a member; a folder that is still a mount
// point could not be removed.
SmallDisk::~SmallDisk()
{
    // Detached, so that a file the program still holds open does not keep the mount (and the test) alive.
    if (mounted)
        ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
}

bool SmallDisk::isMounted() const
{
    return mounted;
}

QString SmallDisk::reason() const
{
    return failure;
}

QString SmallDisk::path() const
{
    return mountPoint.path();
}

bool SmallDisk::fill(qint64 leave)
{
    QFile filler(path() + QLatin1String(kFiller));
    // Append mode lets a second fill() add to the filler instead of starting it again.
    if (!filler.open(QIODevice::Append))
        return false;
    const QByteArray block(4096, '\0');
    // With 20480 bytes free and 8192 to leave, left starts at 12288 and three full blocks are
    // written; if no more than leave is free, nothing is.
    for (qint64 left = freeBytes() - leave; left > 0; left -= block.size()) {
        if (filler.write(block.constData(), qMin<qint64>(left, block.size())) < 0 || !filler.flush())
            return false;
    }
    return true;
}

void SmallDisk::unfill()
{
    QFile::remove(path() + QLatin1String(kFiller));
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs info;
    if (::statvfs(QFile::encodeName(path()).constData(), &info) != 0)
        return 0;
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}
