#include "resources/resource_paths.h"

#include <QImageReader>
#include <QPixmap>

namespace horvane {

QString PhotoResourcePath(int index) {
    return QStringLiteral(":/photos/photo%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

QIcon HorvaneIcon() {
    // Read as PNG outright: asking every image plugin whether it wants the
    // file loads them all and costs the clock a noticeable part of its start.
    QIcon icon;
    for (const QString& path : {QStringLiteral(":/horvane.png"), QStringLiteral(":/horvane-32.png")}) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace horvane
