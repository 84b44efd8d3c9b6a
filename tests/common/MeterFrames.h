// Builders for what the meter sends, so that tests state a frame by what its display shows
// (digits, points, symbol bits) rather than by hand-made hexadecimal digits.
#pragma once

#include "session/MeterSession.h"
#include "sim/FrameEncoder.h"
#include "sim/LcdImage.h"

#include <QByteArray>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qx740::test {

// The display and the frame bytes come from the program's one frame encoder.
using LcdBits = LcdImage;

// Segments a b c f g e d of a character the meter draws; throws for one it cannot draw.
inline std::string_view segmentsOf(char ch)
{
    const std::string_view p = qx740::segmentPattern(ch);
    if (p.empty())
        throw std::invalid_argument("no segment pattern for this character");
    return p;
}

// A 14-byte serial frame: each byte carries its position (1..E) in the high four bits and one
// frame digit in the low four.
inline QByteArray bytes415(std::string_view hex14)
{
    return FrameEncoder::bytes415(hex14);
}

// A CR LF-ended frame whose bytes carry the digits in their low four bits.
inline QByteArray bytes411(std::string_view hex)
{
    return FrameEncoder::bytes411(hex);
}

// A CR-ended frame whose bytes carry the digits in their low four bits.
inline QByteArray bytes452(std::string_view hex)
{
    return FrameEncoder::bytes452(hex);
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Hands a decoder a full 32-digit frame, as the USB link does. The CR link writes LcdHex even
// for a frame it rejects, so a frame that does not start with "A" leaves its 31 digits and the
// carriage return's "D" there without decoding it. Bits 125 to 128 (the "D") are read by no
// decoder.
inline std::string stageLcdHex(MeterSession& s, const LcdBits& bits)
{
    std::string hex = bits.hex(32);
    if (hex[0] == 'A' || hex[31] != '0')
        throw std::invalid_argument("frame would be decoded or loses bits on the way");
    hex.pop_back();
    const QByteArray b = bytes452(hex);
    s.H452RData(b.constData(), b.size());
    return hex + 'D';
}

inline void send(MeterSession& s, const QByteArray& b)
{
    s.receive(b.constData(), b.size());
}

// Records every decoder call of a session with the frame it saw.
struct DecoderCalls
{
    explicit DecoderCalls(MeterSession& s)
    {
        QObject::connect(&s, &MeterSession::decoderCalled, &m_context, [this, &s](Decoder d) {
            decoders.push_back(d);
            frames.push_back(s.lcdHex());
        });
    }
    std::size_t size() const { return decoders.size(); }
    std::vector<Decoder> decoders;
    std::vector<std::string> frames;

private:
    QObject m_context; // ends the connection with this recorder
};

} // namespace qx740::test
