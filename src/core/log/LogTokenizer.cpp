#include "LogTokenizer.h"

namespace qx740 {

namespace {
bool isSeparator(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}
} // namespace

void tokenizeLogLine(QByteArrayView line, std::vector<LogToken>& tokens)
{
    // The tokens of the last line are reused, texts and all: a line of a large file then
    // allocates nothing.
    std::size_t used = 0;
    const auto next = [&]() -> LogToken& {
        if (used == tokens.size())
            tokens.emplace_back();
        LogToken& t = tokens[used++];
        t.text.resize(0);
        t.quoted = false;
        return t;
    };
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isSeparator(line[i]))
            ++i;
        if (i >= n)
            break;
        LogToken& t = next();
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        t.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i; // the closing quote; what follows starts a new token
                    break;
                }
                t.text += line[i++];
            }
        } else {
            const qsizetype b = i;
            while (i < n && !isSeparator(line[i]))
                ++i;
            t.text.append(line.sliced(b, i - b));
        }
    }
    tokens.resize(used);
}

} // namespace qx740
