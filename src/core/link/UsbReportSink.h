#pragma once

#include <QtGlobal>

namespace qx740 {

// Where the cable's input reports go, and what the USB link needs of the program around it.
class UsbReportSink
{
public:
    virtual ~UsbReportSink() = default;
    // One input report's data bytes (the report ID excluded).
    virtual void HidDeviceData(const unsigned char* data, qsizetype count) = 0;
    // A report arrived: the count of empty reports that the silence watchdog reads restarts.
    virtual void resetIdleReports() = 0;
    // Whether this build passes the cable's data on at all.
    virtual bool allowsUsbData() const = 0;
};

} // namespace qx740
