#pragma once

#include "LcdImage.h"

#include <QByteArray>
#include <QList>

#include <string_view>

namespace qx740 {

// The frame families a meter can send on its serial line.
enum class FrameFamily {
    F415, // 14 bytes, the position in each byte's high four bits
    F452, // ended by a carriage return
    F411, // ended by carriage return and line feed
};

// Turns what the display shows into the bytes the meter sends. The only encoder of the
// program: the demo meter, the simulator and the tests all build their frames here.
class FrameEncoder
{
public:
    // How many frame digits a family carries; later bits of the display do not travel.
    static int digitsOf(FrameFamily family);
    // The bytes of one frame showing `image`, as the family sends it.
    static QByteArray encode(const LcdImage& image, FrameFamily family);

    // A 14-byte frame: each byte carries its position (1..E) in the high four bits and one
    // frame digit in the low four.
    static QByteArray bytes415(std::string_view hex14);
    // A CR-ended frame whose bytes carry the digits in their low four bits. The high digit 3
    // keeps every byte printable and away from CR and LF.
    static QByteArray bytes452(std::string_view hex);
    // A CR LF-ended frame whose bytes carry the digits in their low four bits. The high digit 3
    // keeps the byte texts free of any accidental "0D0A".
    static QByteArray bytes411(std::string_view hex);
    // The bytes of one frame of the USB cable showing `image`: 0x30, the frame type of the
    // family (0 for 415, 3 for 452, F for 411), the display digits, CR LF; every byte carries
    // its digit in the low four bits.
    static QByteArray encodeUsb(const LcdImage& image, FrameFamily family);
    // The input reports (data bytes, report ID excluded) that carry `payload` over the cable:
    // each starts with its payload count, holds at most kUsbPayloadPerReport bytes and is
    // padded with zeros to kUsbReportSize; one empty report follows, which hands the frame on.
    static QList<QByteArray> usbReports(const QByteArray& payload);
    // Data bytes of one input report, and the most payload bytes one of them carries.
    static constexpr int kUsbReportSize = 8;
    static constexpr int kUsbPayloadPerReport = kUsbReportSize - 1;
    // Bytes in one frame of the family, its end included.
    static int bytesPerFrame(FrameFamily family);
};

} // namespace qx740
