#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace qx740 {

// Reassembles the payload of the cable's input reports into frames ended by CR LF. Payload
// collects as byte texts ("UsbHex"); an empty report takes out at most one frame, and a frame
// that starts with the byte 0x30 goes to the callback with LcdHex holding one digit per byte
// and the frame type (the low four bits of its second byte).
class UsbReportAssembler
{
public:
    using FrameCallback = std::function<void(int frameType)>;

    // An endless stream without CR LF keeps this many characters of its open frame at most.
    static constexpr std::size_t kOpenLimit = 4096;
    // The head of a frame that every decoder reads: the texts of its first 32 bytes.
    static constexpr std::size_t kHead = 64;
    // Complete frames waiting for empty reports; beyond this the oldest waiting one is dropped.
    static constexpr std::size_t kMaxWaiting = 256;
    // Characters the waiting frames may hold together; beyond this the oldest are dropped too
    // (the newest always stays), so long frames cannot multiply the limit of an open one.
    static constexpr std::size_t kWaitingLimit = 16384;

    // One input report's data bytes (the report ID excluded). idleReports is IdleReportCount.
    // LcdHex is set for a taken frame starting with 0x30 and emptied after the callback.
    void receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                 int& idleReports, const FrameCallback& onFrame);

    // The payload not yet consumed, as byte texts; a cut stream shows "-" where it was cut.
    std::string UsbHex() const;
    bool UsbFrameOpen() const { return m_frameOpen; }
    // Characters read, written or copied so far: what the reassembly cost, in a figure that
    // does not depend on the machine.
    std::uint64_t work() const { return m_work; }
    // Memory the reassembly state holds.
    std::size_t stateBytes() const
    {
        return sizeof(*this) + m_open.capacity() + m_waitingChars +
               m_waiting.size() * sizeof(std::string);
    }

private:
    void append(const unsigned char* payload, std::size_t count);
    void takeFrame(std::string& lcdHex, const FrameCallback& onFrame);

    // UsbHex is kept split at every "0D0A": the frames that are complete, in order, and the
    // open text after the last one. Taking a frame then is popping the first.
    std::deque<std::string> m_waiting;
    std::string m_open;
    std::size_t m_waitingChars = 0;
    bool m_frameOpen = false;
    std::uint64_t m_work = 0;
};

} // namespace qx740
