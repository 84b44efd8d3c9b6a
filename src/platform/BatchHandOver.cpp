/*
 * Passes one buffer of bytes from a reader thread to the GUI thread with a three-state handshake
 * under one mutex. offer() moves Idle to Offered, serve() moves Offered to Serving, and serve()'s
 * guard object sets Idle again and wakes the waiting offer().
 */
#include "BatchHandOver.h"

namespace qx740 {

bool BatchHandOver::offer(std::size_t count, const std::function<void()>& notify)
{
    {
        std::lock_guard lock(m_mutex);
        m_count = count;
        m_state = State::Offered;
    }
    // notify runs without the lock held, so the GUI thread can enter serve() straight away.
    notify();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_state == State::Idle || m_stopped; });
    return m_state == State::Idle && !m_stopped;
}

void BatchHandOver::serve(const Receive& receive)
{
    std::size_t count = 0;
    {
        std::lock_guard lock(m_mutex);
        // With no batch offered, serve() returns without calling receive.
        if (m_state != State::Offered)
            return;
        m_state = State::Serving;
        count = m_count;
    }
    struct Release
    {
        BatchHandOver* self;
        // Runs when serve() returns or receive throws, so a waiting reader is always released.
        ~Release()
        {
            std::lock_guard lock(self->m_mutex);
            self->m_state = State::Idle;
            self->m_changed.notify_all();
        }
    } release{this};
    // The buffer holds kCapacity + 1 bytes, so the zero byte still fits after a full batch.
    m_buffer[count] = 0;
    if (receive)
        receive(m_buffer.data(), count);
}

void BatchHandOver::stop()
{
    std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

} // namespace qx740
