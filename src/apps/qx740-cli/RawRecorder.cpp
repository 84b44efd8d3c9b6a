#include "RawRecorder.h"

namespace qx740::cli {

bool RawRecorder::open(const QString& fileName, QString* error)
{
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, m_file.errorString());
        return false;
    }
    return true;
}

void RawRecorder::write(const char* data, qsizetype count)
{
    if (!m_file.isOpen() || !m_failure.isEmpty())
        return;
    if (m_file.write(data, count) != count)
        m_failure =
            QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString());
}

void RawRecorder::writeReport(const unsigned char* data, qsizetype count)
{
    QByteArray line = QByteArray(reinterpret_cast<const char*>(data), count).toHex(' ').toUpper();
    line += '\n';
    write(line.constData(), line.size());
}

bool RawRecorder::close(QString* error)
{
    m_file.close();
    if (m_failure.isEmpty())
        return true;
    *error = m_failure;
    return false;
}

} // namespace qx740::cli
