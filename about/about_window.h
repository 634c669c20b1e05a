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

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window with the texts of `language`; a language without texts
    // leaves the translated lines empty. The slideshow starts at photo 0.
    explicit AboutWindow(int language);

    QLabel* photo(int index) const { return photos_.at(static_cast<std::size_t>(index)); }
    QLabel* photoCaption() const { return photoCaption_; }
    QLabel* rightCredits() const { return rightCredits_; }
    QLabel* leftCredits() const { return leftCredits_; }
    QFrame* creditsOutline() const { return creditsOutline_; }
    QTimer* slideTimer() const { return slideTimer_; }
    int photoIndex() const { return photoIndex_; }

    // Shows the next photo; photo 0 follows photo 9.
    void showNextPhoto();

private:
    void layOut();
    void setTexts(int language);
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
