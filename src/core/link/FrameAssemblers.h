#pragma once

#include "NibbleText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace qx740 {

// Called for each accepted frame, with LcdHex already holding it. A reference to the caller's
// callable, valid for the call only: the session hands one over for every received byte, so it
// must cost no copy.
class FrameCallback
{
public:
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FrameCallback>>>
    FrameCallback(F&& f) // NOLINT: implicit, as a std::function would be
        : m_object(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          m_call([](void* o) { (*static_cast<std::remove_reference_t<F>*>(o))(); })
    {
    }
    void operator()() const { m_call(m_object); }

private:
    void* m_object;
    void (*m_call)(void*);
};

// 14-byte frames whose bytes carry their position in the high four bits (1, 2, ... E); a byte
// with high digit E ends a frame. LcdHex gets the frame's low digits.
class H415Assembler
{
public:
    void receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                 const FrameCallback& onAccepted);
    std::string_view frameHex() const { return m_frameHex.kept(); }
    std::string_view indexNibbles() const { return m_indexNibbles.kept(); }
    // Characters read, written or copied so far: what the assembly cost, in a figure that
    // does not depend on the machine.
    std::uint64_t work() const { return m_work; }
    // Memory the assembly state holds.
    std::size_t stateBytes() const { return sizeof(*this); }

private:
    // Accepted frames have exactly 14 bytes; longer ones only need to be recognised as longer.
    NibbleText<64> m_frameHex;
    NibbleText<64> m_indexNibbles;
    std::uint64_t m_work = 0;
};

// Frames ended by a carriage return; accepted when the first digit is A and the eleventh D.
class H452Assembler
{
public:
    // Frames longer than this many bytes reach the decoder with their first kKeep digits;
    // the decoder reads only the first 32.
    static constexpr std::size_t kKeep = 4096;

    void receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                 const FrameCallback& onAccepted);
    std::string_view frameHex() const { return m_frameHex.kept(); }
    // Characters read, written or copied so far.
    std::uint64_t work() const { return m_work; }
    // Memory the assembly state holds.
    std::size_t stateBytes() const { return sizeof(*this); }

private:
    NibbleText<kKeep> m_frameHex;
    NibbleText<kKeep> m_indexNibbles;
    std::uint64_t m_work = 0;
};

// Frames ended by CR LF, found as the text "0D0A" in the accumulated byte texts; at most one
// frame per receive event. Accepted when the low digit of the second byte is F.
//
// Between events LcdHex holds the text of the frame not yet ended. Frames that are complete
// but wait for a later event (more than one ended in the same event) are kept apart, already
// reduced to what the decoder reads, in a queue of kMaxWaiting; past that the oldest waiting
// frame is dropped, so a stream faster than the events costs bounded memory and the display
// falls at most kMaxWaiting events behind.
class CComm1Assembler
{
public:
    // More than a port read of real frames (2048 bytes of frames of at least 17 bytes).
    static constexpr std::size_t kMaxWaiting = 256;

    void receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                 const FrameCallback& onAccepted);
    // Complete frames waiting for their receive event.
    std::size_t waitingFrames() const { return m_waitingCount; }
    // Frames dropped from a full queue since start.
    std::uint64_t droppedFrames() const { return m_dropped; }
    // Characters read, written or copied so far.
    std::uint64_t work() const { return m_work; }
    // Memory the assembly state holds, LcdHex (which holds the open frame) included.
    std::size_t stateBytes(const std::string& lcdHex) const
    {
        return sizeof(*this) + lcdHex.capacity();
    }

private:
    // Of an endless accumulation only the head reaches the decoder (64 characters: the first
    // 32 bytes) and only the last three characters can start the "0D0A" that ends it.
    static constexpr std::size_t kHead = 64;
    static constexpr std::size_t kLimit = 4096;
    // Bytes turned into text at a time, so that one large event keeps the text small too.
    static constexpr std::size_t kStep = 1024;

    // What the decoder reads of a frame: the low digits of its first 32 bytes, and whether
    // its type digit is F.
    struct Frame
    {
        std::array<char, kHead / 2> digits{};
        std::uint8_t length = 0;
        bool accepted = false;
    };

    void append(const unsigned char* data, std::size_t count, std::string& acc);
    void push(std::string_view frameText);
    void bound(std::string& acc);

    std::array<Frame, kMaxWaiting> m_waiting{};
    std::size_t m_waitingFirst = 0;
    std::size_t m_waitingCount = 0;
    // No "0D0A" begins before this position of the accumulation: the search resumes here.
    std::size_t m_searched = 0;
    std::uint64_t m_dropped = 0;
    std::uint64_t m_work = 0;
};

} // namespace qx740
