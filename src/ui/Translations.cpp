#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qx740 {

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("zh_CN"), QStringLiteral("ja")};
}

namespace {
// The translation for one of the user's languages: "" for English (the texts' own), a
// language of translatedLanguages(), or null when there is none for it.
QString translationFor(const QString& uiLanguage)
{
    const QLocale l(uiLanguage);
    switch (l.language()) {
    case QLocale::English:
        return QLatin1String("");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    case QLocale::Chinese:
        // Simplified characters: the mainland's and Singapore's; Taiwan and Hong Kong write
        // traditional ones, which this translation does not serve.
        return l.script() == QLocale::TraditionalHanScript ? QString() : QStringLiteral("zh_CN");
    default:
        return {};
    }
}
} // namespace

QString installTranslations(QCoreApplication& app, const QLocale& locale)
{
    // The user's languages in order (LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG): the
    // first that is English or translated wins.
    QString language;
    for (const QString& ui : locale.uiLanguages()) {
        language = translationFor(ui);
        if (!language.isNull())
            break;
    }
    if (language.isEmpty())
        return {};
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/qx740_") + language)) {
        delete own;
        return {};
    }
    app.installTranslator(own);
    // Qt's standard buttons ("Yes", "Cancel") and file dialogs, where the system has them.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace qx740
