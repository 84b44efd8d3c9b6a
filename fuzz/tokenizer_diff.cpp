// The log line tokenizer against a plain transcription of the import's token rules.
#include "FuzzCheck.h"

#include "log/LogTokenizer.h"

#include <string>
#include <vector>

using namespace qx740;
using qx740::fuzz::check;

namespace {

// Codes 1 to 32 separate; a token that begins with a double quote runs to the next lone
// double quote (a doubled one stands for one quote); any other token is a run of codes 33 to
// 255.
std::vector<std::string> plainTokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    const auto separator = [](unsigned char c) { return c >= 1 && c <= 32; };
    while (true) {
        while (i < line.size() && separator(static_cast<unsigned char>(line[i])))
            ++i;
        if (i == line.size())
            return tokens;
        std::string t;
        if (line[i] == '"') {
            ++i;
            while (i < line.size()) {
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    t += '"';
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    break;
                } else {
                    t += line[i++];
                }
            }
        } else {
            while (i < line.size() && static_cast<unsigned char>(line[i]) >= 33)
                t += line[i++];
        }
        tokens.push_back(t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A NUL ends the text of a file, so no line holds one.
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\0'));

    std::vector<LogToken> ours;
    tokenizeLogLine(QByteArrayView(line.data(), qsizetype(line.size())), ours);
    const std::vector<std::string> plain = plainTokens(line);
    check(ours.size() == plain.size(), "as many tokens", QByteArray::fromStdString(line));
    for (std::size_t i = 0; i < plain.size(); ++i)
        check(ours[i].text.toStdString() == plain[i], "the same token",
              QByteArray::fromStdString(line));
    return 0;
}
