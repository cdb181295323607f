#pragma once

#include <QString>
#include <QTemporaryDir>

// A filesystem of a few megabytes of its own (tmpfs), so that a test can let the disk run full under the program.
// Mounting needs the superuser (as the test machines run); where the mount is refused, reason() says why and the
// test skips.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const;
    QString reason() const;
    QString path() const;
    // Takes every free byte but `leave` with a filler file; false when that could not be written.
    bool fill(qint64 leave);
    // Removes the filler: the space is free again.
    void unfill();
    qint64 freeBytes() const;

private:
    QTemporaryDir mountPoint;
    bool mounted = false;
    QString failure;
};
