#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/mount.h>

// A small memory filesystem mounted on an existing folder for the life of the object, to make a disk that is full
// or read-only. Mounting needs root (as in CI); a test skips when isMounted() is false.
class MountedTmpfs
{
public:
    MountedTmpfs(const QString &folder, const QByteArray &options, unsigned long flags = 0)
        : folder(QFile::encodeName(folder))
    {
        mounted = ::mount("tmpfs", this->folder.constData(), "tmpfs", flags, options.constData()) == 0;
    }
    ~MountedTmpfs()
    {
        if (mounted)
            ::umount2(folder.constData(), MNT_DETACH);
    }
    MountedTmpfs(const MountedTmpfs &) = delete;
    MountedTmpfs &operator=(const MountedTmpfs &) = delete;

    bool isMounted() const
    {
        return mounted;
    }

    // Writes a file until the filesystem takes no more.
    void fill() const
    {
        QFile filler(QFile::decodeName(folder) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray chunk(4096, 'x');
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
    }

private:
    QByteArray folder;
    bool mounted = false;
};
