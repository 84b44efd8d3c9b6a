#include "TReadThread.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace qx740 {

TReadThread::TReadThread(int stopEvent, int port, std::shared_ptr<BatchHandOver> handOver,
                         std::function<void()> dataReady, std::function<void()> hungUp)
    : m_stopEvent(stopEvent), m_port(port), m_handOver(std::move(handOver)),
      m_dataReady(std::move(dataReady)), m_onHangUp(std::move(hungUp))
{
}

TReadThread::~TReadThread()
{
    wait();
}

void TReadThread::start()
{
    m_thread = std::thread([this] { run(); });
}

void TReadThread::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TReadThread::run()
{
    // The stop event first: when both are ready, stopping wins.
    pollfd fds[2] = {{m_stopEvent, POLLIN, 0}, {m_port, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break; // cannot wait any more: end as if hung up
        }
        if (fds[0].revents != 0)
            return;
        if (fds[1].revents == 0)
            continue;
        const ssize_t n = ::read(m_port, m_handOver->buffer(), BatchHandOver::kCapacity);
        if (n > 0) {
            if (!m_handOver->offer(std::size_t(n), m_dataReady))
                return;
            continue;
        }
        // Readiness without bytes only repeats while the line is healthy; a hung-up line
        // reads as end of file or as an error, and would wake poll at once forever.
        const bool lineDown = fds[1].revents & (POLLHUP | POLLERR | POLLNVAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR) && !lineDown)
            continue;
        break;
    }
    m_hungUp = true;
    m_onHangUp();
}

} // namespace qx740
