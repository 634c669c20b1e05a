#include "platform/menu_item.h"

namespace horvane {

namespace {

// A caption is shown as written: '&' must not turn into a keyboard mnemonic.
QString Escaped(const QString& caption) {
    QString s = caption;
    s.replace('&', QLatin1String("&&"));
    return s;
}

}  // namespace

MenuItem::MenuItem(const QString& name, int index, const QString& caption, bool withSubmenu,
                   QObject* parent)
    : QObject(parent), index_(index), caption_(caption) {
    setObjectName(name);
    if (withSubmenu) {
        submenu_ = std::make_unique<QMenu>();
        submenu_->setTitle(Escaped(caption));
        action_ = submenu_->menuAction();
        connect(submenu_.get(), &QMenu::aboutToShow, this, [this] { emit Click(index_); });
    } else {
        action_ = new QAction(Escaped(caption), this);
        connect(action_, &QAction::triggered, this, [this] {
            // Qt toggles a checkable action on click; the handlers own the marks.
            action_->setChecked(checked_);
            emit Click(index_);
        });
    }
}

void MenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    if (submenu_) {
        submenu_->setTitle(Escaped(caption));
    } else {
        action_->setText(Escaped(caption));
    }
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Checkable only while checked: the style draws an empty box on an
    // unchecked checkable item, and the menu shows only the mark.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void MenuItem::Add(MenuItem* child) {
    if (submenu_) submenu_->addAction(child->Action());
}

void MenuArray::OnClick(const std::function<void(int)>& handler) const {
    for (MenuItem* item : items_) QObject::connect(item, &MenuItem::Click, item, handler);
}

}  // namespace horvane
