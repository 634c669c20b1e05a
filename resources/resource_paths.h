#pragma once
// Where the compiled-in images live. Both windows take their icon from here and
// the About window its photographs.

#include <QIcon>
#include <QString>

namespace horvane {

// ":/photos/photo00.jpg" .. ":/photos/photo09.jpg"; index 0..9.
QString PhotoResourcePath(int index);

// The clock's icon at 64 and 32 pixels (":/horvane.png", ":/horvane-32.png").
QIcon HorvaneIcon();

}  // namespace horvane
