// What every fuzz target shares: a Qt core application for the classes that want one, and a
// check that stops the run with a message, so that libFuzzer keeps the input as a finding.
#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace qx740::fuzz {

// Stops the run when cond is false; what names the broken promise.
inline void check(bool cond, const char* what, const QByteArray& detail = {})
{
    if (cond)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.left(4096).constData());
    std::abort();
}

// One application for the whole run, made before the first input.
inline void initApplication()
{
    static int argc = 1;
    static char name[] = "qx740-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace qx740::fuzz
