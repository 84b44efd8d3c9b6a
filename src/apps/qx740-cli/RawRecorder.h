#pragma once

#include <QFile>
#include <QString>

namespace qx740::cli {

// Writes what a live run received to a file exactly as it arrived: the serial bytes for
// `--replay`, or the USB cable's input reports for `--replay-usb`. Each batch or report goes
// out at once, so a capture cut short by a crash holds all it received.
class RawRecorder
{
public:
    // Creates (or empties) the file; false with *error when it cannot.
    bool open(const QString& fileName, QString* error);
    // Appends a batch of serial bytes; a failure is remembered for close().
    void write(const char* data, qsizetype count);
    // Appends one input report (data bytes, report ID excluded) as a line of `--replay-usb`:
    // two-digit hexadecimal numbers separated by blanks.
    void writeReport(const unsigned char* data, qsizetype count);
    // Closes the file; false with *error when a write failed. Nothing open: true.
    bool close(QString* error);

private:
    QFile m_file;
    QString m_failure;
};

} // namespace qx740::cli
