#pragma once
// A rule answer for tests: answers from a fixed set of rules in force and
// records every rule it was asked about.

#include <initializer_list>
#include <set>
#include <vector>

#include "zones/classic/dst_rule.h"

namespace horvane::zones_test {

class ForcedRules {
public:
    ForcedRules(std::initializer_list<DstRule> inForce = {}) : inForce_(inForce) {}

    DstAnswer Answer() {
        return [this](DstRule rule) {
            asked.push_back(rule);
            return inForce_.count(rule) > 0;
        };
    }

    std::vector<DstRule> asked;

private:
    std::set<DstRule> inForce_;
};

}  // namespace horvane::zones_test
