/*
 * Shows Qt message boxes that have one OK button: MsgBox runs the box's own event loop until it
 * closes, ShowInformationWithoutWaiting returns at once.
 */
#include "platform/message_box.h"

#include <QMessageBox>

namespace horvane {

void MsgBox(const QString& text, int style, const QString& title, QWidget* parent) {
    // Only bit 64 of style is read; any other style shows no icon.
    QMessageBox box((style & vbInformation) ? QMessageBox::Information : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, parent);
    box.exec();
}

void ShowInformationWithoutWaiting(const QString& text, const QString& title, QWidget* parent) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // The box deletes itself when closed, and closing it as the last window does not quit the
    // application.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace horvane
