#include "resources/resource_paths.h"

namespace horvane {

QString PhotoResourcePath(int index) {
    return QStringLiteral(":/photos/photo%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

QIcon HorvaneIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/horvane.png"));
    icon.addFile(QStringLiteral(":/horvane-32.png"));
    return icon;
}

}  // namespace horvane
