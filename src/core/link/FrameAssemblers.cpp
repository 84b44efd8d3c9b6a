#include "FrameAssemblers.h"

#include <algorithm>
#include <cstring>

namespace qx740 {

namespace {

// Where "0D0A" first begins in text at or after from, or npos. It looks for the D, which is
// rarer than the 0 in most streams (an all-zero one has no D at all).
std::size_t findCrLf(const std::string& text, std::size_t from)
{
    const char* s = text.data();
    const std::size_t n = text.size();
    for (std::size_t i = from + 1; i + 2 < n; ++i) {
        const void* d = std::memchr(s + i, 'D', n - 2 - i);
        if (!d)
            break;
        i = std::size_t(static_cast<const char*>(d) - s);
        if (s[i - 1] == '0' && s[i + 1] == '0' && s[i + 2] == 'A')
            return i - 1;
    }
    return std::string::npos;
}

} // namespace

void H415Assembler::receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                            const FrameCallback& onAccepted)
{
    static constexpr std::string_view kIndex = "123456789ABCDE";
    m_work += count;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned b = data[i];
        const char high = hexDigit(b >> 4);
        m_frameHex.append(hexDigit(b));
        m_indexNibbles.append(high);
        if (high != 'E')
            continue;
        lcdHex.assign(m_frameHex.kept());
        m_work += lcdHex.size();
        const bool accepted =
            m_indexNibbles.length() == kIndex.size() && m_indexNibbles.kept() == kIndex;
        if (accepted)
            onAccepted();
        m_indexNibbles.clear();
        m_frameHex.clear();
    }
}

void H452Assembler::receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                            const FrameCallback& onAccepted)
{
    m_work += count;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned b = data[i];
        if (b != 0x0D) {
            m_frameHex.append(hexDigit(b));
            m_indexNibbles.append(hexDigit(b >> 4));
            continue;
        }
        m_frameHex.append('D');
        m_indexNibbles.append('0');
        // A frame's copy costs no more than its own bytes did.
        lcdHex.assign(m_frameHex.kept());
        m_work += lcdHex.size();
        if (m_frameHex.at(0) == 'A' && m_frameHex.at(10) == 'D')
            onAccepted();
        m_indexNibbles.clear();
        m_frameHex.clear();
    }
}

void CComm1Assembler::receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                              const FrameCallback& onAccepted)
{
    for (std::size_t at = 0; at < count; at += kStep)
        append(data + at, std::min(kStep, count - at), lcdHex);
    if (m_waitingCount == 0)
        return;

    // One frame per event: the oldest complete one.
    const Frame frame = m_waiting[m_waitingFirst];
    m_waitingFirst = (m_waitingFirst + 1) % kMaxWaiting;
    --m_waitingCount;
    std::string open;
    open.swap(lcdHex);
    lcdHex.assign(frame.digits.data(), frame.length);
    m_work += frame.length;
    if (frame.accepted)
        onAccepted();
    lcdHex = std::move(open);
}

void CComm1Assembler::append(const unsigned char* data, std::size_t count, std::string& acc)
{
    for (std::size_t i = 0; i < count; ++i) {
        acc.push_back(hexDigit(data[i] >> 4));
        acc.push_back(hexDigit(data[i]));
    }
    m_work += 2 * count;

    // Every complete frame is taken out now, so the text never holds more than the open one.
    // The search goes on from where the last one stopped: the text before it was searched.
    std::size_t start = 0;
    for (std::size_t p = findCrLf(acc, m_searched); p != std::string::npos;
         p = findCrLf(acc, start)) {
        push(std::string_view(acc).substr(start, p + 4 - start));
        start = p + 4;
    }
    m_work += acc.size() - m_searched;
    if (start > 0) {
        acc.erase(0, start);
        m_work += acc.size();
    }
    // A "0D0A" can begin up to three characters before the text's end.
    m_searched = acc.size() < 3 ? 0 : acc.size() - 3;
    bound(acc);
}

void CComm1Assembler::push(std::string_view frameText)
{
    Frame f;
    for (std::size_t k = 1; k < frameText.size() && k < kHead; k += 2)
        f.digits[f.length++] = frameText[k];
    f.accepted = frameText.size() >= 4 && frameText[3] == 'F';
    m_work += f.length;
    if (m_waitingCount == kMaxWaiting) {
        m_waitingFirst = (m_waitingFirst + 1) % kMaxWaiting;
        --m_waitingCount;
        ++m_dropped;
    }
    m_waiting[(m_waitingFirst + m_waitingCount) % kMaxWaiting] = f;
    ++m_waitingCount;
}

void CComm1Assembler::bound(std::string& acc)
{
    // Without "0D0A" the middle can never matter: the frame's head goes to the decoder, and
    // a later "0D0A" can begin at most three characters before the end. A character that is
    // no hexadecimal digit stands in for the middle, so that head and tail, which never stood
    // side by side, cannot form a "0D0A" across the cut.
    if (acc.size() <= kLimit)
        return;
    acc.replace(kHead, acc.size() - kHead - 3, 1, '-');
    m_work += kHead + 4;
    m_searched = acc.size() - 3;
}

} // namespace qx740
