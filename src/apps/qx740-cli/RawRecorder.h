#pragma once

#include "log/TargetFile.h"

#include <QString>

#include <memory>

namespace qx740::cli {

// Writes what a live run received to a file exactly as it arrived: the serial bytes for
// `--replay`, or the USB cable's input reports for `--replay-usb`. The capture goes to a
// temporary file beside the target that takes the target's place when the run ends well, so
// a failed capture never costs an earlier one of the same name.
class RawRecorder
{
public:
    RawRecorder();
    ~RawRecorder();
    // Starts the capture; false with *error when the file cannot be written.
    bool open(const QString& fileName, QString* error);
    // Appends a batch of serial bytes; a failure is remembered for close().
    void write(const char* data, qsizetype count);
    // Appends one input report (data bytes, report ID excluded) as a line of `--replay-usb`:
    // two-digit hexadecimal numbers separated by blanks.
    void writeReport(const unsigned char* data, qsizetype count);
    // Puts the capture in place; false with *error when anything failed. Nothing open: true.
    bool close(QString* error);

private:
    std::unique_ptr<TargetFile> m_file;
    QString m_fileName;
};

} // namespace qx740::cli
