#pragma once
// The warnings the code under test writes on the error output ("Horvane: ..."),
// caught while an instance lives.

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace horvane::test_support {

class CaughtWarnings {
  public:
    CaughtWarnings() {
        lines_.clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg && text.startsWith("Horvane:")) {
                    lines_.push_back(text.toStdString());
                }
            });
    }
    ~CaughtWarnings() { qInstallMessageHandler(previous_); }
    CaughtWarnings(const CaughtWarnings&) = delete;
    CaughtWarnings& operator=(const CaughtWarnings&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // How many lines hold `part`.
    int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

  private:
    static inline std::vector<std::string> lines_;
    QtMessageHandler previous_;
};

}  // namespace horvane::test_support
