#include "widgets/RememberedSizeDelegate.h"

#include <algorithm>

QSize RememberedSizeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (option.font != m_font) {
        m_widths.clear();
        m_font = option.font;
    }
    const int width = option.rect.width();
    auto sizes =
        std::find_if(m_widths.begin(), m_widths.end(), [width](const auto &kept) { return kept.first == width; });
    if (sizes == m_widths.end()) {
        if (m_widths.size() == kWidthsKept)
            m_widths.pop_back();
        m_widths.emplace_front(width, QHash<QString, QSize>());
        sizes = m_widths.begin();
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (const auto known = sizes->second.constFind(text); known != sizes->second.cend())
        return *known;
    // Words wrap greedily: a text whose every line fitted within this width when
    // wrapped at a wider one breaks at the same places here, and measures the same.
    for (const auto &[wider, measured] : m_widths) {
        const auto known = measured.constFind(text);
        if (wider > width && known != measured.cend() && known->width() <= width) {
            sizes->second.insert(text, *known);
            return *known;
        }
    }
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes->second.insert(text, size);
    return size;
}
