#pragma once
// Geometry of the About window in pixels, worked out without a window so it can
// be checked for any screen resolution.

namespace horvane {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The outer width on a 96-DPI screen; other screens scale it by their DPI.
inline constexpr int kAboutOuterWidthAt96Dpi = 466;
inline constexpr int kAboutClientHeight = 443;
// Qt sizes the client area and the window manager draws its own frame, so the
// outer width becomes a client width by taking off one fixed single border per
// side: 466 px outer -> 460 px client at 96 DPI.
inline constexpr int kAboutBorderWidth = 3;

// Every photo is centred on this line, whatever its height.
inline constexpr int kPhotoCentreY = 170;

// The grey outline drawn around the credits.
inline constexpr PixelRect kCreditsOutlineRect{8, 352, 446, 81};

// Client width W for a screen of this logical DPI, rounded half to even.
int AboutClientWidth(double logicalDpi);

// A photo of its natural size, centred horizontally and on kPhotoCentreY.
PixelRect PhotoRect(int clientWidth, int photoWidth, int photoHeight);

// The caption line across the window, 5 px below the photo on show.
PixelRect CaptionRect(int clientWidth, const PixelRect& photo);

// The credits: version and author on the left, thanks to the translators beside it.
PixelRect LeftCreditsRect(int clientWidth);
PixelRect RightCreditsRect(int clientWidth, int leftCreditsWidth);

}  // namespace horvane
