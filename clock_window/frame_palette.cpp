#include "clock_window/frame_palette.h"

#include <array>
#include <cmath>

namespace horvane {

namespace {

constexpr std::array<GradientStyle, 5> kGradients = {{
    {Rgb(240, 189, 138), Rgb(153, 102, 51), Rgb(207, 164, 122)},  // Light wood
    {Rgb(212, 181, 135), Rgb(99, 75, 50), Rgb(177, 140, 95)},     // Medium wood
    {Rgb(169, 133, 90), Rgb(47, 32, 21), Rgb(140, 109, 73)},      // Dark wood
    {Rgb(254, 254, 254), Rgb(85, 85, 85), Rgb(224, 224, 224)},    // Silver
    {Rgb(245, 234, 111), Rgb(148, 120, 36), Rgb(224, 207, 93)},   // Gold
}};

constexpr std::array<std::uint32_t, 14> kTextColours = {
    Rgb(0, 0, 128),   Rgb(0, 0, 255),   Rgb(0, 128, 0),     Rgb(0, 255, 0),     Rgb(0, 128, 128),
    Rgb(0, 255, 255), Rgb(128, 0, 0),   Rgb(255, 0, 0),     Rgb(128, 0, 128),   Rgb(255, 0, 255),
    Rgb(128, 128, 0), Rgb(255, 255, 0), Rgb(192, 192, 192), Rgb(255, 255, 255),
};

int Component(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

}  // namespace

std::optional<GradientStyle> GradientFor(int frameStyle) {
    if (frameStyle < 0 || frameStyle >= static_cast<int>(kGradients.size())) return std::nullopt;
    return kGradients[static_cast<std::size_t>(frameStyle)];
}

std::vector<std::uint32_t> RingColours(std::uint32_t edge, std::uint32_t back, int steps) {
    std::vector<std::uint32_t> rings;
    if (steps <= 0) return rings;
    std::array<float, 3> running{};
    std::array<float, 3> step{};
    for (int c = 0; c < 3; ++c) {
        const int e = Component(edge, 8 * c);
        running[static_cast<std::size_t>(c)] = static_cast<float>(e);
        step[static_cast<std::size_t>(c)] =
            static_cast<float>(static_cast<double>(e - Component(back, 8 * c)) / steps);
    }
    for (int i = 0; i < steps; ++i) {
        std::uint32_t colour = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int v = static_cast<int>(std::floor(running[c]));
            colour |= static_cast<std::uint32_t>(v & 0xFF) << (8 * c);
            running[c] -= step[c];
        }
        rings.push_back(colour);
    }
    return rings;
}

std::optional<std::uint32_t> TextColourFor(int item) {
    if (item < 0 || item >= static_cast<int>(kTextColours.size())) return std::nullopt;
    return kTextColours[static_cast<std::size_t>(item)];
}

}  // namespace horvane
