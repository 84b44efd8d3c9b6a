/*
 * Captures raw input through a TargetFile: open creates it, write and writeReport append to its
 * device, and close commits it so it takes the target's place; with no open file, writes are
 * dropped and close returns true.
 */
#include "RawRecorder.h"

namespace qx740::cli {

RawRecorder::RawRecorder() = default;
RawRecorder::~RawRecorder() = default;

bool RawRecorder::open(const QString& fileName, QString* error)
{
    m_fileName = fileName;
    m_file = std::make_unique<TargetFile>(fileName);
    if (!m_file->open()) {
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

void RawRecorder::write(const char* data, qsizetype count)
{
    // A failed write is kept by the file and refuses every later one.
    if (m_file)
        m_file->device().write(data, count);
}

void RawRecorder::writeReport(const unsigned char* data, qsizetype count)
{
    // For example, the two bytes 0x0a and 0xff become the line "0A FF\n".
    QByteArray line = QByteArray(reinterpret_cast<const char*>(data), count).toHex(' ').toUpper();
    line += '\n';
    write(line.constData(), line.size());
}

bool RawRecorder::close(QString* error)
{
    if (!m_file)
        return true;
    const bool ok = m_file->commit();
    if (!ok)
        *error = QStringLiteral("cannot write %1: %2").arg(m_fileName, m_file->errorString());
    m_file.reset();
    return ok;
}

} // namespace qx740::cli
