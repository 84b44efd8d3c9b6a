// Any bytes as a log text file: split into lines and tokens, appended to the log.
#include "LogFileInput.h"

#include "log/TextImportJob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qx740::fuzz::runImport(data, size, ".txt", [](qx740::ReadingLogTable& t, const QString& f) {
        return std::make_unique<qx740::TextImportJob>(t, f);
    });
    return 0;
}
