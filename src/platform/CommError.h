#pragma once

#include <QString>

#include <stdexcept>

namespace qx740 {

// The error the serial component raises: it carries only the message text.
class CommError : public std::runtime_error
{
public:
    explicit CommError(const QString& message) : std::runtime_error(message.toStdString()) {}
    // The message as the user reads it.
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace qx740
