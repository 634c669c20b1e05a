// The least a Qt clock of this kind can cost: one frameless, always-on-top
// window holding one label that a 250 ms timer rewrites with the UTC time.
// Nothing else, so it sets the floor the clock is measured against.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const auto tick = [&label] {
        label.setText(QDateTime::currentDateTimeUtc().toString(QStringLiteral(" HH:mm:ss ")));
    };
    tick();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, tick);
    timer.start(250);
    label.show();
    return app.exec();
}
