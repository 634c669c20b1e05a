#pragma once
// Menu items with caption, check mark and visibility, grouped in indexed
// arrays that share one click notification carrying the index. An item that
// opens a submenu raises its click every time the submenu is about to open.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace horvane {

class MenuItem : public QObject {
    Q_OBJECT
public:
    // A plain item, or (withSubmenu) an item that opens a submenu.
    MenuItem(const QString& name, int index, const QString& caption, bool withSubmenu,
             QObject* parent);

    QString Name() const { return objectName(); }
    int Index() const { return index_; }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Visible() const { return action_->isVisible(); }
    void SetVisible(bool visible) { action_->setVisible(visible); }

    QAction* Action() const { return action_; }
    QMenu* Submenu() const { return submenu_.get(); }
    void Add(MenuItem* child);

signals:
    // Raised on a click, or for a submenu item when its submenu is about to open.
    void Click(int index);

private:
    int index_;
    QString caption_;
    bool checked_ = false;
    std::unique_ptr<QMenu> submenu_;
    QAction* action_;
};

// One name, several sibling items told apart by index, one click handler.
class MenuArray {
public:
    MenuArray() = default;
    explicit MenuArray(std::vector<MenuItem*> items) : items_(std::move(items)) {}
    MenuItem* operator()(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }
    int UBound() const { return Count() - 1; }
    void OnClick(const std::function<void(int)>& handler) const;
    const std::vector<MenuItem*>& Items() const { return items_; }

private:
    std::vector<MenuItem*> items_;
};

}  // namespace horvane
