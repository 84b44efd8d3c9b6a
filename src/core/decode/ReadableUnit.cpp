#include "ReadableUnit.h"

#include <QHash>

namespace qx740 {

QString readableUnit(const QString& unitText)
{
    // "^" and ">" read as the Celsius and Fahrenheit signs the glass draws for them.
    static const QHash<QString, QString> kReadable = {
        {QStringLiteral("m|s"), QStringLiteral("m/s")},
        {QStringLiteral("ft|min"), QStringLiteral("ft/min")},
        {QStringLiteral("Km|h"), QStringLiteral("km/h")},
        {QStringLiteral("X10"), QStringLiteral("x10")},
        {QStringLiteral("X100"), QStringLiteral("x100")},
        {QStringLiteral("#"), QStringLiteral("°C")},
        {QStringLiteral("^"), QStringLiteral("°C")},
        {QStringLiteral("$"), QStringLiteral("°F")},
        {QStringLiteral(">"), QStringLiteral("°F")},
    };
    return kReadable.value(unitText, unitText);
}

} // namespace qx740
