/*
 * Computes the About window's client width from the screen DPI and places the photo, caption and
 * credits boxes inside it, without needing any widget.
 */
#include "about/about_layout.h"

#include "platform/text_numbers.h"

namespace horvane {

namespace {

int Round(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

}  // namespace

int AboutClientWidth(double logicalDpi) {
    // Example: at 120 DPI the outer width is 466 × 1.25 = 582.5, which rounds half to even to 582;
    // taking off 6 border pixels gives 576.
    return Round(kAboutOuterWidthAt96Dpi * logicalDpi / 96.0) - 2 * kAboutBorderWidth;
}

PixelRect PhotoRect(int clientWidth, int photoWidth, int photoHeight) {
    return {Round((clientWidth - photoWidth) / 2.0), Round(kPhotoCentreY - photoHeight / 2.0),
            photoWidth, photoHeight};
}

PixelRect CaptionRect(int clientWidth, const PixelRect& photo) {
    return {0, photo.top + photo.height + 5, clientWidth, 23};
}

PixelRect LeftCreditsRect(int clientWidth) {
    return {0, 357, Round(0.47 * clientWidth), 125};
}

PixelRect RightCreditsRect(int clientWidth, int leftCreditsWidth) {
    return {leftCreditsWidth, 355, Round(clientWidth / 2.0), 125};
}

}  // namespace horvane
