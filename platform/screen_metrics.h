#pragma once
// Twips (1/1440 inch) per screen pixel and the screen height in twips, from
// the primary screen's logical DPI (15 twips per pixel at 96 DPI).

namespace horvane {

int TwipsPerPixelX();
int TwipsPerPixelY();
// The primary screen's height in twips.
double ScreenHeightTwips();

}  // namespace horvane
