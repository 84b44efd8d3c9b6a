// qx740: the window program.
#include "TFCOMM.h"
#include "Translations.h"
#include "shell/QuotedInput.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kUsage[] =
    "Usage: qx740 [--demo | --port DEVICE] [LOGFILE]\n"
    "  --demo         start the demo meter at once\n"
    "  --port DEVICE  connect to the meter on this serial port at once (/dev/ttyUSB0)\n"
    "  LOGFILE        open this log file (.xml, or the text log) into the log\n";

// True when Qt has somewhere to show the window: a display server, or a platform chosen
// explicitly (offscreen, vnc, ...). Without one, Qt aborts with a message about the xcb plugin
// that tells a newcomer nothing, so the program says what to do instead.
bool haveDisplay(int argc, char* argv[])
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!haveDisplay(argc, argv)) {
        std::fputs(
            "qx740: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): start it in a "
            "desktop session, under a virtual display with \"xvfb-run bash scripts/run.sh\", "
            "or use qx740-cli on a headless machine.\n",
            stderr);
        return 1;
    }
    // Past the user's file size limit a save or the autosave fails as on a full disk, with its
    // message and the rows kept, where the signal would end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    qx740::installWindowStyle();
    // The window in the user's language; the files it writes stay as they are.
    qx740::installTranslations(app);
    // The task-bar entry shows only the window's own title.
    QApplication::setApplicationDisplayName(QString());
    // Ties the window to its desktop entry, so that the desktop shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.qx740"));
    // The separator of the process's numeric locale, read once: the decoders write it and
    // the limit edits accept it.
    const QString decimalPoint = QLocale::system().decimalPoint();
    // qx740 [--demo | --port DEVICE] [LOGFILE]: what the desktop entry and a shell pass.
    QString port, logFile;
    bool demo = false;
    const QStringList args = QApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == QLatin1String("--demo")) {
            demo = true;
        } else if (a == QLatin1String("--port") && i + 1 < args.size() && !args[i + 1].isEmpty()) {
            port = args[++i];
        } else if (!a.startsWith(QLatin1Char('-')) && logFile.isEmpty()) {
            logFile = a;
        } else {
            std::fprintf(stderr, "qx740: unexpected argument \"%s\"\n%s",
                         qx740::quotedInput(a).toLocal8Bit().constData(), kUsage);
            return 2;
        }
    }
    if (demo && !port.isEmpty()) {
        std::fprintf(stderr, "qx740: give --demo or --port, not both\n%s", kUsage);
        return 2;
    }
    qx740::TFCOMM window(qx740::ModelFlags::thisBuild(), decimalPoint);
    // ~/.config/qx740/qx740.conf: what the user chose last time, saved when the program ends.
    QSettings settings(QStringLiteral("qx740"), QStringLiteral("qx740"));
    window.restoreSettings(settings);
    QObject::connect(&app, &QApplication::aboutToQuit, &window,
                     [&] { window.saveSettings(settings); });
    window.show();
    // Once the window is on screen, so that any question or error shows over it.
    QTimer::singleShot(0, &window, [&] {
        if (!logFile.isEmpty())
            window.importLog(logFile);
        if (demo) {
            window.DemoMeterClick();
        } else if (!port.isEmpty()) {
            window.portChoice().setExplicitDevice(port);
            window.BTCon1Click();
        }
    });
    return app.exec();
}
