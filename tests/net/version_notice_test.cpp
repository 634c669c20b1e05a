#include "net/version_notice.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

struct NoticeCase {
    const char* page;
    double program;
    UpdateEntry entry;
    const char* announced;  // product and version as the page gives them
};

TEST(VersionNotice, ComparesTheAnnouncedVersionWithTheProgram) {
    const NoticeCase cases[] = {
        {"<p>Horvane 1.1</p>", 1.0, UpdateEntry::kShow, "Horvane 1.1"},
        {"<p>Horvane 1.0</p>", 1.0, UpdateEntry::kHide, ""},
        {"<p>Horvane 0.9</p>", 1.0, UpdateEntry::kHide, ""},
        {"<p>Horvane 1.1</p>", 1.1, UpdateEntry::kHide, ""},
        {"no product name here", 1.0, UpdateEntry::kUnchanged, ""},
        {"horvane 2.0", 1.0, UpdateEntry::kUnchanged, ""},
        // The leading number of the three characters decides.
        {"Horvane 2.x", 1.0, UpdateEntry::kShow, "Horvane 2.x"},
        {"Horvane abc", 1.0, UpdateEntry::kHide, ""},
        {"Horvane 1.05", 1.0, UpdateEntry::kHide, ""},  // only "1.0" is read
        {"Horvane 10.5", 1.0, UpdateEntry::kShow, "Horvane 10."},
        {"Horvane 2", 1.0, UpdateEntry::kShow, "Horvane 2"},
        {"Horvane", 1.0, UpdateEntry::kHide, ""},
        // Any one character separates name and version; the first name counts.
        {"Horvane_1.1", 1.0, UpdateEntry::kShow, "Horvane 1.1"},
        {"Horvane world clock. Horvane 9.9", 1.0, UpdateEntry::kHide, ""},
        // The announcement is shown as UTF-8; the page is Windows-1252.
        {"Horvane 2.\xE9", 1.0, UpdateEntry::kShow, "Horvane 2.\xC3\xA9"},
    };
    for (const NoticeCase& c : cases) {
        const VersionNotice notice = ReadVersionAnnouncement(c.page, c.program);
        EXPECT_EQ(notice.entry, c.entry) << c.page;
        EXPECT_EQ(notice.announced, c.announced) << c.page;
    }
}

}  // namespace
}  // namespace horvane
