/*
 * Builds one table of element information from the QX740_PANEL_ELEMENTS list and looks entries up
 * by an element's enum value.
 */
#include "PanelElement.h"

namespace qx740 {

namespace {
constexpr ElementInfo kInfo[kElementCount] = {
#define QX740_INFO(name, caption, shown, listed) {#name, caption, shown, listed},
    QX740_PANEL_ELEMENTS(QX740_INFO)
#undef QX740_INFO
};
} // namespace

const ElementInfo& elementInfo(El e)
{
    return kInfo[static_cast<int>(e)];
}

QString elementName(El e)
{
    // The name is the element's identifier as written in the list, turned into text by the macro.
    return QString::fromLatin1(kInfo[static_cast<int>(e)].name);
}

} // namespace qx740
