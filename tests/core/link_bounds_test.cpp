// Endless and hostile streams through the frame assemblers and the USB reassembly: the state
// stays small and the work grows with the input alone. The work is each assembler's own count
// of the characters it read, wrote or copied, so the check does not depend on the machine.
#include "MeterFrames.h"
#include "UsbReports.h"
#include "link/FrameAssemblers.h"
#include "link/UsbReportAssembler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace qx740;
using namespace qx740::test;

namespace {

#if defined(QX740_SANITIZED)
// The sanitizer build runs many times slower; the bounds are the same at any volume.
constexpr std::size_t kVolume = std::size_t(8) << 20;
#else
constexpr std::size_t kVolume = std::size_t(100) << 20;
#endif
constexpr std::size_t kStateLimit = 64 * 1024;
// Characters of work per input byte allowed: the assemblers need a few.
constexpr std::uint64_t kWorkPerByte = 16;

enum class Kind { Random, Zero, NoEnd, Frames };

const char* name(Kind k)
{
    switch (k) {
    case Kind::Random:
        return "random bytes";
    case Kind::Zero:
        return "all zero";
    case Kind::NoEnd:
        return "never ends a frame";
    case Kind::Frames:
        return "back-to-back frames";
    }
    return "";
}

// An endless byte stream of one kind, handed out in pieces.
class Stream
{
public:
    // noEndMask keeps every byte of the no-end stream off the frame end; frame is repeated.
    Stream(Kind kind, unsigned noEndMask, QByteArray frame)
        : m_kind(kind), m_mask(noEndMask), m_frame(std::move(frame))
    {
    }

    void fill(unsigned char* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            switch (m_kind) {
            case Kind::Random:
                p[i] = byte();
                break;
            case Kind::Zero:
                p[i] = 0;
                break;
            case Kind::NoEnd:
                p[i] = byte() & m_mask;
                break;
            case Kind::Frames:
                p[i] = static_cast<unsigned char>(m_frame[m_at]);
                m_at = (m_at + 1) % m_frame.size();
                break;
            }
        }
    }
    // An event size: a port read of 1 to 2048 bytes, small ones often.
    std::size_t eventSize() { return (m_rng() % 4 == 0) ? 1 + m_rng() % 16 : 1 + m_rng() % 2048; }

private:
    unsigned char byte()
    {
        if (m_left == 0) {
            m_bits = m_rng();
            m_left = 8;
        }
        --m_left;
        const auto b = static_cast<unsigned char>(m_bits);
        m_bits >>= 8;
        return b;
    }

    Kind m_kind;
    unsigned m_mask;
    QByteArray m_frame;
    qsizetype m_at = 0;
    std::mt19937_64 m_rng{740};
    std::uint64_t m_bits = 0;
    int m_left = 0;
};

struct Outcome
{
    std::size_t maxState = 0;
    std::uint64_t work = 0;
    std::uint64_t decoded = 0;
    std::uint64_t events = 0;
};

// Feeds kVolume bytes of the stream to a serial assembler, event by event.
template <typename Assembler, typename StateOf>
Outcome feed(Assembler& a, Stream& s, StateOf stateOf)
{
    Outcome o;
    std::string lcdHex;
    std::vector<unsigned char> buf(2048);
    for (std::size_t done = 0; done < kVolume; ++o.events) {
        const std::size_t n = std::min(s.eventSize(), kVolume - done);
        s.fill(buf.data(), n);
        a.receive(buf.data(), n, lcdHex, [&] { ++o.decoded; });
        o.maxState = std::max(o.maxState, stateOf(a, lcdHex));
        done += n;
    }
    o.work = a.work();
    return o;
}

void expectBounded(const Outcome& o)
{
    EXPECT_LT(o.maxState, kStateLimit);
    EXPECT_LE(o.work, kWorkPerByte * kVolume);
}

TEST(AssemblerBounds, Frames415)
{
    const QByteArray frame = bytes415("0123456789ABCD");
    // High digits 0 to 7 only: never the E that ends a frame.
    for (Kind k : {Kind::Random, Kind::Zero, Kind::NoEnd, Kind::Frames}) {
        SCOPED_TRACE(name(k));
        H415Assembler a;
        Stream s(k, 0x7F, frame);
        const Outcome o = feed(a, s, [](const H415Assembler& x, const std::string& lcd) {
            return x.stateBytes() + lcd.capacity();
        });
        expectBounded(o);
        if (k == Kind::Frames) {
            EXPECT_EQ(o.decoded, kVolume / std::size_t(frame.size()));
        }
    }
}

TEST(AssemblerBounds, Frames452)
{
    const QByteArray frame = bytes452("A000000000");
    // Low digits 0 to 7 only: never the byte 0x0D.
    for (Kind k : {Kind::Random, Kind::Zero, Kind::NoEnd, Kind::Frames}) {
        SCOPED_TRACE(name(k));
        H452Assembler a;
        Stream s(k, 0xF7, frame);
        const Outcome o = feed(a, s, [](const H452Assembler& x, const std::string& lcd) {
            return x.stateBytes() + lcd.capacity();
        });
        expectBounded(o);
        if (k == Kind::Frames) {
            EXPECT_EQ(o.decoded, kVolume / std::size_t(frame.size()));
        }
    }
}

TEST(AssemblerBounds, Frames411)
{
    const QByteArray frame = bytes411("1F" + std::string(30, '8'));
    // Digits 0 to 7 only: no "D" or "A", so no "0D0A" across bytes either.
    for (Kind k : {Kind::Random, Kind::Zero, Kind::NoEnd, Kind::Frames}) {
        SCOPED_TRACE(name(k));
        CComm1Assembler a;
        Stream s(k, 0x77, frame);
        const Outcome o = feed(a, s, [](const CComm1Assembler& x, const std::string& lcd) {
            return x.stateBytes(lcd);
        });
        expectBounded(o);
        if (k == Kind::Frames) {
            // One frame per event; the backlog of an event that brought many is cut.
            EXPECT_EQ(o.decoded, o.events);
            EXPECT_GT(a.droppedFrames(), 0u);
            EXPECT_GE(a.waitingFrames(), CComm1Assembler::kMaxWaiting - 1);
        }
    }
}

TEST(AssemblerBounds, UsbReports)
{
    const QByteArray frame = usbFrame(0, LcdBits().main("1234"));
    for (Kind k : {Kind::Random, Kind::Zero, Kind::NoEnd, Kind::Frames}) {
        SCOPED_TRACE(name(k));
        UsbReportAssembler a;
        // Reports of eight data bytes: a count and up to seven payload bytes. The zero stream
        // is all empty reports; the others carry payload in every report, and random ones
        // also bring empty reports and counts the report cannot hold.
        Stream payload(k, 0x77, frame);
        std::mt19937 rng(415);
        std::string lcdHex;
        int idle = 0;
        std::uint64_t frames = 0;
        std::size_t maxState = 0;
        unsigned char r[8];
        for (std::size_t done = 0; done < kVolume; done += sizeof r) {
            payload.fill(r + 1, sizeof r - 1);
            if (k == Kind::Random)
                r[0] = static_cast<unsigned char>(rng());
            else
                r[0] = k == Kind::Zero ? 0 : 7;
            a.receive(r, sizeof r, lcdHex, idle, [&](int) { ++frames; });
            maxState = std::max(maxState, a.stateBytes() + lcdHex.capacity());
        }
        EXPECT_LT(maxState, kStateLimit);
        EXPECT_LE(a.work(), kWorkPerByte * kVolume);
        if (k == Kind::NoEnd) {
            EXPECT_TRUE(a.UsbFrameOpen());
        }
        if (k == Kind::Frames) {
            // No empty report came: every frame still waits, the oldest dropped.
            EXPECT_EQ(frames, 0u);
            a.receive(reinterpret_cast<const unsigned char*>(kEmptyReport.constData()),
                      std::size_t(kEmptyReport.size()), lcdHex, idle, [&](int) { ++frames; });
            EXPECT_EQ(frames, 1u);
        }
    }
}

// A backlog longer than the queue keeps the newest frames, still one per event, in order.
TEST(CComm1Assembler, BacklogKeepsTheNewestFramesOnePerEvent)
{
    CComm1Assembler a;
    std::string lcdHex;
    std::vector<std::string> decoded;
    const auto receive = [&](const QByteArray& b) {
        a.receive(reinterpret_cast<const unsigned char*>(b.constData()), std::size_t(b.size()),
                  lcdHex, [&] { decoded.push_back(lcdHex); });
    };
    const auto frameNo = [](int i) {
        return bytes411("1F" + QByteArray::number(i, 16).rightJustified(3, '0').toStdString());
    };
    QByteArray burst;
    const int total = int(CComm1Assembler::kMaxWaiting) + 44;
    for (int i = 0; i < total; ++i)
        burst += frameNo(i);
    receive(burst + bytes({0x31}));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0], "1F02CDA"); // frame 44 (0x02C): the 44 oldest were dropped
    EXPECT_EQ(a.droppedFrames(), 44u);
    EXPECT_EQ(lcdHex, "31");

    for (int i = 0; i < 300; ++i)
        receive(bytes({0x32}));
    ASSERT_EQ(decoded.size(), CComm1Assembler::kMaxWaiting);
    EXPECT_EQ(decoded.back(), "1F12BDA"); // the last frame of the burst, 299
    EXPECT_EQ(a.waitingFrames(), 0u);
    EXPECT_EQ(lcdHex.size(), 2u * 300 + 2);
}

} // namespace

namespace {

// Long USB frames that no empty report takes out: their total is bounded too, the newest kept.
TEST(UsbReportAssembler, LongWaitingFramesKeepTheStateSmallAndTheNewestFrame)
{
    UsbReportAssembler a;
    std::string lcdHex;
    int idle = 0;
    std::vector<std::string> seen;
    const auto send = [&](const QByteArray& r) {
        a.receive(reinterpret_cast<const unsigned char*>(r.constData()), std::size_t(r.size()),
                  lcdHex, idle, [&](int) { seen.push_back(lcdHex); });
    };
    for (int f = 0; f < 40; ++f) {
        QByteArray frame =
            bytes411("0" + std::string(1, "0123456789ABCDEF"[f % 16]) + std::string(1498, '5'));
        for (const QByteArray& r : reportsOf(frame))
            send(r);
        ASSERT_LT(a.stateBytes(), kStateLimit);
    }
    send(kEmptyReport);
    ASSERT_EQ(seen.size(), 1u);
    // 1502 bytes, shorter than an open frame may grow: it arrives whole, CR LF included.
    EXPECT_EQ(seen[0].size(), 1502u);
    // Only the newest few fit; the first taken is one of the last frames sent.
    const std::size_t kept = UsbReportAssembler::kWaitingLimit / (2 * 1502);
    ASSERT_GE(kept, 1u);
    EXPECT_EQ(seen[0][1], "0123456789ABCDEF"[(40 - kept) % 16]);
}

} // namespace
