#include "places/place_search_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <chrono>

#include "places/one_line_text_validator.h"
#include "places/pinned_places_model.h"
#include "places/place_names.h"
#include "places/places_texts.h"
#include "platform/time_source.h"

namespace horvane {

namespace {

enum Column { kPlaceColumn, kCountryColumn, kTimeColumn, kOffsetColumn, kColumnCount };

// A little after the minute turns, so the times read the new minute.
constexpr std::chrono::milliseconds kPastTheMinute{50};

QDateTime ToQt(UtcInstant instant) {
    using namespace std::chrono;
    return QDateTime::fromMSecsSinceEpoch(
        duration_cast<milliseconds>(instant.time_since_epoch()).count(), Qt::UTC);
}

// The label's words without the colon that ends them ("Find a place:" and
// French "Rechercher un lieu :" name the field "Find a place", "Rechercher
// un lieu").
QString WithoutColon(QString text) {
    while (!text.isEmpty() && (text.back() == u':' || text.back().isSpace())) text.chop(1);
    return text;
}

}  // namespace

PlaceSearchWindow::PlaceSearchWindow(PinnedPlacesModel& places, const TimeSource& time,
                                     const QLocale& locale, QWidget* parent)
    : QDialog(parent),
      places_(places),
      time_(time),
      locale_(locale),
      search_(locale, time.nowUtcInstant()) {
    setWindowTitle(PlacesText(PlacesWord::SearchTitle));
    setLocale(locale);

    auto* label = new QLabel(PlacesText(PlacesWord::SearchLabel), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("placeSearchField"));
    field_->setPlaceholderText(PlacesText(PlacesWord::SearchPlaceholder));
    field_->setAccessibleName(WithoutColon(label->text()));
    field_->setAccessibleDescription(PlacesText(PlacesWord::SearchDescription));
    field_->setClearButtonEnabled(true);
    // Pasted line breaks, tabs and invisible characters would hide what is
    // searched for.
    field_->setValidator(new OneLineTextValidator(field_));
    label->setBuddy(field_);
    // The arrow keys and Enter reach the field; they act on the results.
    field_->installEventFilter(this);

    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("placeResults"));
    results_->setAccessibleName(PlacesText(PlacesWord::ResultsName));
    results_->setColumnCount(kColumnCount);
    results_->setHeaderLabels(
        {PlacesText(PlacesWord::PlaceColumn), PlacesText(PlacesWord::CountryColumn),
         PlacesText(PlacesWord::TimeColumn), PlacesText(PlacesWord::OffsetColumn)});
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setAllColumnsShowFocus(true);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* header = results_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kPlaceColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kCountryColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kTimeColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kOffsetColumn, QHeaderView::ResizeToContents);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("placeSearchStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    add_ = new QPushButton(PlacesText(PlacesWord::AddButton), this);
    add_->setObjectName(QStringLiteral("addPlaceButton"));
    // Enter belongs to the field and the list, never to a default button.
    add_->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(add_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addWidget(results_, 1);
    layout->addLayout(bottom);
    resize(560, 380);

    minute_ = new QTimer(this);
    minute_->setSingleShot(true);
    // A coarse timer may fire seconds late; the times turn with the minute.
    minute_->setTimerType(Qt::PreciseTimer);
    // A new query chooses its best match; the same query found again keeps
    // the user's choice.
    connect(field_, &QLineEdit::textChanged, this, [this] { findPlaces(false); });
    connect(minute_, &QTimer::timeout, this, [this] { findPlaces(true); });
    connect(results_, &QTreeWidget::currentItemChanged, this, &PlaceSearchWindow::updateCanPin);
    connect(results_, &QTreeWidget::itemActivated, this, &PlaceSearchWindow::pinChosen);
    connect(add_, &QPushButton::clicked, this, &PlaceSearchWindow::pinChosen);
    // Pinned or removed elsewhere while the window is open.
    connect(&places_, &PinnedPlacesModel::changed, this, [this] { findPlaces(true); });

    field_->setFocus();
    findPlaces(false);
}

bool PlaceSearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves past the places that cannot be chosen.
            QCoreApplication::sendEvent(results_, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pinChosen();
            return true;
        default:
            return QDialog::eventFilter(watched, event);
    }
}

void PlaceSearchWindow::findPlaces(bool keepChoice) {
    const UtcInstant now = time_.nowUtcInstant();
    QTreeWidgetItem* current = results_->currentItem();
    std::optional<PlaceId> chosen;
    if (keepChoice && current) {
        chosen = found_[static_cast<std::size_t>(results_->indexOfTopLevelItem(current))].id;
    }

    found_ = search_.find(field_->text(), now, kMostResults);
    const QDateTime utc = ToQt(now);
    const QString alreadyPinned = PlacesText(PlacesWord::AlreadyPinned);
    QList<QTreeWidgetItem*> items;
    QTreeWidgetItem* toChoose = nullptr;
    for (const PlaceMatch& match : found_) {
        const QString time =
            locale_.toString(utc.addSecs(match.offsetSeconds).time(), QLocale::ShortFormat);
        const QString offset = UtcOffsetText(match.offsetSeconds);
        // A city's state tells apart cities of one name (London, Ontario).
        const QString country =
            match.state.isEmpty() ? match.country : match.state + QStringLiteral(", ") + match.country;
        auto* item = new QTreeWidgetItem(QStringList{match.city, country, time, offset});
        QStringList spoken{match.city};
        if (!country.isEmpty()) spoken << country;
        spoken << time << offset;
        if (places_.pinned().contains(match.id)) {
            // Shown, so the user sees it is there, but never offered twice.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            for (int column = 0; column < kColumnCount; ++column) {
                item->setToolTip(column, alreadyPinned);
            }
            spoken << alreadyPinned;
        } else if (!toChoose || (chosen && match.id == *chosen)) {
            toChoose = item;
        }
        item->setData(kPlaceColumn, Qt::AccessibleTextRole, spoken.join(QStringLiteral(", ")));
        items.append(item);
    }
    {
        // One current item for the new list, not one per step of filling it.
        const QSignalBlocker quiet(results_);
        results_->clear();
        results_->addTopLevelItems(items);
        results_->setCurrentItem(toChoose);
    }
    if (toChoose) results_->scrollToItem(toChoose);

    if (places_.pinned().isFull()) {
        status_->setText(PlacesFullText());
    } else if (found_.empty() && !field_->text().trimmed().isEmpty()) {
        status_->setText(PlacesText(PlacesWord::NoPlaceFound));
    } else {
        status_->clear();
    }
    updateCanPin();
    refreshOnNextMinute();
}

void PlaceSearchWindow::pinChosen() {
    QTreeWidgetItem* current = results_->currentItem();
    if (!current || !(current->flags() & Qt::ItemIsEnabled)) return;
    // A copy: pinning finds the places again, in a new list.
    const PlaceId chosen =
        found_[static_cast<std::size_t>(results_->indexOfTopLevelItem(current))].id;
    if (places_.pin(chosen)) accept();
}

void PlaceSearchWindow::updateCanPin() {
    const QTreeWidgetItem* current = results_->currentItem();
    add_->setEnabled(current && (current->flags() & Qt::ItemIsEnabled) &&
                     !places_.pinned().isFull());
}

void PlaceSearchWindow::refreshOnNextMinute() {
    using namespace std::chrono;
    const auto intoMinute = time_.nowUtcInstant().time_since_epoch() % minutes(1);
    minute_->start(duration_cast<milliseconds>(minutes(1) - intoMinute) + kPastTheMinute);
}

}  // namespace horvane
