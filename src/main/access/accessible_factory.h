#pragma once

#include <QAccessible>

// Has assistive technology see every `Widget` through `Interface` (a
// QAccessibleWidget subclass built from a `Widget*`) instead of the interface
// of the Qt class it derives from. Qt asks the factories with the class name of
// each class of the object in turn, most derived first, so this one is asked
// before Qt's own. Installs the factory once, however often it is called.
template <typename Widget, typename Interface> void install_accessible_interface()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& class_name, QObject* object) -> QAccessibleInterface* {
                if (class_name == QLatin1String(Widget::staticMetaObject.className()))
                    return new Interface(static_cast<Widget*>(object));
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}
