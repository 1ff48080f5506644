/*
 * Passes each value change to an optional process-wide listener, then, if an accessibility client
 * is active, to Qt as a value-change event.
 */
#include "widgets/ValueChange.h"

#include <QAccessible>

namespace {

std::function<void(QObject *, const QVariant &)> &announcementListener()
{
    static std::function<void(QObject *, const QVariant &)> listener;
    return listener;
}

} // namespace

void announceValueChange(QObject *widget, const QVariant &value)
{
    if (announcementListener())
        announcementListener()(widget, value);
    // The listener runs before this check, so tests hear announcements even with no screen reader
    // active.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent changed(widget, value);
    QAccessible::updateAccessibility(&changed);
}

void setAnnouncementListener(std::function<void(QObject *, const QVariant &)> listener)
{
    announcementListener() = std::move(listener);
}
