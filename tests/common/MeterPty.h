#pragma once

// A raw pseudo-terminal that a test hands to the command-line tool as its serial port; the
// test plays the meter on the other side and can make the device vanish.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qx740::test {

struct MeterPty
{
    MeterPty()
    {
        char buffer[128] = {};
        EXPECT_EQ(::openpty(&master, &slave, buffer, nullptr, nullptr), 0);
        // The tool must not inherit our side of the line, or it could never vanish.
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        ::fcntl(slave, F_SETFD, FD_CLOEXEC);
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
        name = QString::fromLatin1(buffer);
    }
    ~MeterPty() { close(); }
    MeterPty(const MeterPty&) = delete;
    MeterPty& operator=(const MeterPty&) = delete;

    // The meter sends these bytes.
    void write(const QByteArray& bytes) const
    {
        EXPECT_EQ(::write(master, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    }
    // Both sides closed: for the tool, the device has vanished.
    void close()
    {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
        slave = master = -1;
    }

    int master = -1, slave = -1;
    QString name;
};

} // namespace qx740::test
