#pragma once

#include "CliOptions.h"

#include <QString>

#include <functional>
#include <memory>

namespace qx740 {
class AutosaveWriter;
class MeterSession;
} // namespace qx740

namespace qx740::cli {

// The log-file options of a run: --import before the first byte, --autosave during the run,
// --export and --report at its end. Failures go to standard error through `error` and make
// the run's status 1. A failed import or autosave ends the run before it starts; a failed
// export or report does not keep the other from being written.
class LogFileOptions
{
public:
    LogFileOptions(const CliOptions& options, std::function<void(const QString&)> error);
    ~LogFileOptions();

    // True when the command line asks for a report: the tool then needs a GUI application.
    static bool wantsReport(int argc, char* argv[]);

    // Imports the files and starts the autosave; false when an import or the autosave failed.
    bool beforeRun(MeterSession& session);
    // Writes the export and the report; the run's status (0 or 1) counting every failure.
    int afterRun(MeterSession& session);

private:
    const CliOptions& m_options;
    std::function<void(const QString&)> m_error;
    std::unique_ptr<AutosaveWriter> m_autosave;
    int m_status = 0;
};

} // namespace qx740::cli
