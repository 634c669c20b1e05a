#pragma once
// The frame styles and the colours of the frames and the text: the five
// gradient styles, the colour of each one-pixel ring of a gradient band, and
// the fourteen text colours.

#include <QColor>
#include <array>
#include <optional>
#include <vector>

namespace horvane {

// The frame styles in the order of the frame menu.
enum class FrameStyle { LightWood, MediumWood, DarkWood, Silver, Gold, Original, Transparent };

inline constexpr std::array kFrameStyles{
    FrameStyle::LightWood, FrameStyle::MediumWood, FrameStyle::DarkWood, FrameStyle::Silver,
    FrameStyle::Gold,      FrameStyle::Original,   FrameStyle::Transparent};

inline constexpr QColor kKeyColour{0, 0, 1};  // see-through in "Transparent"
inline constexpr QColor kOriginalBoxColour{216, 158, 39};
inline constexpr QColor kOriginalLineColour{170, 170, 170};

struct GradientStyle {
    QColor light;  // right and bottom edges
    QColor back;   // window background, the darkest
    QColor mid;    // left and top edges
};

// The gradient of the wood, silver and gold styles; nothing for the others.
std::optional<GradientStyle> GradientFor(FrameStyle style);

// The colour of rings 0 .. steps-1 going from `edge` towards `back`: each
// component moves by (edge - back) / steps per ring, kept in single
// precision and rounded down when drawn.
std::vector<QColor> RingColours(QColor edge, QColor back, int steps);

// Text colour of item 0..13 of the text-colour menu (the classic 16-colour
// palette numbers 1..15 without black); nothing for other items.
std::optional<QColor> TextColourFor(int item);

}  // namespace horvane
