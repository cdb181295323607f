#pragma once

#include <QByteArray>
#include <QString>

// A small memory filesystem mounted on an existing folder for the life of the object, to make a disk that is full
// or read-only. Mounting needs the superuser (as the test machines run); where the mount is refused, reason() says
// why and the test skips.
class MountedTmpfs
{
public:
    // options as mount(8) takes them ("size=64k"); flags such as MS_RDONLY.
    MountedTmpfs(const QString &folder, const QByteArray &options, unsigned long flags = 0);
    ~MountedTmpfs();
    MountedTmpfs(const MountedTmpfs &) = delete;
    MountedTmpfs &operator=(const MountedTmpfs &) = delete;

    bool isMounted() const;
    QString reason() const;
    // Takes every free byte but `leave` with a filler file; false when that could not be written.
    bool fill(qint64 leave = 0) const;
    // Removes the filler: the space is free again.
    void unfill() const;
    qint64 freeBytes() const;

private:
    QString folder;
    bool mounted = false;
    QString failure;
};
