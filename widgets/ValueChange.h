#pragma once

// Screen readers hear of a widget's new value only when the widget tells
// them: Qt sends no such event for a widget of ours.

#include <QVariant>

#include <functional>

class QObject;

// Tells screen readers, when one listens, that the widget's value changed.
void announceValueChange(QObject *widget, const QVariant &value);
// Also tells `listener` of every announcement, for as long as it is set (tests listen here).
void setAnnouncementListener(std::function<void(QObject *, const QVariant &)> listener);
