#pragma once
// The eight built-in summer-time rules by name, and their answers for one
// day. Catalogue rows name the rule they follow; how a rule decides stays
// inside this folder (see ClassicRules).

#include <functional>

namespace horvane {

enum class DstRule { None, EU, US, AU, NZ, CL, BR, EG, NAM };

// Whether a rule puts one given day (the PC's local date) in summer time;
// tests force answers. Never asked for DstRule::None.
using DstAnswer = std::function<bool(DstRule)>;

}  // namespace horvane
