#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

namespace qx740 {

// A file that is written whole or not at all: through a temporary file in the target's folder
// that replaces the target once complete. A target that exists but is not a regular file (a
// device such as /dev/stdout or /dev/full, a named pipe) is written directly instead, since
// the rename would put a regular file in its place and a device that takes nothing would go
// unnoticed.
class TargetFile
{
public:
    explicit TargetFile(const QString& fileName);
    ~TargetFile();
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    // Opens for writing; false with errorString() on failure.
    bool open();
    // The device to write to, once open.
    QFileDevice& device() { return *m_file; }
    // Puts the written bytes in place; false (and nothing replaced) when any write failed.
    bool commit();
    // Drops what was written: the temporary file is removed, the target stays as it was.
    void cancel();
    QString errorString() const;
    // True when the target is written directly rather than replaced.
    bool isDirect() const { return m_direct; }

private:
    std::unique_ptr<QFileDevice> m_file;
    QString m_error;
    bool m_direct = false;
};

} // namespace qx740
