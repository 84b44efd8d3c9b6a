// The three serial assemblers against a plain transcription of their rules, on the same
// receive events: the same frames must reach the decoder, in the same order, and what waits
// between events must agree. The transcription keeps every text whole and unbounded; where
// the assemblers keep less (the head of an overlong frame, a cut accumulation, a bounded
// backlog) the comparison allows exactly that and nothing more.
#include "FuzzCheck.h"

#include "link/FrameAssemblers.h"

#include <string>
#include <vector>

using namespace qx740;
using qx740::fuzz::check;

namespace {

std::string byteText(unsigned char b)
{
    static const char* digits = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0xF]};
}

// Fourteen bytes whose high digits count 1 to E.
struct Plain415
{
    std::string frameHex, indexNibbles, lcdHex;
    std::vector<std::string> decoded;

    void receive(const unsigned char* data, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string t = byteText(data[i]);
            frameHex += t[1];
            indexNibbles += t[0];
            if (t[0] != 'E')
                continue;
            lcdHex = frameHex;
            if (indexNibbles == "123456789ABCDE")
                decoded.push_back(lcdHex);
            indexNibbles.clear();
            frameHex.clear();
        }
    }
};

// Ended by a carriage return; taken when the first and eleventh digits read "AD".
struct Plain452
{
    std::string frameHex, indexNibbles, lcdHex;
    std::vector<std::string> decoded;

    void receive(const unsigned char* data, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string t = byteText(data[i]);
            if (data[i] != 0x0D) {
                frameHex += t[1];
                indexNibbles += t[0];
                continue;
            }
            frameHex += 'D';
            indexNibbles += '0';
            lcdHex = frameHex;
            std::string key = frameHex.substr(0, 1);
            if (frameHex.size() >= 11)
                key += frameHex[10];
            if (key == "AD")
                decoded.push_back(lcdHex);
            indexNibbles.clear();
            frameHex.clear();
        }
    }
};

// The texts of all bytes accumulate; the first "0D0A" ends one frame per event.
struct Plain411
{
    std::string lcdHex;
    std::vector<std::string> decoded;

    // Returns how many complete frames the accumulation held before one was taken.
    std::size_t receive(const unsigned char* data, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            lcdHex += byteText(data[i]);
        const std::size_t complete = frames(lcdHex);
        const std::size_t p = lcdHex.find("0D0A");
        if (p == std::string::npos)
            return complete;
        const std::string frame = lcdHex.substr(0, p + 4);
        const std::string rest = lcdHex.substr(p + 4);
        lcdHex.clear();
        for (std::size_t k = 1; k < frame.size() && k < 64; k += 2)
            lcdHex += frame[k];
        if (frame[3] == 'F')
            decoded.push_back(lcdHex);
        lcdHex = rest;
        return complete;
    }

    // Frames that the first-match rule would take one after another.
    static std::size_t frames(const std::string& text, std::string* open = nullptr)
    {
        std::size_t n = 0, at = 0;
        for (std::size_t p = text.find("0D0A"); p != std::string::npos; p = text.find("0D0A", at)) {
            ++n;
            at = p + 4;
        }
        if (open)
            *open = text.substr(at);
        return n;
    }
};

// What the bounded text keeps of a whole one: all of it, or its first `keep` characters.
bool keptOf(std::string_view kept, const std::string& whole, std::size_t keep)
{
    return kept == std::string_view(whole).substr(0, keep);
}

// Event sizes from a small generator that the input's first byte seeds: mostly short reads,
// now and then a long one that brings many frames at once.
struct Events
{
    std::uint32_t state;
    std::size_t next()
    {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t r = state >> 8;
        return (r & 7) == 0 ? 1 + (r >> 3) % 4096 : 1 + (r >> 3) % 32;
    }
};

std::string text(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& f : v)
        s += f + "\n";
    return s;
}

QByteArray detail(const std::string& a, const std::string& b)
{
    return QByteArray::fromStdString("ours:\n" + a + "\nplain:\n" + b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int which = data[0] % 3;
    Events events{data[0]};
    const unsigned char* bytes = data + 1;
    const std::size_t n = size - 1;

    std::string lcdHex;
    std::vector<std::string> decoded;
    const auto record = [&] { decoded.push_back(lcdHex); };

    if (which == 0) {
        H415Assembler a;
        Plain415 p;
        for (std::size_t at = 0; at < n;) {
            const std::size_t k = std::min(events.next(), n - at);
            a.receive(bytes + at, k, lcdHex, record);
            p.receive(bytes + at, k);
            at += k;
            check(decoded == p.decoded, "415: the same frames decoded",
                  detail(text(decoded), text(p.decoded)));
            check(keptOf(lcdHex, p.lcdHex, 64), "415: LcdHex", detail(lcdHex, p.lcdHex));
            check(keptOf(a.frameHex(), p.frameHex, 64), "415: FrameHex");
            check(keptOf(a.indexNibbles(), p.indexNibbles, 64), "415: IndexNibbles");
        }
    } else if (which == 1) {
        H452Assembler a;
        Plain452 p;
        for (std::size_t at = 0; at < n;) {
            const std::size_t k = std::min(events.next(), n - at);
            a.receive(bytes + at, k, lcdHex, record);
            p.receive(bytes + at, k);
            at += k;
            check(decoded.size() == p.decoded.size(), "452: as many frames decoded",
                  detail(text(decoded), text(p.decoded)));
            for (std::size_t i = 0; i < decoded.size(); ++i)
                check(keptOf(decoded[i], p.decoded[i], H452Assembler::kKeep),
                      "452: the frames decoded");
            check(keptOf(lcdHex, p.lcdHex, H452Assembler::kKeep), "452: LcdHex",
                  detail(lcdHex, p.lcdHex));
            check(keptOf(a.frameHex(), p.frameHex, H452Assembler::kKeep), "452: FrameHex");
        }
    } else {
        CComm1Assembler a;
        Plain411 p;
        for (std::size_t at = 0; at < n;) {
            const std::size_t k = std::min(events.next(), n - at);
            a.receive(bytes + at, k, lcdHex, record);
            const std::size_t complete = p.receive(bytes + at, k);
            at += k;
            // Past a backlog of kMaxWaiting frames the assembler drops the oldest on purpose.
            if (complete > CComm1Assembler::kMaxWaiting)
                return 0;
            check(decoded == p.decoded, "411: the same frames decoded",
                  detail(text(decoded), text(p.decoded)));
            std::string open;
            const std::size_t waiting = Plain411::frames(p.lcdHex, &open);
            check(a.waitingFrames() == waiting, "411: as many frames wait");
            // The open frame: whole, or its head, a cut and its latest characters.
            const std::size_t cut = lcdHex.find('-');
            if (cut == std::string::npos) {
                check(lcdHex == open, "411: the open frame", detail(lcdHex, open));
            } else {
                check(cut == 64 && open.size() > 4096 && lcdHex.compare(0, 64, open, 0, 64) == 0 &&
                          std::string_view(open).ends_with(std::string_view(lcdHex).substr(65)),
                      "411: the cut open frame", detail(lcdHex, open));
            }
        }
    }
    return 0;
}
