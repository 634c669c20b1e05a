#pragma once
// The update check: at each time check the maker's page is read for the
// version it announces ("Horvane 1.1"), and a newer one than this program's
// shows the update entry. Without a page, neither in the settings nor named
// by the build, there is no update check and no request. A page that cannot
// be read is no failure of the time: it is written to the error output once,
// and the check tells it as its problem until the page is read again.

#include <QObject>
#include <QUrl>
#include <chrono>

class QByteArray;

namespace horvane {

class Downloader;

enum class UpdateProblem {
    None,
    PageUnreadable,  // the last reading of the maker's page failed
};

class UpdateCheck : public QObject {
    Q_OBJECT

  public:
    UpdateCheck(QUrl page, std::chrono::milliseconds readTimeout, QObject* parent = nullptr);
    ~UpdateCheck() override;

    // Reads the page; nothing without one.
    void check();
    const QUrl& page() const { return page_; }
    UpdateProblem problem() const { return problem_; }

  signals:
    void updateAnnounced(const QString& productAndVersion);
    void updateWithdrawn();
    void problemChanged(horvane::UpdateProblem problem);

  private:
    void pageRead(const QByteArray& body);
    void setProblem(UpdateProblem problem);

    QUrl page_;
    Downloader* downloader_;
    UpdateProblem problem_ = UpdateProblem::None;
    bool logged_ = false;  // the page's failure is on the error output since it was last read
};

}  // namespace horvane
