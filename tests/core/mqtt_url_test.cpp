// The broker address of the publisher: what is accepted, what each piece becomes, and the one
// line a mistyped address gets.
#include "publish/MqttUrl.h"

#include <gtest/gtest.h>

using namespace qx740;

namespace {

// One accepted address and every part parseMqttUrl is expected to split it into; a null user or
// password means that part must come back as an empty optional, not an empty string.
struct Good
{
    const char* url;
    // True for the mqtts scheme, which also moves the default port from 1883 to 8883, as the first
    // two rows show.
    bool tls;
    const char* host;
    quint16 port;
    const char* user; // nullptr: none given
    // Null for none; an empty string when a ":" follows the user with nothing before "@", as in
    // alice:@h.
    const char* password;
    // The topic prefix after the first "/" past the host, kept as written with no %-decoding.
    const char* prefix;
    // What endpoint() builds: host and port joined by ":", with an IPv6 host put back in brackets,
    // as [::1]:1883.
    const char* endpoint;
};

// One refused address and the exact message parseMqttUrl must leave in its error argument.
struct Bad
{
    const char* url;
    const char* error; // the whole line
};

} // namespace

// Covers scheme letters in upper case, default and explicit ports up to 65535, bracketed IPv6, a
// host with an underscore and a trailing dot, and the splitting and %-decoding of user and
// password.
TEST(MqttUrl, AcceptsEachFormOfAddress)
{
    const Good cases[] = {
        {"mqtt://broker/plant", false, "broker", 1883, nullptr, nullptr, "plant", "broker:1883"},
        {"mqtts://broker.example.org/plant/room1", true, "broker.example.org", 8883, nullptr,
         nullptr, "plant/room1", "broker.example.org:8883"},
        {"MQTT://Broker:1884/a/b/c", false, "Broker", 1884, nullptr, nullptr, "a/b/c",
         "Broker:1884"},
        {"mqtts://10.0.0.2:65535/x", true, "10.0.0.2", 65535, nullptr, nullptr, "x",
         "10.0.0.2:65535"},
        {"mqtt://[::1]/x", false, "::1", 1883, nullptr, nullptr, "x", "[::1]:1883"},
        {"mqtts://[fe80::1:2]:9000/x", true, "fe80::1:2", 9000, nullptr, nullptr, "x",
         "[fe80::1:2]:9000"},
        {"mqtt://meter_pc.local./x", false, "meter_pc.local.", 1883, nullptr, nullptr, "x",
         "meter_pc.local.:1883"},
        {"mqtt://alice@h/x", false, "h", 1883, "alice", nullptr, "x", "h:1883"},
        {"mqtt://alice:@h/x", false, "h", 1883, "alice", "", "x", "h:1883"},
        // Everything after the first ":" is the password; the last "@" ends it.
        {"mqtt://alice:s:e@cr@t@h:1/x", false, "h", 1, "alice", "s:e@cr@t", "x", "h:1"},
        {"mqtt://a%40b%3Ac:p%2Fw%25%C3%A9@h/x", false, "h", 1883, "a@b:c", "p/w%\u00e9", "x",
         "h:1883"},
        // The prefix is taken as written: "%" and spaces are plain topic characters.
        {"mqtt://h/Halle 3/%41", false, "h", 1883, nullptr, nullptr, "Halle 3/%41", "h:1883"},
        {"mqtt://h/Stra\u00dfe", false, "h", 1883, nullptr, nullptr, "Stra\u00dfe", "h:1883"},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.url);
        QString error;
        const auto target = parseMqttUrl(QString::fromUtf8(c.url), &error);
        // Stops this row if parsing fails and prints the parser's own reason, since the checks
        // below dereference the result.
        ASSERT_TRUE(target) << error.toStdString();
        EXPECT_EQ(target->tls, c.tls);
        EXPECT_EQ(target->host, QString::fromUtf8(c.host));
        EXPECT_EQ(target->port, c.port);
        // Builds the expected optional from the nullable field, so null demands no value and ""
        // demands a present but empty one.
        EXPECT_EQ(target->user, c.user ? std::optional(QString::fromUtf8(c.user)) : std::nullopt);
        EXPECT_EQ(target->password,
                  c.password ? std::optional(QString::fromUtf8(c.password)) : std::nullopt);
        EXPECT_EQ(target->prefix, QString::fromUtf8(c.prefix));
        EXPECT_EQ(target->endpoint(), QString::fromUtf8(c.endpoint));
        // No accepted address sets a CA file; it stays empty after parsing.
        EXPECT_TRUE(target->caFile.isEmpty());
    }
}

// Several rows carry the password "secret" ahead of a later fault, such as an empty host or a bad
// %-escape in the password itself, and none of their messages may echo it.
TEST(MqttUrl, RefusesWithOneLineThatNeverShowsThePassword)
{
    // Port text is quoted as written, so "+80", "" and 000001883 are refused rather than read as
    // numbers; control characters in a host or prefix appear escaped, as \x1b or \x09.
    const Bad cases[] = {
        {"tcp://h/x", "the address must begin with mqtt:// or mqtts:// (TLS), as in "
                      "mqtt://[user[:password]@]host[:port]/topic-prefix"},
        {"h/x", "the address must begin with mqtt:// or mqtts:// (TLS), as in "
                "mqtt://[user[:password]@]host[:port]/topic-prefix"},
        {"mqtt:///x", "the address names no broker host, as in "
                      "mqtt://[user[:password]@]host[:port]/topic-prefix"},
        {"mqtt://u:secret@:1/x", "the address names no broker host, as in "
                                 "mqtt://[user[:password]@]host[:port]/topic-prefix"},
        {"mqtt://h", "the address has no topic prefix: add one after the host, as in "
                     "mqtt://broker/plant"},
        {"mqtt://h:1883/", "the address has no topic prefix: add one after the host, as in "
                           "mqtt://broker/plant"},
        {"mqtt://h:0/x", "the port \"0\" is not a number from 1 to 65535"},
        {"mqtt://h:65536/x", "the port \"65536\" is not a number from 1 to 65535"},
        {"mqtt://h:/x", "the port \"\" is not a number from 1 to 65535"},
        {"mqtt://h:+80/x", "the port \"+80\" is not a number from 1 to 65535"},
        {"mqtt://h:000001883/x", "the port \"000001883\" is not a number from 1 to 65535"},
        {"mqtt://ho st/x", "\"ho st\" is not a host name or an IP address"},
        {"mqtt://a..b/x", "\"a..b\" is not a host name or an IP address"},
        {"mqtt://h\x1b[2J/x", "\"h\\x1b[2J\" is not a host name or an IP address"},
        {"mqtt://192.168.1.300/x", "\"192.168.1.300\" is not an IPv4 address"},
        {"mqtt://::1/x", "an IPv6 address goes in brackets, as in mqtt://[::1]/plant"},
        {"mqtt://[::1/x", "the IPv6 address \"[::1\" has no closing \"]\""},
        {"mqtt://[::g]/x", "\"::g\" is not an IPv6 address"},
        {"mqtt://[::1]x/x", "\"x\" after the IPv6 address is not \":port\""},
        {"mqtt://h/a/+/b", "the topic prefix \"a/+/b\" contains \"+\" or \"#\", which only "
                           "subscriptions may use"},
        {"mqtt://h/a#", "the topic prefix \"a#\" contains \"+\" or \"#\", which only "
                        "subscriptions may use"},
        {"mqtt://h/$SYS/x", "the topic prefix \"$SYS/x\" begins with \"$\", which brokers keep "
                            "for their own topics"},
        {"mqtt://h//x", "the topic prefix \"/x\" has an empty level (a \"/\" at its start or "
                        "end, or two in a row)"},
        {"mqtt://h/x/", "the topic prefix \"x/\" has an empty level (a \"/\" at its start or "
                        "end, or two in a row)"},
        {"mqtt://h/a//b", "the topic prefix \"a//b\" has an empty level (a \"/\" at its start "
                          "or end, or two in a row)"},
        {"mqtt://h/a\tb", "the topic prefix \"a\\x09b\" contains a control character"},
        {"mqtt://@h/x", "the user name before \"@\" is empty"},
        {"mqtt://:secret@h/x", "the user name before \"@\" is empty"},
        {"mqtt://u%4@h/x", "a \"%\" in the user name is not followed by two hex digits (write "
                           "a \"%\" itself as %25)"},
        {"mqtt://u:se%zzcret@h/x", "a \"%\" in the password is not followed by two hex digits "
                                   "(write a \"%\" itself as %25)"},
        {"mqtt://u:secret%00@h/x", "the password contains a NUL character (%00)"},
        {"mqtt://u%FF:secret@h/x", "the user name is not UTF-8 text once %-decoded"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.url);
        QString error;
        // A refusal is a false result; the whole error line is then compared, not just a part of
        // it.
        EXPECT_FALSE(parseMqttUrl(QString::fromUtf8(c.url), &error));
        EXPECT_EQ(error.toStdString(), c.error);
        EXPECT_FALSE(error.contains(QLatin1String("secret")));
    }
    // A prefix whose topics the broker would refuse for their length.
    QString error;
    // A prefix of 1025 bytes is refused, and the quoted prefix in the message ends in "…" rather
    // than being shown whole.
    EXPECT_FALSE(
        parseMqttUrl(QStringLiteral("mqtt://h/") + QString(1025, QLatin1Char('p')), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\u2026\" is longer than 1024 bytes")))
        << error.toStdString();
    // Exactly 1024 bytes is still accepted, which pins the limit at 1024 and not one byte lower.
    EXPECT_TRUE(
        parseMqttUrl(QStringLiteral("mqtt://h/") + QString(1024, QLatin1Char('p')), &error));
}
