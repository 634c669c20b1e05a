#pragma once
// The clock keeps the classic style words of its window (caption, sizing
// border, system menu, minimise/maximise boxes, taskbar button, tool window)
// and maps them to Qt window flags, so the start-up code can strip the
// caption and border in the same steps on every platform.

#include <Qt>
#include <QWidget>
#include <cstdint>

namespace horvane {

inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;
inline constexpr std::uint32_t WS_EX_LAYERED = 0x00080000;

// A new sizable top-level window: caption, border, system menu and both boxes.
inline constexpr std::uint32_t kOverlappedWindowStyle =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

struct WindowStyleWords {
    std::uint32_t style = kOverlappedWindowStyle;
    std::uint32_t exStyle = 0;
};

// ExStyle non-zero works on the extended word; SetBits non-zero sets, else clears.
void ChangeStyleWord(WindowStyleWords& words, bool exStyle, std::uint32_t bits, bool setBits);

// Qt flags for a top-level window with these words; topmost adds "stay on top".
Qt::WindowFlags FlagsForStyle(const WindowStyleWords& words, bool topmost);

// Gives a top-level widget new flags. A window already on screen keeps its
// native window (hints change in place) instead of being hidden and mapped
// anew, which a window manager may handle as a new window.
void ApplyWindowFlags(QWidget& window, Qt::WindowFlags flags);

}  // namespace horvane
