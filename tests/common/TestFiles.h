/*
 * Reads and writes whole files for tests, reporting any failed open as a GoogleTest failure.
 */
#pragma once

// Whole files read and written by tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace qx740::test {

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A failed open is non-fatal and names the path; the caller then gets an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate drops earlier contents; a failed open returns at once, writing nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace qx740::test
