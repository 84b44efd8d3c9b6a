#pragma once

#include "decode/PanelModel.h"

#include <QString>

#include <optional>

namespace qx740 {

// The verdict of the last judgement, if any.
enum class Verdict { None, Pass, Fail };

// The high and low limit edits: what they hold, what they last accepted, how typed keys and
// changes are checked, and the pass/fail judgement of a reading against them.
class LimitEdits
{
public:
    enum class Which { High, Low };

    // What a change of an edit's text leads to.
    struct ChangeOutcome
    {
        bool rejected = false; // show "Numerical input errors"
        QString replacement;   // and put this text back into the edit
    };

    explicit LimitEdits(QString decimalPoint);

    const QString& text(Which w) const { return w == Which::High ? m_high : m_low; }
    const QString& lastAccepted(Which w) const { return w == Which::High ? m_lastHigh : m_lastLow; }

    // The edit's text changed (typed, pasted or set). A half-typed number ("-", "+", blank) is
    // left alone; a text that is not a number is rejected and the last accepted text returns.
    ChangeOutcome textChanged(Which w, const QString& text);

    // Whether a typed character may enter the edit that holds currentText.
    bool acceptsKey(Which w, const QString& currentText, QChar typed) const;

    // What a typed character enters into the edit that holds currentText: nothing (nullopt)
    // when the filter drops it, else the text to insert. A typed "." or "," that is not the
    // locale's separator enters the separator.
    std::optional<QString> typedText(Which w, const QString& currentText, QChar typed) const;

    // Focus left the edit: a half-typed number gives way to the last accepted text.
    std::optional<QString> focusLeft(Which w) const;

    // Judges ReadingValue against the limits: writes T1VALUE and the verdict into the panel
    // and sets readingNumber. Leaves verdict and number alone when a limit is not a number.
    // True when a verdict was given.
    bool judge(const QString& readingValue, double& readingNumber, PanelModel& panel);

    Verdict verdict() const { return m_verdict; }
    // Whether the last judged value text had no number (an overload): its reading number is
    // the fixed 4000, which stands for no value on the chart.
    bool lastValueHadNoNumber() const { return m_noNumber; }
    // The limit the edit's text stands for; none while it is no number.
    std::optional<double> limitValue(Which w) const;

private:
    QString& textRef(Which w) { return w == Which::High ? m_high : m_low; }
    QString& lastRef(Which w) { return w == Which::High ? m_lastHigh : m_lastLow; }

    QString m_decimalPoint;
    QString m_high = QStringLiteral("6000");
    QString m_low = QStringLiteral("-6000");
    // The start-up texts count as accepted: an edit emptied before any change then comes back
    // to a number instead of leaving the judgement stopped with a stale verdict on screen.
    QString m_lastHigh = QStringLiteral("6000");
    QString m_lastLow = QStringLiteral("-6000");
    Verdict m_verdict = Verdict::None;
    bool m_noNumber = false;
    // The limits as numbers, read again only when a limit text changes (not on every frame).
    struct ParsedLimit
    {
        QString text;
        std::optional<long double> number;
    };
    const std::optional<long double>& limitNumber(ParsedLimit& cache, const QString& text) const;
    mutable ParsedLimit m_parsedHigh, m_parsedLow;
};

} // namespace qx740
