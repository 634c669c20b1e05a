#pragma once
// The About window: a slideshow of ten photographs with a caption line, above
// the credits. It takes its texts from the installed translator once, when it
// opens, and keeps them when the interface language changes later. It is
// independent of the clock window (no owner, not modal) and closes on Escape.

#include <QString>
#include <QWidget>
#include <array>

#include "about/about_texts.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QTimer;

namespace horvane {

class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    // Builds the window in the interface language; the slideshow starts at photo 0.
    AboutWindow();

    QLabel* photo(int index) const { return photos_.at(static_cast<std::size_t>(index)); }
    QLabel* photoCaption() const { return photoCaption_; }
    QLabel* rightCredits() const { return rightCredits_; }
    QLabel* leftCredits() const { return leftCredits_; }
    QFrame* creditsOutline() const { return creditsOutline_; }
    QTimer* slideTimer() const { return slideTimer_; }
    int photoIndex() const { return photoIndex_; }

    // Shows the next photo; photo 0 follows photo 9.
    void showNextPhoto();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void layOut();
    void setTexts();
    void showPhoto(int index);

    std::array<QLabel*, kPhotoCount> photos_{};
    QLabel* photoCaption_ = nullptr;
    QLabel* rightCredits_ = nullptr;
    QLabel* leftCredits_ = nullptr;
    QFrame* creditsOutline_ = nullptr;
    QTimer* slideTimer_ = nullptr;

    std::array<QString, kPhotoCount> photoCaptions_;
    int photoIndex_ = 0;
};

}  // namespace horvane
