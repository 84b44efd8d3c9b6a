/*
 * Picks the import job by the file name's extension and builds the texts the window shows after a
 * save or a load; only a lowercase ".xml" name gets the XML importer.
 */
#include "LogFiles.h"

#include "LogFileName.h"
#include "TextImportJob.h"
#include "XmlImportJob.h"
#include "shell/Texts.h"

namespace qx740::LogFiles {

std::unique_ptr<LogFileJob> importJob(ReadingLogTable& table, const QString& fileName)
{
    if (LogFileName::isXml(fileName))
        return std::make_unique<XmlImportJob>(table, fileName);
    return std::make_unique<TextImportJob>(table, fileName);
}

QString savedMessage(const QString& fileName)
{
    // The prefix goes through texts::tr while the suffix is appended untranslated.
    return texts::tr(texts::kSaveScussPrefix) + fileName + QLatin1String(texts::kSaveScussSuffix);
}

QString saveFailedMessage(const QString& fileName, const QString& reason)
{
    return texts::tr(texts::kCouldNotSave) + fileName + QLatin1Char('\n') + reason;
}

QString loadFailedDetail(const QString& fileName, const QString& reason)
{
    return fileName + QStringLiteral(": ") + reason;
}

} // namespace qx740::LogFiles
