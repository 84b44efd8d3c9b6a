#include "UsbReportAssembler.h"

#include "NibbleText.h"

namespace qx740 {

namespace {
// The cut in a shortened frame: no hexadecimal digit, so no "0D0A" can form across it.
constexpr char kCut = '-';
} // namespace

void UsbReportAssembler::receive(const unsigned char* data, std::size_t count, std::string& lcdHex,
                                 int& idleReports, const FrameCallback& onFrame)
{
    // The count nibble is read as a decimal digit: 0xA to 0xF count as an empty report.
    const unsigned nibble = count > 0 ? data[0] & 0x0F : 0;
    const std::size_t n = nibble <= 9 ? nibble : 0;
    if (n >= 1) {
        idleReports = 0;
        append(data + 1, std::min(n, count - 1));
        m_frameOpen = true;
        return;
    }
    if (!m_frameOpen) {
        ++idleReports;
        return;
    }
    if (!m_waiting.empty())
        takeFrame(lcdHex, onFrame);
    m_frameOpen = !m_waiting.empty() || !m_open.empty();
}

void UsbReportAssembler::append(const unsigned char* payload, std::size_t count)
{
    // A "0D0A" can begin up to three characters before the new text.
    std::size_t from = m_open.size() < 3 ? 0 : m_open.size() - 3;
    for (std::size_t i = 0; i < count; ++i) {
        m_open.push_back(hexDigit(payload[i] >> 4));
        m_open.push_back(hexDigit(payload[i]));
    }
    m_work += 2 * count + (m_open.size() - from);
    for (std::size_t p = m_open.find("0D0A", from); p != std::string::npos;
         p = m_open.find("0D0A")) {
        m_waiting.push_back(m_open.substr(0, p + 4));
        m_waitingChars += p + 4;
        m_open.erase(0, p + 4);
        // What is left after a "0D0A" is part of this report's text: a few characters.
        m_work += p + 4 + 2 * m_open.size();
        while (m_waiting.size() > kMaxWaiting ||
               (m_waitingChars > kWaitingLimit && m_waiting.size() > 1)) {
            m_waitingChars -= m_waiting.front().size();
            m_waiting.pop_front();
        }
    }
    // Of an open frame that outgrows the limit only its head can reach a decoder, and only its
    // last three characters can start the "0D0A" that ends it; the middle is cut out.
    if (m_open.size() > kOpenLimit) {
        m_open.replace(kHead, m_open.size() - kHead - 3, 1, kCut);
        m_work += kHead + 4;
    }
}

void UsbReportAssembler::takeFrame(std::string& lcdHex, const FrameCallback& onFrame)
{
    const std::string frame = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_waitingChars -= frame.size();
    m_work += frame.size();
    if (frame.size() < 2 || frame[0] != '3' || frame[1] != '0')
        return;
    lcdHex.clear();
    // The second character of each byte text; a cut frame hands on its head.
    for (std::size_t k = 1; k < frame.size() && frame[k - 1] != kCut && frame[k] != kCut; k += 2)
        lcdHex.push_back(frame[k]);
    const char t = lcdHex.size() > 1 ? lcdHex[1] : '0';
    onFrame(t <= '9' ? t - '0' : t - 'A' + 10);
    lcdHex.clear();
}

std::string UsbReportAssembler::UsbHex() const
{
    std::string all;
    for (const std::string& f : m_waiting)
        all += f;
    return all + m_open;
}

} // namespace qx740
