#include "MqttUrl.h"

#include "shell/QuotedInput.h"

#include <QList>
#include <QStringDecoder>

#include <arpa/inet.h>

namespace qx740 {

namespace {
constexpr quint16 kPlainPort = 1883;
constexpr quint16 kTlsPort = 8883;
// Far below MQTT's 65535-byte topic limit, and far above any sensible prefix: the meter's name
// and "/reading" still fit, so no row can ever be refused by the broker for its topic.
constexpr qsizetype kLongestPrefixBytes = 1024;
// The DNS limits: 253 characters for a whole name, 63 for each label.
constexpr qsizetype kLongestHostName = 253;
constexpr qsizetype kLongestLabel = 63;

// The address form shown in messages where the whole layout has to be explained.
const QString kForm = QStringLiteral("mqtt://[user[:password]@]host[:port]/topic-prefix");

QString quoted(QStringView text)
{
    return QStringLiteral("\"%1\"").arg(quotedInput(text));
}

// The value 0 to 15 of a hex digit in either case, or -1 for anything else.
int hexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// %-decodes a user name or password. `what` names it in the error, which never shows the text
// itself: it may be a password.
std::optional<QString> decoded(QStringView text, const QString& what, QString* error)
{
    // Literal runs are turned into UTF-8 in chunks and each %XX is added as one raw byte, so a
    // multi-byte character written as %C3%A9 becomes valid text only when the whole byte string is
    // decoded below; for example "a%40b" gives the bytes "a@b".
    QByteArray bytes;
    qsizetype literal = 0; // where the text not yet copied begins
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        bytes += text.mid(literal, i - literal).toUtf8();
        // The bounds check comes first and the low digit is read only after a valid high digit, so
        // "%4" at the end or "%G1" gives the error instead of reading past the text.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low < 0) {
            *error = QStringLiteral("a \"%\" in the ") + what +
                     QStringLiteral(" is not followed by two hex digits (write a \"%\" itself "
                                    "as %25)");
            return std::nullopt;
        }
        // For example, %3A is 3*16+10 = 58, the byte for ':'.
        bytes += char(high * 16 + low);
        i += 2;
        literal = i + 1;
    }
    bytes += text.mid(literal).toUtf8();
    // libmosquitto takes C strings: a NUL would cut the text short without a word.
    if (bytes.contains('\0')) {
        *error = QStringLiteral("the ") + what + QStringLiteral(" contains a NUL character (%00)");
        return std::nullopt;
    }
    // A %-escaped byte that is not part of valid UTF-8, such as a lone %FF, makes the decoder
    // report an error here.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8(bytes);
    if (utf8.hasError()) {
        *error = QStringLiteral("the %1 is not UTF-8 text once %-decoded").arg(what);
        return std::nullopt;
    }
    return out;
}

bool isAddress(int family, const QString& text)
{
    unsigned char buffer[16];
    // inet_pton returns 1 only when the whole text is an address of that family; 16 bytes holds
    // the binary form of an IPv6 address.
    return ::inet_pton(family, text.toLatin1().constData(), buffer) == 1;
}

// A DNS name (letters, digits, "-" and "_" in labels of 1 to 63, one trailing dot allowed) or
// a dotted IPv4 address; a name of digits and dots only must be a valid address, so a typo
// such as 192.168.1.300 is caught here rather than looked up.
bool checkHost(const QString& host, QString* error)
{
    QStringView name(host);
    // One trailing dot is dropped before splitting, so "broker." passes, while "broker.." still
    // leaves an empty last label and fails.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    bool numeric = true;
    bool valid = !name.isEmpty() && host.size() <= kLongestHostName;
    // A leading dot or two dots in a row make an empty label, which fails the isEmpty check.
    for (QStringView label : name.split(QLatin1Char('.'))) {
        valid = valid && !label.isEmpty() && label.size() <= kLongestLabel;
        for (QChar c : label) {
            const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            numeric = numeric && digit;
            valid = valid && (digit || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                              c == QLatin1Char('-') || c == QLatin1Char('_'));
        }
    }
    if (valid && numeric && !isAddress(AF_INET, host)) {
        *error = QStringLiteral("%1 is not an IPv4 address").arg(quoted(host));
        return false;
    }
    if (!valid) {
        *error = QStringLiteral("%1 is not a host name or an IP address").arg(quoted(host));
        return false;
    }
    return true;
}

bool checkPrefix(const QString& prefix, QString* error)
{
    // The checks run in order and only the first failing reason is reported.
    const auto fail = [&](const QString& why) {
        *error = QStringLiteral("the topic prefix %1 %2").arg(quoted(prefix), why);
        return false;
    };
    // "+" and "#" are MQTT's wildcards.
    if (prefix.contains(QLatin1Char('+')) || prefix.contains(QLatin1Char('#')))
        return fail(QStringLiteral("contains \"+\" or \"#\", which only subscriptions may use"));
    if (prefix.startsWith(QLatin1Char('$')))
        return fail(QStringLiteral("begins with \"$\", which brokers keep for their own topics"));
    if (prefix.startsWith(QLatin1Char('/')) || prefix.endsWith(QLatin1Char('/')) ||
        prefix.contains(QLatin1String("//")))
        return fail(QStringLiteral("has an empty level (a \"/\" at its start or end, or two in "
                                   "a row)"));
    for (QChar c : prefix) {
        // MQTT forbids NUL in topics and advises against the other control characters.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return fail(QStringLiteral("contains a control character"));
    }
    // The limit is in UTF-8 bytes, so a non-ASCII character counts two to four.
    if (prefix.toUtf8().size() > kLongestPrefixBytes)
        return fail(QStringLiteral("is longer than %1 bytes").arg(kLongestPrefixBytes));
    return true;
}
} // namespace

QString MqttTarget::endpoint() const
{
    // Only an IPv6 address can hold ':' (checkHost refuses it in names), so "::1" with port 1883
    // is shown as "[::1]:1883".
    const QString shownHost =
        host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1:%2").arg(shownHost).arg(port);
}

std::optional<MqttTarget> parseMqttUrl(QStringView url, QString* error)
{
    const auto fail = [error](const QString& message) -> std::optional<MqttTarget> {
        *error = message;
        return std::nullopt;
    };
    MqttTarget target;
    QStringView rest;
    if (url.startsWith(QLatin1String("mqtt://"), Qt::CaseInsensitive)) {
        rest = url.mid(7);
    } else if (url.startsWith(QLatin1String("mqtts://"), Qt::CaseInsensitive)) {
        rest = url.mid(8);
        target.tls = true;
    } else {
        return fail(QStringLiteral("the address must begin with mqtt:// or mqtts:// (TLS), as "
                                   "in %1")
                        .arg(kForm));
    }
    // The default port is set first so that an explicit ":port" below replaces it.
    target.port = target.tls ? kTlsPort : kPlainPort;

    // The first '/' ends the authority, so a '/' in the user name or password must be written %2F
    // or it would cut the address here.
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    QStringView authority = slash < 0 ? rest : rest.left(slash);
    // The last '@' is taken, so in "a@b@host" the user info is "a@b" and the host is "host".
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QStringView userInfo = authority.left(at);
        authority = authority.mid(at + 1);
        // The first ':' splits user from password, so a ':' in the user name needs %3A while the
        // password may hold one as written.
        const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
        const QStringView user = colon < 0 ? userInfo : userInfo.left(colon);
        // An empty user name is refused, but "user:@host" gives an empty password rather than
        // none.
        if (user.isEmpty())
            return fail(QStringLiteral("the user name before \"@\" is empty"));
        target.user = decoded(user, QStringLiteral("user name"), error);
        if (!target.user)
            return std::nullopt;
        if (colon >= 0) {
            target.password = decoded(userInfo.mid(colon + 1), QStringLiteral("password"), error);
            if (!target.password)
                return std::nullopt;
        }
    }

    QStringView portText;
    bool hasPort = false;
    if (authority.startsWith(QLatin1Char('['))) {
        const qsizetype close = authority.indexOf(QLatin1Char(']'));
        if (close < 0)
            return fail(
                QStringLiteral("the IPv6 address %1 has no closing \"]\"").arg(quoted(authority)));
        // The host is kept without brackets, the form inet_pton and getaddrinfo take.
        target.host = authority.mid(1, close - 1).toString();
        if (!isAddress(AF_INET6, target.host))
            return fail(QStringLiteral("%1 is not an IPv6 address").arg(quoted(target.host)));
        const QStringView after = authority.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(QLatin1Char(':')))
            return fail(
                QStringLiteral("%1 after the IPv6 address is not \":port\"").arg(quoted(after)));
        // "[::1]:" sets hasPort with an empty port text, which the port check below refuses.
        hasPort = !after.isEmpty();
        portText = after.mid(1);
    } else {
        const qsizetype colon = authority.indexOf(QLatin1Char(':'));
        // Two colons without brackets can only be an unbracketed IPv6 address.
        if (colon >= 0 && authority.indexOf(QLatin1Char(':'), colon + 1) >= 0)
            return fail(QStringLiteral("an IPv6 address goes in brackets, as in "
                                       "mqtt://[::1]/plant"));
        target.host = (colon < 0 ? authority : authority.left(colon)).toString();
        hasPort = colon >= 0;
        portText = colon < 0 ? QStringView() : authority.mid(colon + 1);
        if (target.host.isEmpty())
            return fail(QStringLiteral("the address names no broker host, as in %1").arg(kForm));
        if (!checkHost(target.host, error))
            return std::nullopt;
    }
    if (hasPort) {
        // Only one to five plain digits get past this, so signs and blanks are refused before
        // toUInt; "0" and "99999" then fail the range check.
        bool digits = !portText.isEmpty() && portText.size() <= 5;
        for (QChar c : portText)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const uint port = digits ? portText.toUInt() : 0;
        if (port < 1 || port > 65535)
            return fail(QStringLiteral("the port %1 is not a number from 1 to 65535")
                            .arg(quoted(portText)));
        target.port = quint16(port);
    }

    // Everything after the first '/' is the prefix, taken as written without %-decoding; further
    // slashes separate topic levels.
    target.prefix = slash < 0 ? QString() : rest.mid(slash + 1).toString();
    if (target.prefix.isEmpty())
        return fail(QStringLiteral("the address has no topic prefix: add one after the host, "
                                   "as in mqtt://broker/plant"));
    if (!checkPrefix(target.prefix, error))
        return std::nullopt;
    return target;
}

} // namespace qx740
