// The command-line tool's arguments: the input is the argument list, NUL-separated.
#include "FuzzCheck.h"

#include "CliOptions.h"

#include <QStringList>

using namespace qx740;
using qx740::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::initApplication();
    QStringList args;
    qsizetype start = 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // An empty input gives no arguments at all rather than one empty one. Otherwise n NUL bytes
    // give n+1 arguments, so a trailing NUL adds an empty last one: "a\0" gives "a" and "".
    while (start <= bytes.size() && !bytes.isEmpty()) {
        qsizetype end = bytes.indexOf('\0', start);
        if (end < 0)
            end = bytes.size();
        args << QString::fromLocal8Bit(bytes.mid(start, end - start));
        start = end + 1;
    }
    QString error, help;
    const auto options = cli::parseArguments(args, &error, &help);
    // parseArguments refuses by returning no options, with either the error filled or, for --help,
    // the help text.
    check(options.has_value() || !error.isEmpty() || !help.isEmpty(),
          "a refused command line says why", bytes);
    check(!options || error.isEmpty(), "an accepted command line has no error", bytes);
    return 0;
}
