#include "places/one_line_text_validator.h"

namespace horvane {

namespace {

// Characters that take no place on screen: C0 and C1 controls (NUL, escape)
// and format characters (zero-width space, direction marks).
bool ShowsAsNothing(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

}  // namespace

QValidator::State OneLineTextValidator::validate(QString& input, int& pos) const {
    QString folded;
    folded.reserve(input.size());
    int foldedPos = pos;
    bool afterBlank = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        // Tab, line feed and NEL are controls as well: white space is asked first.
        const bool blank = c.isSpace();
        if ((blank && afterBlank) || (!blank && ShowsAsNothing(c))) {
            if (i < pos) --foldedPos;
            continue;
        }
        folded += blank ? QChar(u' ') : c;
        afterBlank = blank;
    }
    if (folded != input) {
        input = folded;
        pos = foldedPos;
    }
    return Acceptable;
}

}  // namespace horvane
