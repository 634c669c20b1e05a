#pragma once
// The About window: a slideshow of ten photographs with a caption line, above
// the credits. It takes the interface language once, when it opens, and is
// independent of the clock window (no owner, not modal).

#include <QString>
#include <QWidget>
#include <array>

#include "about/about_texts.h"

class QFrame;
class QLabel;
class QTimer;

namespace horvane {

class Label;

class Form2 : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load step; the slideshow starts at photo 0.
    Form2();

    QLabel* image(int index) const { return Image1_.at(static_cast<std::size_t>(index)); }
    Label* label1() const { return Label1_; }
    Label* label2() const { return Label2_; }
    Label* label3() const { return Label3_; }
    QFrame* shape1() const { return Shape1_; }
    QTimer* timer1() const { return Timer1_; }
    int photoIndex() const { return PhotoIndex_; }

    // Shows the next photo; photo 0 follows photo 9.
    void Timer1_Timer();

private:
    void Form_Load();
    void ShowPhoto(int index);

    std::array<QLabel*, kPhotoCount> Image1_{};
    Label* Label1_ = nullptr;
    Label* Label2_ = nullptr;
    Label* Label3_ = nullptr;
    QFrame* Shape1_ = nullptr;
    QTimer* Timer1_ = nullptr;

    std::array<QString, kPhotoCount> PhotoCaptions_;
    int PhotoIndex_ = 0;
};

}  // namespace horvane
