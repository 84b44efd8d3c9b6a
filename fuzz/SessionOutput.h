// The command-line tool's two outputs for a session, checked as they are made: every JSON
// trace line parses as one JSON object, and every text row is one line without a stray CR,
// LF or NUL.
#pragma once

#include "FuzzCheck.h"

#include "log/TextExport.h"
#include "session/DecodeTrace.h"
#include "session/MeterSession.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <functional>

namespace qx740::fuzz {

inline void checkJsonLine(const QByteArray& line)
{
    check(line.endsWith('\n') && line.count('\n') == 1, "a JSON trace line is one line", line);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    check(error.error == QJsonParseError::NoError && doc.isObject(),
          "a JSON trace line parses as an object", line);
}

inline void checkRowLine(const QByteArray& line)
{
    check(line.endsWith("\r\n"), "a text row ends in CR LF", line);
    const QByteArrayView body = QByteArrayView(line).chopped(2);
    for (char c : body)
        check(c != '\r' && c != '\n' && c != '\0', "a text row holds no CR, LF or NUL", line);
}

// Checks every decoder call's trace line and every logged row's line.
inline void watchOutput(MeterSession& session, std::function<double()> seconds)
{
    QObject::connect(&session, &MeterSession::decoderCalled, &session,
                     [&session, seconds](Decoder d) {
                         QByteArray line;
                         appendDecodeTraceLine(line, session, d, seconds());
                         checkJsonLine(line);
                         if (session.lastLoggedNo()) {
                             const auto& store = session.log().store();
                             QByteArray row;
                             TextExport::appendRowLine(row, store, store.size() - 1);
                             checkRowLine(row);
                         }
                     });
}

} // namespace qx740::fuzz
