#include "version_notice.h"

#include "net/ansi_text.h"
#include "platform/text_numbers.h"
#include "resources/program_version.h"

namespace horvane {

namespace {

constexpr std::size_t kVersionLength = 3;

// Versions have at most two decimals; comparing hundredths keeps 1.10 and
// "1.1" equal whatever binary fractions they become.
long long Hundredths(double version) {
    return RoundHalfEven(version * 100.0);
}

}  // namespace

VersionNotice ReadVersionAnnouncement(std::string_view page, double programVersion) {
    const std::string_view product = kProductName;
    const std::size_t found = page.find(product);
    if (found == std::string_view::npos) return {};
    // The name, then one separating character, then the version text.
    const std::size_t start = found + product.size() + 1;
    const std::string_view version =
        start <= page.size() ? page.substr(start, kVersionLength) : std::string_view{};
    if (Hundredths(programVersion) >= Hundredths(LeadingNumber(version))) {
        return {UpdateEntry::kHide, {}};
    }
    return {UpdateEntry::kShow, std::string(product) + " " + DecodeAnsi(version)};
}

}  // namespace horvane
