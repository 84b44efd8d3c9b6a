#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace qx740 {

// Where logged rows are published: a broker and the topic levels every topic starts with.
struct MqttTarget
{
    bool tls = false;
    // A host name or an address as getaddrinfo() takes it (an IPv6 address without brackets).
    QString host;
    quint16 port = 1883;
    std::optional<QString> user;
    std::optional<QString> password;
    // One or more topic levels, as in "plant/room1": no wildcards, no empty level.
    QString prefix;
    // The CA certificates for TLS, set by the caller from its own option; empty means the
    // system's certificate folder.
    QString caFile;

    // "host:port" as people write it, an IPv6 address in brackets; for messages.
    QString endpoint() const;
};

// Parses mqtt://[user[:password]@]host[:port]/topic-prefix, or mqtts://... for TLS (ports
// 1883 and 8883 by default). The user name and password are %-decoded, so "@", ":" and "/"
// in them are written %40, %3A and %2F; the topic prefix is taken as written. On failure
// returns nothing and sets *error to one line that the caller puts after its option name
// ("--mqtt: <error>"); it never repeats the password.
std::optional<MqttTarget> parseMqttUrl(QStringView url, QString* error);

} // namespace qx740
