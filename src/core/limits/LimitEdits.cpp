#include "LimitEdits.h"

#include "NumberText.h"
#include "shell/Texts.h"

namespace qx740 {

namespace {
bool isHalfTyped(const QString& t)
{
    return t == QLatin1String("-") || t == QLatin1String("+") || t.trimmed().isEmpty();
}
} // namespace

LimitEdits::LimitEdits(QString decimalPoint) : m_decimalPoint(std::move(decimalPoint))
{
}

LimitEdits::ChangeOutcome LimitEdits::textChanged(Which w, const QString& text)
{
    textRef(w) = text;
    if (isHalfTyped(text))
        return {};
    if (!judgementNumber(text, m_decimalPoint)) {
        // Putting the last accepted text back runs this handler again with a text that is
        // either half-typed (empty) or a number, so it ends there.
        const QString back = lastRef(w);
        textChanged(w, back);
        return {true, back};
    }
    lastRef(w) = text;
    return {};
}

bool LimitEdits::acceptsKey(Which w, const QString& currentText, QChar typed) const
{
    const QChar first = m_decimalPoint.isEmpty() ? QChar() : m_decimalPoint.at(0);
    // The high edit looks for the whole separator, the low edit for its first character.
    const bool hasSeparator = m_decimalPoint.isEmpty()
                                  ? false
                                  : (w == Which::High ? currentText.contains(m_decimalPoint)
                                                      : currentText.contains(first));
    if (hasSeparator && !first.isNull() && typed == first)
        return false;
    const char16_t u = typed.unicode();
    return u == 8 || u == 39 || u == '+' || u == '-' || u == '.' || (u >= '0' && u <= '9') ||
           u == 96 || (!first.isNull() && typed == first);
}

std::optional<QString> LimitEdits::typedText(Which w, const QString& currentText, QChar typed) const
{
    // Either decimal key enters the locale's separator: "." where it is "," (a numeric
    // keypad), and "," where it is "." (a user used to a comma locale), rather than the comma
    // being dropped and "4,5" silently becoming 45.
    const bool otherSeparator = (typed == QLatin1Char('.') || typed == QLatin1Char(',')) &&
                                !m_decimalPoint.isEmpty() && typed != m_decimalPoint.at(0);
    if (otherSeparator) {
        if (!acceptsKey(w, currentText, m_decimalPoint.at(0)))
            return std::nullopt;
        return m_decimalPoint;
    }
    if (!acceptsKey(w, currentText, typed))
        return std::nullopt;
    return QString(typed);
}

std::optional<QString> LimitEdits::focusLeft(Which w) const
{
    if (isHalfTyped(text(w)))
        return lastAccepted(w);
    return std::nullopt;
}

bool LimitEdits::judge(const QString& readingValue, double& readingNumber, PanelModel& panel)
{
    panel.setCaption(El::T1VALUE, readingValue);
    const auto& hi = limitNumber(m_parsedHigh, m_high);
    const auto& lo = limitNumber(m_parsedLow, m_low);
    if (!hi || !lo)
        return false;
    const auto v = judgementNumber(readingValue, m_decimalPoint);
    m_noNumber = !v;
    if (!v) {
        m_verdict = Verdict::Fail;
        readingNumber = 4000.0;
    } else {
        readingNumber = double(*v);
        m_verdict = (*v < *lo || *v > *hi) ? Verdict::Fail : Verdict::Pass;
    }
    // Looked up each time: the language is the one installed when the reading comes.
    panel.setCaption(El::judge,
                     texts::tr(m_verdict == Verdict::Pass ? texts::kPass : texts::kFail));
    return true;
}

std::optional<double> LimitEdits::limitValue(Which w) const
{
    const auto& n =
        w == Which::High ? limitNumber(m_parsedHigh, m_high) : limitNumber(m_parsedLow, m_low);
    if (!n)
        return std::nullopt;
    return double(*n);
}

const std::optional<long double>& LimitEdits::limitNumber(ParsedLimit& cache,
                                                          const QString& text) const
{
    if (cache.text.isNull() || cache.text != text) {
        cache.text = text.isNull() ? QStringLiteral("") : text;
        cache.number = judgementNumber(text, m_decimalPoint);
    }
    return cache.number;
}

} // namespace qx740
