// qx740: the window program.
#include "TFCOMM.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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
    QApplication app(argc, argv);
    // The task-bar entry shows only the window's own title.
    QApplication::setApplicationDisplayName(QString());
    // Ties the window to its desktop entry, so that the desktop shows the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.qx740"));
    // The separator of the process's numeric locale, read once: the decoders write it and
    // the limit edits accept it.
    const QString decimalPoint = QLocale::system().decimalPoint();
    qx740::TFCOMM window(qx740::ModelFlags::thisBuild(), decimalPoint);
    window.show();
    return app.exec();
}
