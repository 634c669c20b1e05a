#pragma once
// How long a test waits for what it expects to happen. A test goes on as
// soon as its condition holds, so only a failing test waits the whole time:
// the limit is generous, for a busy machine, and Wine on a busy machine, may
// take many times the usual.

namespace horvane::test_support {

inline constexpr int kWaitMs = 30000;

}  // namespace horvane::test_support
