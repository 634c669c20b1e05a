/*
 * Holds the fixed colour tables for frames and text and works out the colour of each ring of a
 * gradient band. GradientFor and TextColourFor turn a menu position into a table entry and return
 * nothing outside the table. RingColours steps from an edge colour toward the background colour,
 * one ring at a time. The tables are read-only constants, so calls share no state.
 */
#include "clock_window/frame_palette.h"

#include <cmath>

namespace horvane {

namespace {

// Indexed by the FrameStyle value: the first five enumerators map to entries 0..4 in order, so
// Original and Transparent fall past the end. Each entry lists light, back and mid in
// GradientStyle's field order.
constexpr std::array<GradientStyle, 5> kGradients = {{
    {QColor(240, 189, 138), QColor(153, 102, 51), QColor(207, 164, 122)},  // Light wood
    {QColor(212, 181, 135), QColor(99, 75, 50), QColor(177, 140, 95)},     // Medium wood
    {QColor(169, 133, 90), QColor(47, 32, 21), QColor(140, 109, 73)},      // Dark wood
    {QColor(254, 254, 254), QColor(85, 85, 85), QColor(224, 224, 224)},    // Silver
    {QColor(245, 234, 111), QColor(148, 120, 36), QColor(224, 207, 93)},   // Gold
}};

// Indexed by text-colour menu item 0..13, so its order must match the menu's captions.
constexpr std::array<QColor, 14> kTextColours = {
    QColor(0, 0, 128),     QColor(0, 0, 255),     QColor(0, 128, 0),   QColor(0, 255, 0),
    QColor(0, 128, 128),   QColor(0, 255, 255),   QColor(128, 0, 0),   QColor(255, 0, 0),
    QColor(128, 0, 128),   QColor(255, 0, 255),   QColor(128, 128, 0), QColor(255, 255, 0),
    QColor(192, 192, 192), QColor(255, 255, 255),
};

// Splits a colour into red, green and blue so the ring loop can treat each channel alike.
std::array<int, 3> Components(QColor colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

std::optional<GradientStyle> GradientFor(FrameStyle style) {
    // The enumerator's position is the table index; for example, Silver is 3.
    const auto index = static_cast<std::size_t>(style);
    if (index >= kGradients.size()) return std::nullopt;
    return kGradients[index];
}

std::vector<QColor> RingColours(QColor edge, QColor back, int steps) {
    std::vector<QColor> rings;
    // Zero or negative steps give an empty list, which also keeps the division below from dividing
    // by zero.
    if (steps <= 0) return rings;
    const std::array<int, 3> e = Components(edge);
    const std::array<int, 3> b = Components(back);
    std::array<float, 3> running{};
    std::array<float, 3> step{};
    for (std::size_t c = 0; c < 3; ++c) {
        running[c] = static_cast<float>(e[c]);
        // Example: edge red 240, back red 153 and 4 steps give a step of 21.75. The running values
        // 240, 218.25, 196.5 and 174.75 floor to rings of 240, 218, 196 and 174, so the last ring
        // stops one step short of back.
        step[c] = static_cast<float>(static_cast<double>(e[c] - b[c]) / steps);
    }
    for (int i = 0; i < steps; ++i) {
        std::array<int, 3> ring{};
        for (std::size_t c = 0; c < 3; ++c) {
            // Flooring the running value instead of the step lets the fractions build up across
            // rings.
            ring[c] = static_cast<int>(std::floor(running[c])) & 0xFF;
            running[c] -= step[c];
        }
        rings.emplace_back(ring[0], ring[1], ring[2]);
    }
    return rings;
}

std::optional<QColor> TextColourFor(int item) {
    // Negative items and items from 14 up give nothing.
    if (item < 0 || item >= static_cast<int>(kTextColours.size())) return std::nullopt;
    return kTextColours[static_cast<std::size_t>(item)];
}

}  // namespace horvane
