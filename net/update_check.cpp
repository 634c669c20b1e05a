/*
 * Reads the maker's page through a Downloader it owns and turns each outcome into signals. check()
 * starts a read, and the result arrives later through the downloader's finished or failed signal.
 * A good read clears the problem and may announce or withdraw an update; a failed read sets
 * PageUnreadable.
 */
#include "net/update_check.h"

#include <QByteArray>
#include <QtGlobal>
#include <string_view>

#include "net/downloader.h"
#include "net/version_notice.h"
#include "resources/program_version.h"

namespace horvane {

namespace {

constexpr int kMakerPageKey = 2;

}  // namespace

UpdateCheck::UpdateCheck(QUrl page, std::chrono::milliseconds readTimeout, QObject* parent)
    : QObject(parent), page_(std::move(page)), downloader_(new Downloader(this)) {
    downloader_->setTransferTimeout(readTimeout);
    // Only the body of a finished read is used.
    connect(downloader_, &Downloader::finished, this,
            [this](const QString&, const QByteArray& body, int) { pageRead(body); });
    connect(downloader_, &Downloader::failed, this, [this] {
        // Warns once for each run of failures: pageRead clears logged_, so the first failure after
        // a good read warns again.
        if (!logged_) {
            qWarning("Horvane: update check: the page could not be read");
            logged_ = true;
        }
        setProblem(UpdateProblem::PageUnreadable);
    });
}

UpdateCheck::~UpdateCheck() = default;

void UpdateCheck::check() {
    // With no page there is no request, and the problem and the update entry stay as they were.
    if (page_.isEmpty()) return;
    downloader_->download(page_, Downloader::kReadNewest, kMakerPageKey);
}

void UpdateCheck::pageRead(const QByteArray& body) {
    logged_ = false;
    setProblem(UpdateProblem::None);
    const VersionNotice notice = ReadVersionAnnouncement(
        std::string_view(body.constData(), static_cast<std::size_t>(body.size())),
        ProgramVersionValue());
    // A page that does not name the product (kUnchanged) emits neither signal, so the update entry
    // keeps its last state.
    if (notice.entry == UpdateEntry::kShow) {
        emit updateAnnounced(QString::fromStdString(notice.announced));
    } else if (notice.entry == UpdateEntry::kHide) {
        emit updateWithdrawn();
    }
}

void UpdateCheck::setProblem(UpdateProblem problem) {
    // Emits only on a real change, so repeated failures emit problemChanged once.
    if (problem == problem_) return;
    problem_ = problem;
    emit problemChanged(problem);
}

}  // namespace horvane
