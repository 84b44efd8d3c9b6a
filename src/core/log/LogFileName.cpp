#include "LogFileName.h"

#include "TargetFile.h"
#include "shell/Texts.h"

namespace qx740::LogFileName {

QString extension(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < slash)
        return {};
    return fileName.mid(dot);
}

bool isXml(const QString& fileName)
{
    return extension(fileName) == QLatin1String(".xml");
}

QString withDefaultExtension(const QString& fileName)
{
    // A device or a pipe is written as it is named: /dev/stdout must not become a new file
    // called /dev/stdout.xls.
    if (fileName.isEmpty() || !extension(fileName).isEmpty() || isDeviceOrPipe(fileName))
        return fileName;
    return fileName + QLatin1Char('.') + QLatin1String(texts::kDefaultExtension);
}

QString suffixOfFilter(const QString& nameFilter)
{
    const qsizetype star = nameFilter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    qsizetype end = star + 2;
    while (end < nameFilter.size() && nameFilter.at(end).isLetterOrNumber())
        ++end;
    return nameFilter.mid(star + 2, end - star - 2);
}

} // namespace qx740::LogFileName
