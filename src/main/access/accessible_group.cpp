#include "accessible_group.h"

#include "main/access/accessible_factory.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {
class AccessibleGroupInterface : public QAccessibleWidget {
public:
    explicit AccessibleGroupInterface(AccessibleGroup* group)
        : QAccessibleWidget(group, group->role())
    {
    }

    // The widgets on show, not the whole parent the group spans: a screen
    // reader that looks for what lies under the pointer must not find the
    // group above the page beside it.
    QRect rect() const override
    {
        const auto* group = static_cast<const AccessibleGroup*>(widget());
        const QRect covered = group->covered();
        return covered.isEmpty() ? QRect()
                                 : QRect(group->mapToGlobal(covered.topLeft()), covered.size());
    }
};
} // namespace

AccessibleGroup::AccessibleGroup(QWidget* parent, const char* object_name, QAccessible::Role role)
    : QWidget(parent), role_(role)
{
    install_accessible_interface<AccessibleGroup, AccessibleGroupInterface>();
    setObjectName(QLatin1String(object_name));
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

void AccessibleGroup::take_keyboard_focus()
{
    setFocusPolicy(Qt::TabFocus);
}

QRect AccessibleGroup::covered() const
{
    QRect covered;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            covered |= child->geometry();
    return covered;
}

bool AccessibleGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

// Only the focus ring, as a button draws it around its contents; the style
// draws it once the keyboard has moved the focus.
void AccessibleGroup::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = covered().adjusted(3, 3, -3, -3);
    if (window()->testAttribute(Qt::WA_KeyboardFocusChange))
        ring.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
}
