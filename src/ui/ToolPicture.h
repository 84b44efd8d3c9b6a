#pragma once

#include <QIcon>

namespace qx740 {

// The pictures of the window's small tool buttons.
enum class ToolPicture {
    Discard,
    Open,
    Save,
    DetailList,
    SkipBackward,
    SeekBackward,
    SeekForward,
    SkipForward,
};

// An icon that draws the picture at whatever size and pixel ratio it is shown. Drawn, not
// looked up: the style's icons search the desktop's icon theme and decode every size of every
// picture, which made up a good part of the window's start-up.
QIcon toolIcon(ToolPicture picture);

} // namespace qx740
