/*
 * Edits the stored style words bit by bit, turns them into Qt window flags and gives a widget
 * those flags. ApplyWindowFlags changes hints in place on a window that already has a native one,
 * and re-creates it only when it must.
 */
#include "platform/window_style.h"

#include <QWindow>

namespace horvane {

void ChangeStyleWord(WindowStyleWords& words, bool exStyle, std::uint32_t bits, bool setBits) {
    std::uint32_t& word = exStyle ? words.exStyle : words.style;
    // Setting ORs the bits in and clearing masks them out, so doing either twice leaves the word
    // as it was.
    word = setBits ? (word | bits) : (word & ~bits);
}

Qt::WindowFlags FlagsForStyle(const WindowStyleWords& words, bool topmost) {
    // A tool window has no taskbar button unless the app-window bit asks for one.
    const bool tool = (words.exStyle & WS_EX_TOOLWINDOW) && !(words.exStyle & WS_EX_APPWINDOW);
    Qt::WindowFlags flags = tool ? Qt::Tool : Qt::Window;
    // WS_CAPTION spans two bits; the caption counts only when both are set.
    const bool caption = (words.style & WS_CAPTION) == WS_CAPTION;
    // With neither a caption nor a sizing border the window is frameless, and none of the box
    // hints are added.
    if (!caption && !(words.style & WS_THICKFRAME)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint drops Qt's default decorations, so only the hints added below show.
        flags |= Qt::CustomizeWindowHint;
        if (caption) flags |= Qt::WindowTitleHint;
        if (words.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (words.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
        if (words.style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (topmost) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}



void ApplyWindowFlags(QWidget& window, Qt::WindowFlags flags) {
    if (flags == window.windowFlags()) return;
    const bool sameType = (flags & Qt::WindowType_Mask) == (window.windowFlags() & Qt::WindowType_Mask);
    // In-place change needs the same window type and a native window already created; any other
    // case falls through to setWindowFlags.
    if (sameType && window.windowHandle() && window.testAttribute(Qt::WA_WState_Created)) {
        window.overrideWindowFlags(flags);
        window.windowHandle()->setFlags(flags);
        return;
    }
    // Read first because setWindowFlags hides the window.
    const bool visible = window.isVisible();
    window.setWindowFlags(flags);  // re-creates the native window and hides it
    if (visible) window.show();
}

}  // namespace horvane
