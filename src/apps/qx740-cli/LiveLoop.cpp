#include "LiveLoop.h"

#include "session/MeterSession.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace qx740::cli {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &c, 1);
}

} // namespace

void runLiveLoop(QCoreApplication& app, MeterSession& session, std::optional<double> duration)
{
    QTimer watchdog, sampling;
    QObject::connect(&watchdog, &QTimer::timeout, &session, &MeterSession::ConTimerTimer);
    QObject::connect(&sampling, &QTimer::timeout, &session, &MeterSession::TrecordTimer);
    watchdog.start(100);
    sampling.start(1000);
    if (duration)
        QTimer::singleShot(qint64(*duration * 1000), &app, &QCoreApplication::quit);
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        // A closed terminal or a service manager's reload: the run ends with every row written.
        std::signal(SIGHUP, onSignal);
    }
    app.exec();
}

} // namespace qx740::cli
