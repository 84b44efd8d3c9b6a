#pragma once

#include <QFile>
#include <QString>

namespace qx740::cli {

// Writes the bytes of a live run to a file exactly as they arrived, for `--replay` later.
// Each batch goes out at once, so a capture cut short by a crash holds all it received.
class RawRecorder
{
public:
    // Creates (or empties) the file; false with *error when it cannot.
    bool open(const QString& fileName, QString* error);
    // Appends a batch; a failure is remembered for close().
    void write(const char* data, qsizetype count);
    // Closes the file; false with *error when a write failed. Nothing open: true.
    bool close(QString* error);

private:
    QFile m_file;
    QString m_failure;
};

} // namespace qx740::cli
