#include "FrameEncoder.h"

namespace qx740 {

namespace {

int nibble(char h)
{
    return h <= '9' ? h - '0' : (h & ~0x20) - 'A' + 10;
}

QByteArray lowDigits(std::string_view hex)
{
    QByteArray b;
    b.reserve(qsizetype(hex.size() + 2));
    for (char h : hex)
        b.append(char(0x30 | nibble(h)));
    return b;
}

} // namespace

int FrameEncoder::digitsOf(FrameFamily family)
{
    switch (family) {
    case FrameFamily::F415:
        return 14;
    case FrameFamily::F452:
        return 10; // the carriage return adds the eleventh, "D"
    case FrameFamily::F411:
        return 26;
    }
    return 0;
}

int FrameEncoder::bytesPerFrame(FrameFamily family)
{
    switch (family) {
    case FrameFamily::F415:
        return 14;
    case FrameFamily::F452:
        return 11;
    case FrameFamily::F411:
        return 28;
    }
    return 0;
}

QByteArray FrameEncoder::encode(const LcdImage& image, FrameFamily family)
{
    std::string hex = image.hex(digitsOf(family));
    switch (family) {
    case FrameFamily::F415:
        return bytes415(hex);
    case FrameFamily::F452:
        // The receiver takes a frame that starts with "A"; the first digit is no segment.
        hex[0] = 'A';
        return bytes452(hex);
    case FrameFamily::F411:
        // The receiver takes a frame whose second digit is "F"; it is no segment either.
        hex[1] = 'F';
        return bytes411(hex);
    }
    return {};
}

QByteArray FrameEncoder::encodeUsb(const LcdImage& image, FrameFamily family)
{
    // The decoders read 32 digits (26 for the 411 family); CR and LF are the last two.
    std::string hex = image.hex(family == FrameFamily::F411 ? 26 : 30);
    hex[0] = '0';
    hex[1] = family == FrameFamily::F415 ? '0' : family == FrameFamily::F452 ? '3' : 'F';
    return bytes411(hex);
}

QList<QByteArray> FrameEncoder::usbReports(const QByteArray& payload)
{
    QList<QByteArray> reports;
    for (qsizetype at = 0; at < payload.size(); at += kUsbPayloadPerReport) {
        const QByteArray part = payload.mid(at, kUsbPayloadPerReport);
        QByteArray r(kUsbReportSize, '\0');
        r[0] = char(part.size());
        r.replace(1, part.size(), part);
        reports << r;
    }
    reports << QByteArray(kUsbReportSize, '\0');
    return reports;
}

QByteArray FrameEncoder::bytes415(std::string_view hex14)
{
    QByteArray b;
    b.reserve(qsizetype(hex14.size()));
    for (std::size_t i = 0; i < hex14.size(); ++i)
        b.append(char(((i + 1) << 4) | std::size_t(nibble(hex14[i]))));
    return b;
}

QByteArray FrameEncoder::bytes452(std::string_view hex)
{
    return lowDigits(hex) + '\r';
}

QByteArray FrameEncoder::bytes411(std::string_view hex)
{
    return lowDigits(hex) + "\r\n";
}

} // namespace qx740
