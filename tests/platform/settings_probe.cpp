// Test helper: opens the settings store of "Horvane" (XDG_CONFIG_HOME), prints
// the stored frame style (or "default"), saves a new one twice and prints
// whether each save worked. What the store tells the user goes to stderr.
#include <cstdio>

#include "platform/settings_store.h"

int main() {
    horvane::SettingsStore store("Horvane");
    std::printf("read %s\n", qUtf8Printable(store.value("FRAME", "STYLE", "default")));
    for (const char* style : {"5", "6"}) {
        store.setValue("FRAME", "STYLE", style);
        std::printf("%s\n", store.flush() ? "saved" : "not saved");
    }
    return 0;
}
