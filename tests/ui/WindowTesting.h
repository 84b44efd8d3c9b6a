#pragma once

// Helpers of the window tests: a pseudo-terminal for the serial port, message-box answering,
// and what every test of the real window needs.
#include "LogGrid.h"
#include "TFCOMM.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace qx740::test {

// A pseudo-terminal whose slave side the window opens as its serial port.
class Pty
{
public:
    Pty()
    {
        char name[128] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        // A process the test starts must not hold the line open.
        ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
        ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        m_path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        closeMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    const QString& path() const { return m_path; }
    void write(const QByteArray& bytes)
    {
        ASSERT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }
    // Our own slave descriptor keeps the line up until the window has its own.
    void closeSlave()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

private:
    int m_master = -1, m_slave = -1;
    QString m_path;
};

inline QString text(QWidget& root, const char* name)
{
    QWidget* w = root.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w ? w->property("text").toString() : QString();
}

// Runs fn while a watcher hands every message box that opens to answer; returns their texts.
inline QStringList answeringMessageBoxes(const std::function<void(QMessageBox*)>& answer,
                                         const std::function<void()>& fn)
{
    QStringList texts;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            answer(box);
        }
    });
    watcher.start(10);
    fn();
    return texts;
}

// Runs fn while a watcher clicks button on every message box that opens; returns their texts.
inline QStringList withMessageBoxes(QMessageBox::StandardButton button,
                                    const std::function<void()>& fn)
{
    return answeringMessageBoxes([button](QMessageBox* box) { box->button(button)->click(); }, fn);
}

// Shows the window and waits until it has the keyboard.
inline void activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

inline void connectTo(TFCOMM& w, const QString& device)
{
    w.portChoice().setExplicitDevice(device);
    w.findChild<QAction*>(QStringLiteral("START1"))->trigger();
}

// The grid shows the rows the command-line tool wrote for the same bytes: every column but the
// time of day, which each takes from its own clock; the tool writes "NULL" for an empty text.
inline void expectGridShowsCliRows(LogGrid& grid, const QList<QByteArray>& rows)
{
    ASSERT_EQ(grid.rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QByteArray> fields = rows[r].trimmed().split('\t');
        for (int c : {0, 2, 3, 4, 5}) {
            QString shown = grid.cellText(r, c);
            if (shown.trimmed().isEmpty())
                shown = QStringLiteral("NULL");
            EXPECT_EQ(shown, QString::fromUtf8(fields[c])) << "row " << r << " column " << c;
        }
    }
}

} // namespace qx740::test
