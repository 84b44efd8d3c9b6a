// Serial bytes through the 411 assembler and its decoder, as the command-line replay runs them.
#include "SerialSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qx740::fuzz::runSerialSession(qx740::ReceiveHandler::CComm1ReceiveData, data, size);
    return 0;
}
