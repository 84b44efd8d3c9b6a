/*
 * Maps each model flag to its object name and caption through a table indexed by the enum's value,
 * and turns a set of flags into startup settings. applyModelFlags tests seven flags in a fixed
 * order, and each sets only some fields. When several are checked, a later one overwrites the
 * handler and title, while fields it leaves alone keep the earlier values or StartupConfig's
 * defaults.
 */
#include "ModelFlags.h"

#include "Texts.h"

namespace qx740 {

namespace {
struct FlagInfo
{
    const char* name;
    const char* caption;
};
// Needs one entry per flag, in enum order. The caption may differ from the name: IFRK417 is shown
// as RK417.
constexpr FlagInfo kFlagInfo[kModelFlagCount] = {
    {"IFRK417", "RK417"},   {"RK438", "RK438"},     {"IFRK452", "RK452"},   {"IFRK419", "RK419"},
    {"IFRK471", "RK471"},   {"IFQX5190", "QX5190"}, {"IFRK424", "IFRK424"}, {"IF7240x", "IF7240x"},
    {"IFRK423", "IFRK423"}, {"IF426", "IF426"},     {"IF427", "IF427"},     {"IF421", "IF421"},
    {"RK458", "RK458"},
};
} // namespace

ModelFlags ModelFlags::thisBuild()
{
    ModelFlags f;
    // Only IFRK417 is set, on top of a default-constructed ModelFlags.
    f.set(ModelFlag::IFRK417);
    return f;
}

ModelFlags& ModelFlags::set(ModelFlag f, bool on)
{
    m_checked[static_cast<int>(f)] = on;
    return *this;
}

QString ModelFlags::objectName(ModelFlag f)
{
    return QString::fromLatin1(kFlagInfo[static_cast<int>(f)].name);
}

QString ModelFlags::caption(ModelFlag f)
{
    return QString::fromLatin1(kFlagInfo[static_cast<int>(f)].caption);
}

StartupConfig applyModelFlags(const ModelFlags& flags)
{
    StartupConfig c;
    c.flags = flags;
    // With IFRK417 and IFRK452 both checked, the result gets H452RData and kTitle452, yet
    // lcdDaCaption stays "3" and allowsUsbData stays true.
    if (flags.isChecked(ModelFlag::IFRK417)) {
        c.handler = ReceiveHandler::H415RData;
        c.title = texts::tr(texts::kTitle417);
        c.lcdDaCaption = QStringLiteral("3");
        c.allowsUsbData = true;
    }
    if (flags.isChecked(ModelFlag::RK438)) {
        c.handler = ReceiveHandler::H415RData;
        c.title = texts::tr(texts::kTitle438);
        c.lcdDaCaption = QStringLiteral("3");
    }
    if (flags.isChecked(ModelFlag::IFRK452)) {
        c.handler = ReceiveHandler::H452RData;
        c.title = texts::tr(texts::kTitle452);
        c.allowsUsbData = true;
    }
    if (flags.isChecked(ModelFlag::IFRK419)) {
        c.handler = ReceiveHandler::H452RData;
        c.title = texts::tr(texts::kTitle419);
        c.digitsProfile = QStringLiteral("34");
    }
    if (flags.isChecked(ModelFlag::IFRK471)) {
        c.handler = ReceiveHandler::H452RData;
        c.title = texts::tr(texts::kTitle471);
        c.baudRate = 19200;
        c.digitsProfile = QStringLiteral("4");
    }
    if (flags.isChecked(ModelFlag::IFQX5190)) {
        c.handler = ReceiveHandler::H452RData;
        c.title = texts::tr(texts::kTitleQX5190);
        c.baudRate = 19200;
        c.digitsProfile = QStringLiteral("4");
    }
    if (flags.isChecked(ModelFlag::IFRK424)) {
        c.handler = ReceiveHandler::H452RData;
        c.title = texts::tr(texts::kTitle424);
        c.digitsProfile = QStringLiteral("6");
    }
    return c;
}

} // namespace qx740
