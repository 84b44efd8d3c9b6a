#pragma once

// A pseudo-terminal for the serial tests: the component or the command-line tool opens the
// terminal side by its name, the test plays the meter on the other side.

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace qx740::test {

struct PtyPair
{
    PtyPair()
    {
        char buffer[128] = {};
        EXPECT_EQ(::openpty(&master, &terminal, buffer, nullptr, nullptr), 0);
        name = QString::fromLatin1(buffer);
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
    }
    ~PtyPair()
    {
        closeMaster();
        if (terminal >= 0)
            ::close(terminal);
    }
    // No line discipline: bytes sent before the far side opens the terminal arrive unchanged.
    void makeRaw() const
    {
        termios t{};
        ::tcgetattr(terminal, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(terminal, TCSANOW, &t);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // The meter sends these bytes (blocks while the terminal's input is full).
    void send(const QByteArray& bytes) const
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::write(master, bytes.constData() + done, std::size_t(bytes.size() - done));
            ASSERT_GT(n, 0);
            done += n;
        }
    }
    // Bytes sent that nobody has read from the terminal yet.
    int unread() const
    {
        // Sent bytes reach the terminal's input queue from a kernel work item; polling the
        // terminal waits for that work when the queue looks empty, so no byte is in between.
        pollfd p{terminal, POLLIN, 0};
        ::poll(&p, 1, 0);
        int n = -1;
        ::ioctl(terminal, FIONREAD, &n);
        return n;
    }
    // The meter side goes away: the terminal side hangs up.
    void closeMaster()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }

    int master = -1;
    int terminal = -1; // our own descriptor of the terminal side, to read its settings back
    QString name;
};

// Runs the event loop until done() holds; false if it did not within the time limit, which
// only guards against a hanging test.
inline bool waitFor(const std::function<bool()>& done, int ms = 60000)
{
    QTimer wake; // so that the loop wakes to look at done() even when nothing happens
    wake.start(20);
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Waits, without running the event loop, until the component's reader has taken every sent
// byte from the terminal: a batch is then in hand-over and the GUI thread has not served it.
inline bool waitUntilRead(const PtyPair& pty, int ms = 60000)
{
    const QDeadlineTimer deadline(ms);
    while (pty.unread() != 0) {
        if (deadline.hasExpired())
            return false;
        ::usleep(1000);
    }
    return true;
}

} // namespace qx740::test
