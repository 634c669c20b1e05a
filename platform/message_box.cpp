#include "platform/message_box.h"

#include <QMessageBox>

namespace horvane {

void MsgBox(const QString& text, int style, const QString& title, QWidget* parent) {
    QMessageBox box((style & vbInformation) ? QMessageBox::Information : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace horvane
