#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace qx740 {

// One token of a line of a log text file.
struct LogToken
{
    QByteArray text;
    bool quoted = false; // written in double quotes
};

// Splits one line (without its line break) into tokens: bytes 1 to 32 separate tokens, a run
// of them counting once; a token that begins with a double quote runs to the next lone double
// quote (a doubled one stands for one quote, and an unclosed quote runs to the end of the
// line); any other token is a run of bytes 33 to 255. Fills `tokens`, reusing its storage.
void tokenizeLogLine(QByteArrayView line, std::vector<LogToken>& tokens);

} // namespace qx740
