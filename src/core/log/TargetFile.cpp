#include "TargetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qx740 {

TargetFile::TargetFile(const QString& fileName)
{
    // QFileInfo follows a symbolic link to what it names.
    const QFileInfo target(fileName);
    m_direct = target.exists() && !target.isFile() && !target.isDir();
    if (m_direct)
        m_file = std::make_unique<QFile>(fileName);
    else
        m_file = std::make_unique<QSaveFile>(fileName);
}

TargetFile::~TargetFile()
{
    cancel();
}

bool TargetFile::open()
{
    // Unbuffered for a device: every write goes to it at once and its failure is seen there.
    if (m_file->open(m_direct ? QIODevice::WriteOnly | QIODevice::Unbuffered
                              : QIODevice::WriteOnly))
        return true;
    m_error = m_file->errorString();
    return false;
}

bool TargetFile::commit()
{
    if (!m_file || !m_file->isOpen())
        return false;
    bool ok = false;
    if (m_direct) {
        ok = m_file->error() == QFileDevice::NoError && m_file->flush();
        if (!ok)
            m_error = m_file->errorString();
        m_file->close();
    } else {
        auto& save = static_cast<QSaveFile&>(*m_file);
        // Flushes, syncs and renames the temporary file over the target; refuses after a
        // failed write.
        ok = save.commit();
        if (!ok)
            m_error = save.errorString();
    }
    return ok;
}

void TargetFile::cancel()
{
    if (!m_file || !m_file->isOpen())
        return;
    if (m_direct) {
        m_file->close();
        return;
    }
    // A QSaveFile is never closed but committed or destroyed; destroyed, it removes its
    // temporary file.
    m_error = m_file->errorString();
    m_file.reset();
}

QString TargetFile::errorString() const
{
    return m_error.isEmpty() && m_file ? m_file->errorString() : m_error;
}

} // namespace qx740
