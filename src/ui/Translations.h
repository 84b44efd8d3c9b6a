#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace qx740 {

// The languages the window's texts are translated into, besides English.
QStringList translatedLanguages();

// Installs the window's texts and Qt's own (the standard buttons and dialogs) for the
// locale's languages, the first that has a translation; English needs none. The file and
// record formats never go through them. Returns the language installed, or an empty string.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

} // namespace qx740
