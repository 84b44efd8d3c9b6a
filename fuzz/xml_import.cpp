// Any bytes as a log XML data packet: read as a stream, the log replaced only by a whole file.
#include "LogFileInput.h"

#include "log/XmlImportJob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qx740::fuzz::runImport(data, size, ".xml", [](qx740::ReadingLogTable& t, const QString& f) {
        return std::make_unique<qx740::XmlImportJob>(t, f);
    });
    return 0;
}
