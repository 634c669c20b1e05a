// Horvane: a desktop world clock. The program is its clock window; start-up
// logic lives in that window's load handler.
#include <QApplication>

#include "app/program/clock_services.h"
#include "clock_window/clock_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    horvane::ClockServices services;
    auto* form = new horvane::Form1(services.ForForm1());
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (!form->Form_Load()) {
        // Another instance runs: end at once, nothing saved.
        delete form;
        return 0;
    }
    return app.exec();
}
