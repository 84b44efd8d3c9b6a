#pragma once

namespace qx740 {

// Sets the port's input and output speed to any number of bits per second, also those termios
// has no constant for (14400, 56000, 128000, 256000). Returns false if the driver refused.
bool setLineSpeed(int fd, int bitsPerSecond);

// The port's output speed in bits per second, or -1 if it cannot be read.
int lineSpeed(int fd);

} // namespace qx740
