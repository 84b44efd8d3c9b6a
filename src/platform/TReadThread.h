#pragma once

#include "BatchHandOver.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace qx740 {

// The serial component's reader thread. It waits on the stop event and the port at once,
// reads whatever the port has queued and hands each batch over synchronously; it ends when
// the stop event is signalled or the port hangs up.
class TReadThread
{
public:
    // stopEvent: an eventfd that ends the thread when it becomes readable; port: the open
    // port (non-blocking); dataReady: makes the GUI thread serve handOver soon; hungUp: called
    // on the reader thread, once, when the port hangs up and the thread ends because of it.
    TReadThread(int stopEvent, int port, std::shared_ptr<BatchHandOver> handOver,
                std::function<void()> dataReady, std::function<void()> hungUp);
    // Waits for the thread to end; signal the stop event first.
    ~TReadThread();
    TReadThread(const TReadThread&) = delete;
    TReadThread& operator=(const TReadThread&) = delete;

    // Starts the thread; throws std::system_error if it cannot be created.
    void start();
    // Waits for the thread to end.
    void wait();
    // True once the thread ended because the port hung up.
    bool hungUp() const { return m_hungUp.load(); }

private:
    void run();

    const int m_stopEvent;
    const int m_port;
    std::shared_ptr<BatchHandOver> m_handOver;
    std::function<void()> m_dataReady;
    std::function<void()> m_onHangUp;
    std::atomic<bool> m_hungUp{false};
    std::thread m_thread;
};

} // namespace qx740
