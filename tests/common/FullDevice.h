#pragma once

// A device that takes no byte (every write fails with "No space left on device"), under a name
// of the test's own, for the disk-full faults.
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qx740::test {

// Makes `path` a device like /dev/full. As root it is a node of its own, so that a writer that
// wrongly puts a file in its place spoils only the test's folder; other users cannot create
// device nodes but cannot replace /dev/full either, and get a link to it.
inline bool makeFullDevice(const QString& path)
{
    const QByteArray name = path.toLocal8Bit();
    if (::mknod(name.constData(), S_IFCHR | 0666, ::makedev(1, 7)) == 0)
        return true;
    return ::symlink("/dev/full", name.constData()) == 0;
}

// True while `path` (followed if a link) is still a character device.
inline bool isDevice(const QString& path)
{
    struct stat st = {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace qx740::test
