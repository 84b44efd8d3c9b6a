#pragma once

// Runs the built qx740-cli as a separate process, as a user would; the including test target
// defines QX740_CLI as the tool's path.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace qx740::test {

// What one run of the tool left behind.
struct CliRun
{
    int exitCode = -1;
    QByteArray out, err;
};

// Runs the tool with the arguments and the bytes on its standard input, to its end.
inline CliRun runCli(const QStringList& args, const QByteArray& stdinBytes = {})
{
    QProcess p;
    p.start(QStringLiteral(QX740_CLI), args);
    if (!stdinBytes.isEmpty())
        p.write(stdinBytes);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Writes the bytes to the open temporary file and returns its name.
inline QString writeTemp(QTemporaryFile& f, const QByteArray& bytes)
{
    EXPECT_TRUE(f.open());
    f.write(bytes);
    f.flush();
    return f.fileName();
}

// The objects of a JSON-lines output; every non-empty line must parse.
inline QList<QJsonObject> jsonLines(const QByteArray& out)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(line, &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << line.constData();
        lines << d.object();
    }
    return lines;
}

} // namespace qx740::test
