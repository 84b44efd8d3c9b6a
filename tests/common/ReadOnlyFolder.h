#pragma once

// A folder nothing can be written into, for the faults of saving into one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx740::test {

// An empty folder whose permissions forbid writing. Root ignores permissions, so for root the
// folder is also mounted read-only over itself, in a mount namespace of the test process's own
// (nothing outside the test sees it, and it goes with the process). Where root may not mount
// (a container without the right), /proc stands in: no file can be created there either.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder()
    {
        const QByteArray p = path().toLocal8Bit();
        ::chmod(p.constData(), 0555);
        if (::geteuid() != 0)
            return;
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (ownNamespace && ::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0) {
            m_mounted = true;
            ::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
        }
        m_standIn = !holds();
    }
    ~ReadOnlyFolder()
    {
        const QByteArray p = path().toLocal8Bit();
        if (m_mounted)
            ::umount2(p.constData(), MNT_DETACH);
        ::chmod(p.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    QString path() const { return m_standIn ? QStringLiteral("/proc") : m_dir.path(); }
    QString filePath(const QString& name) const { return path() + QLatin1Char('/') + name; }
    // True when a file cannot be created in it: the fault is really there.
    bool holds() const
    {
        QFile probe(filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_standIn = false;
};

} // namespace qx740::test
