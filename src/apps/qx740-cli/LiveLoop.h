#pragma once

#include <optional>

class QCoreApplication;

namespace qx740 {
class MeterSession;
}

namespace qx740::cli {

// Runs the event loop of a live run with the session's 100 ms link watchdog and 1 s sampling
// tick, until something calls app.quit(), the duration (seconds) ends, or SIGINT, SIGTERM or SIGHUP
// comes.
void runLiveLoop(QCoreApplication& app, qx740::MeterSession& session,
                 std::optional<double> duration);

} // namespace qx740::cli
