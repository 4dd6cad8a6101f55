#include "accessible_group.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {
class AccessibleGroupInterface : public QAccessibleWidget {
public:
    explicit AccessibleGroupInterface(AccessibleGroup* group)
        : QAccessibleWidget(group, group->role())
    {
    }

    // The buttons on show, not the whole parent the widget spans: a screen
    // reader that looks for what lies under the pointer must not find the
    // group above the page beside it.
    QRect rect() const override
    {
        QRect covered;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                covered |= QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
        return covered;
    }
};

QAccessibleInterface* group_factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(AccessibleGroup::staticMetaObject.className()))
        return new AccessibleGroupInterface(static_cast<AccessibleGroup*>(object));
    return nullptr;
}
} // namespace

AccessibleGroup::AccessibleGroup(QWidget* parent, const char* object_name, QAccessible::Role role)
    : QWidget(parent), role_(role)
{
    static const bool installed = (QAccessible::installFactory(group_factory), true);
    Q_UNUSED(installed);
    setObjectName(QLatin1String(object_name));
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

bool AccessibleGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}
