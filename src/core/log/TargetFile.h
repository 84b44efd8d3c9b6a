#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

namespace qx740 {

// A file that is written whole or not at all: through a temporary file in the target's folder
// that replaces the target once every write, the flush, the sync and the close have succeeded.
// On any failure the temporary file is removed and the target keeps its bytes. A target that
// exists but is not a regular file (a device such as /dev/stdout or /dev/full, a named pipe)
// is written directly instead, every write checked, since the rename would put a regular file
// in its place and a device that takes nothing would go unnoticed.
//
// Failures carry the system's own reason ("No space left on device").
class TargetFile
{
public:
    explicit TargetFile(const QString& fileName);
    ~TargetFile();
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    // Opens for writing; false with errorString() on failure.
    bool open();
    // The device to write to, once open. Writes are gathered and handed to the system in
    // large blocks; the first failure makes every later write fail and is kept for commit().
    QIODevice& device();
    // Puts the written bytes in place; false (and nothing replaced) when anything failed.
    bool commit();
    // Drops what was written: the temporary file is removed, the target stays as it was.
    void cancel();
    QString errorString() const;
    // True when the target is written directly rather than replaced.
    bool isDirect() const { return m_direct; }

    class Device;

private:
    void fail(int error);

    QString m_fileName; // the file whose place the temporary file takes (links followed)
    QString m_tempName; // empty when writing directly or when nothing is open
    std::unique_ptr<Device> m_device;
    QString m_error;
    bool m_direct = false;
};

// True when the name is of something that exists and is not a regular file or a folder: a
// device or a named pipe, written as it is.
bool isDeviceOrPipe(const QString& fileName);

// The system's text for an error number ("No space left on device").
QString systemError(int error);

} // namespace qx740
