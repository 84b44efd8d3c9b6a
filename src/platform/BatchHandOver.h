#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace qx740 {

// One batch of received bytes on its way from a reader thread to the GUI thread. The reader
// reads into buffer(), offers the batch and waits until the GUI thread has handed it on, so at
// most one batch is in flight and the buffer is never read and handed on at the same time.
class BatchHandOver
{
public:
    // The most bytes a batch holds.
    static constexpr std::size_t kCapacity = 5120;
    using Receive = std::function<void(const char* bytes, std::size_t count)>;

    // Reader: where the next batch is read to (kCapacity bytes).
    char* buffer() { return m_buffer.data(); }

    // Reader: offers the first count bytes of buffer(), calls notify (which must make the GUI
    // thread call serve() soon) and waits until the batch was handed on. Returns false if
    // stop() was called meanwhile; the batch then stays offered for the next serve().
    bool offer(std::size_t count, const std::function<void()>& notify);

    // GUI thread: hands the offered batch, if any, to receive (with one zero byte after it,
    // not counted), then lets the reader go on, also when receive throws.
    void serve(const Receive& receive);

    // Any thread: a reader waiting in offer() returns at once; later offers do not wait.
    void stop();

private:
    enum class State { Idle, Offered, Serving };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Idle;
    bool m_stopped = false;
    std::size_t m_count = 0;
    std::array<char, kCapacity + 1> m_buffer{};
};

} // namespace qx740
