/*
 * Mounts a tmpfs on a given folder and lets a test use up its space and give it back. The
 * constructor records either success or the reason of the failure, and the destructor unmounts
 * only what was mounted. fill() and unfill() work through one filler file in the folder, sized by
 * what freeBytes() reports.
 */
#include "MountedTmpfs.h"

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QFile>

namespace
{
const char kFiller[] = "/filler";
}

MountedTmpfs::MountedTmpfs(const QString &folder, const QByteArray &options, unsigned long flags)
    : folder(folder)
{
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags, options.constData()) != 0) {
        failure =
            QStringLiteral("a tmpfs cannot be mounted here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted = true;
}

MountedTmpfs::~MountedTmpfs()
{
    // Detached, so that a file the program still holds open does not keep the mount (and the test) alive.
    if (mounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

bool MountedTmpfs::isMounted() const
{
    return mounted;
}

QString MountedTmpfs::reason() const
{
    return failure;
}

bool MountedTmpfs::fill(qint64 leave) const
{
    QFile filler(folder + QLatin1String(kFiller));
    if (!filler.open(QIODevice::Append))
        return false;
    const QByteArray block(4096, '\0');
    // The free space is read once, at the start: with 12288 bytes free and 1000 to leave, left is
    // 11288 and the writes are 4096, 4096 and 3096 bytes.
    for (qint64 left = freeBytes() - leave; left > 0; left -= block.size()) {
        // Flushed block by block, because QFile buffers and a full disk would otherwise not show
        // at the write.
        if (filler.write(block.constData(), qMin<qint64>(left, block.size())) < 0 || !filler.flush())
            return false;
    }
    return true;
}

void MountedTmpfs::unfill() const
{
    QFile::remove(folder + QLatin1String(kFiller));
}

qint64 MountedTmpfs::freeBytes() const
{
    struct statvfs info;
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return 0;
    // f_bavail counts blocks of f_frsize bytes, so the product is widened to 64 bits before
    // multiplying.
    return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}
