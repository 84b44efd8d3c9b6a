#pragma once

#include <QPixmap>

namespace qx740 {

// The 25 x 25 magnifier pictures of the chart toolbar: with a plus sign (enlarge) or a minus
// sign (restore).
QPixmap magnifierPicture(bool plus);

} // namespace qx740
