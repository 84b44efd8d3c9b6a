// Builders for what the USB cable sends: input reports whose first data byte counts the
// payload bytes that follow, and meter frames as they travel inside them.
#pragma once

#include "MeterFrames.h"
#include "link/HidDevice.h"

#include <QList>

namespace qx740::test {

// Data bytes of one input report: 8 of them, the count first, unused bytes filled with 0xEE
// to show that nothing reads them.
inline QByteArray report(const QByteArray& payload)
{
    QByteArray r(1, char(payload.size()));
    r += payload;
    while (r.size() < 8)
        r += char(0xEE);
    return r;
}

inline const QByteArray kEmptyReport = report({});

// The payload cut into reports of at most `chunk` bytes.
inline QList<QByteArray> reportsOf(const QByteArray& payload, int chunk = 7)
{
    QList<QByteArray> out;
    for (qsizetype i = 0; i < payload.size(); i += chunk)
        out << report(payload.mid(i, chunk));
    return out;
}

// A USB frame: the byte 0x30, then the frame type, then the 30 further digits of a display
// (bits 9 and up), each in the low four bits of a byte 0x3?, and CR LF.
inline QByteArray usbFrame(int type, const LcdBits& bits)
{
    std::string hex = bits.hex(32);
    hex[0] = '0';
    hex[1] = "0123456789ABCDEF"[type];
    return bytes411(hex);
}

// The cable as the device list names it, and another device.
inline HidDeviceInfo cableInfo(const QString& path = QStringLiteral("/dev/hidraw3"))
{
    return {QStringLiteral("USB to Serial"), QString(), 0x1234, 0x5678, path};
}
inline HidDeviceInfo mouseInfo()
{
    return {QStringLiteral("Optical Mouse"), QString(), 0x046D, 0xC077,
            QStringLiteral("/dev/hidraw0")};
}

} // namespace qx740::test
