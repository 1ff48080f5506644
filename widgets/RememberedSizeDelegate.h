#pragma once

// An item delegate that works out each item's size once: a list of many
// word-wrapped rows lays them all out again whenever a row is added or the list
// is shown (and again as its scroll bar comes or goes), and the style's measure
// of a wrapped text is the costly part. The size is the style's own,
// remembered for the item's text at the width and font the view asks with; the
// sizes at the last few widths are kept, and a new font forgets them all. For
// items whose size depends on their text alone (no icon, no check box).

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include <deque>
#include <utility>

class RememberedSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static constexpr std::size_t kWidthsKept = 3;

    mutable QFont m_font;
    // Newest width first, each with the sizes of the texts measured at it.
    mutable std::deque<std::pair<int, QHash<QString, QSize>>> m_widths;
};
