// Texts typed or pasted into the limit edits and the interval edit, and the readings judged
// against the limits. The first byte picks the decimal separator; the rest is lines of text.
#include "FuzzCheck.h"

#include "decode/PanelModel.h"
#include "limits/LimitEdits.h"
#include "limits/NumberText.h"
#include "log/RecordingPolicy.h"

#include <cmath>

using namespace qx740;
using qx740::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::initApplication();
    const QString point = data[0] & 1 ? QStringLiteral(",") : QStringLiteral(".");
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
            .split(QLatin1Char('\n'));

    LimitEdits limits(point);
    RecordingPolicy policy;
    PanelModel panel;
    int k = 0;
    for (const QString& t : texts) {
        const auto which = (k++ & 1) ? LimitEdits::Which::Low : LimitEdits::Which::High;
        const LimitEdits::ChangeOutcome o = limits.textChanged(which, t);
        check(!o.rejected || limits.text(which) == o.replacement,
              "a refused text gives way to the last accepted one", t.toUtf8());

        // The same text typed key by key into an emptied edit.
        QString typed;
        for (QChar c : t) {
            if (limits.acceptsKey(which, typed, c)) {
                if (const auto in = limits.typedText(which, typed, c))
                    typed += *in;
            }
        }
        limits.focusLeft(which);

        double number = 0;
        limits.judge(t, number, panel);
        check(!std::isnan(number) || limits.verdict() == Verdict::None,
              "a judged reading has a number", t.toUtf8());

        policy.intervalTextChanged(t);
        if (parseLocaleNumber(t, point)) {
            // Blanks are codes 0 to 32 around the number.
            qsizetype b = 0, e = t.size();
            while (b < e && t.at(b).unicode() <= 0x20)
                ++b;
            while (e > b && t.at(e - 1).unicode() <= 0x20)
                --e;
            for (QChar c : QStringView(t).sliced(b, e - b))
                check((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == point[0] ||
                          QStringLiteral("+-eE").contains(c),
                      "a number holds digits, a sign, the separator and an exponent only",
                      t.toUtf8());
        }
        if (parseInteger(t))
            check(!notAnIntegerMessage(t).isEmpty(), "the message names the text");
    }
    return 0;
}
