// A serial capture through the session the command-line tool's replay uses: one assembler
// bound, every byte a receive event of its own on the replay's virtual clock.
#pragma once

#include "SessionOutput.h"

#include "session/VirtualClockReplay.h"

namespace qx740::fuzz {

inline void runSerialSession(ReceiveHandler handler, const uint8_t* data, size_t size)
{
    initApplication();
    const ModelFlags flags = ModelFlags::thisBuild();
    VirtualClockReplay clock(applyModelFlags(flags).baudRate, QTime(0, 0));
    MeterSession session(flags, QStringLiteral("."), clock);
    session.setReceiveHandler(handler);
    watchOutput(session, [&clock] { return clock.elapsedSeconds(); });
    clock.feed(session, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
}

} // namespace qx740::fuzz
