#pragma once
// Colours of the frames and the text: the five gradient styles, the colour
// of each one-pixel ring of a gradient band, and the fourteen text colours.
// Colours are 0x00BBGGRR.

#include <cstdint>
#include <optional>
#include <vector>

namespace horvane {

inline constexpr std::uint32_t kKeyColour = 0x010000;  // see-through in "Transparent"
inline constexpr int kStyleOriginal = 5;
inline constexpr int kStyleTransparent = 6;
inline constexpr std::uint32_t kOriginalBoxColour = 0x279ED8;
inline constexpr std::uint32_t kOriginalLineColour = 0xAAAAAA;

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

struct GradientStyle {
    std::uint32_t light;  // right and bottom edges
    std::uint32_t back;   // window background, the darkest
    std::uint32_t mid;    // left and top edges
};

// Styles 0..4 ("Light wood" .. "Gold"); nothing for the others.
std::optional<GradientStyle> GradientFor(int frameStyle);

// The colour of rings 0 .. steps-1 going from `edge` towards `back`: each
// component moves by (edge - back) / steps per ring, kept in single
// precision and rounded down when drawn.
std::vector<std::uint32_t> RingColours(std::uint32_t edge, std::uint32_t back, int steps);

// Text colour of item 0..13 of the text-colour menu (the classic 16-colour
// palette numbers 1..15 without black); nothing for other items.
std::optional<std::uint32_t> TextColourFor(int item);

}  // namespace horvane
