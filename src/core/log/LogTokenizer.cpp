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
    tokens.clear();
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isSeparator(line[i]))
            ++i;
        if (i >= n)
            return;
        LogToken& t = tokens.emplace_back();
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
            t.text = line.sliced(b, i - b).toByteArray();
        }
    }
}

} // namespace qx740
