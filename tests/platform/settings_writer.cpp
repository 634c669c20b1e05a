// Test helper: saves the clock's thirteen settings over and over, every key
// holding the round number, until it is killed.
#include <QCoreApplication>

#include "platform/settings_store.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    horvane::SettingsStore store("Horvane");
    const char* const geometry[] = {"flags", "showCmd", "MinX", "MinY", "Left", "Top", "Right",
                                    "Bottom", "Language", "displayTime", "Startup", "txtCol"};
    for (long round = 1;; ++round) {
        const QString value = QString::number(round);
        for (const char* key : geometry) store.setValue("Geometry", key, value);
        store.setValue("FRAME", "STYLE", value);
        store.flush();
    }
}
