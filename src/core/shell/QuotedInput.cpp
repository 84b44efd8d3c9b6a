#include "QuotedInput.h"

namespace qx740 {

namespace {
constexpr int kShownCharacters = 80;

void appendEscaped(QString& out, uint byte)
{
    out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

bool isPrintable(char32_t c)
{
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && QChar::isPrint(c);
}

// The length of the valid UTF-8 sequence at s (at most n bytes) and its code point; 0 when
// the bytes there are no such sequence.
int utf8Sequence(const unsigned char* s, qsizetype n, char32_t* c)
{
    int len = 0;
    char32_t v = 0;
    if (s[0] >= 0xC2 && s[0] <= 0xDF) {
        len = 2;
        v = s[0] & 0x1F;
    } else if (s[0] >= 0xE0 && s[0] <= 0xEF) {
        len = 3;
        v = s[0] & 0x0F;
    } else if (s[0] >= 0xF0 && s[0] <= 0xF4) {
        len = 4;
        v = s[0] & 0x07;
    } else {
        return 0;
    }
    if (n < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (s[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no characters.
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) ||
        (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    *c = v;
    return len;
}
} // namespace

QString quotedInput(QByteArrayView bytes)
{
    QString out;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (int shown = 0; i < n && shown < kShownCharacters; ++shown) {
        char32_t c = s[i];
        int len = 1;
        if (c >= 0x80)
            len = utf8Sequence(s + i, n - i, &c);
        if (len == 0 || !isPrintable(c)) {
            appendEscaped(out, s[i]);
            ++i;
            continue;
        }
        out += QStringView(QChar::fromUcs4(c));
        i += len;
    }
    if (i < n)
        out += QChar(0x2026);
    return out;
}

QString quotedInput(QStringView text)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (int shown = 0; i < n && shown < kShownCharacters; ++shown) {
        char32_t c = text[i].unicode();
        int len = 1;
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            len = 2;
        }
        if (!isPrintable(c)) {
            // A character beyond a byte is shown as its UTF-8 bytes, as it came in.
            const QByteArray utf8 = text.mid(i, len).toUtf8();
            for (char b : utf8)
                appendEscaped(out, uchar(b));
        } else {
            out += text.mid(i, len);
        }
        i += len;
    }
    if (i < n)
        out += QChar(0x2026);
    return out;
}

} // namespace qx740
