// Serial bytes through the 452 assembler and its decoder, as the command-line replay runs them.
#include "SerialSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qx740::fuzz::runSerialSession(qx740::ReceiveHandler::H452RData, data, size);
    return 0;
}
