#pragma once
// The maker's page announces the current version as the product name, one
// character (a blank) and a three-character version text such as "1.1".

#include <string>
#include <string_view>

namespace horvane {

enum class UpdateEntry {
    kUnchanged,  // the page does not name the product
    kShow,       // a higher version is announced
    kHide,       // the announced version is not higher
};

struct VersionNotice {
    UpdateEntry entry = UpdateEntry::kUnchanged;
    std::string announced;  // UTF-8 "Horvane 1.1", set only with kShow
};

// Compares the version announced in the page's raw bytes with `programVersion`
// (major + minor / 100 + revision / 100). A version text that does not start
// with a number counts 0.
VersionNotice ReadVersionAnnouncement(std::string_view page, double programVersion);

}  // namespace horvane
