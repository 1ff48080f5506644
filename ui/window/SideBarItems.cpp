/*
 * Builds the side bar inside a scroll area from the two tables: one SideBarGroup per group row,
 * sized by barGroupHeight, and one IndexedAction per item row. Each action is added to its group
 * and kept by BarAction for later lookup. Marker images come from one image list whose order must
 * match kTickImage and kArrowImage. markChoice and retranslate later change the actions' images,
 * chosen state, captions and descriptions.
 */
#include "ui/window/SideBarItems.h"

#include "resources/artwork/Artwork.h"
#include "ui/window/WindowSession.h"
#include "widgets/Hints.h"
#include "widgets/ImageList.h"
#include "widgets/IndexedAction.h"
#include "widgets/SideBar.h"
#include "widgets/SideBarGroup.h"

#include <QScrollArea>

namespace {

constexpr std::array<artwork::GroupIcon, kBarGroupCount> kGroupIcons{artwork::GroupIcon::Abg, artwork::GroupIcon::Units,
                                                                     artwork::GroupIcon::Language};

} // namespace

SideBarItems::SideBarItems(QWidget *parent, QObject *actionsOwner)
    : m_images(std::make_unique<ImageList>(QSize(16, 16)))
    , m_area(new QScrollArea(parent))
    , m_bar(new SideBar)
{
    // Tick is added first and arrow second, so their indices are 0 and 1, as kTickImage and
    // kArrowImage say.
    m_images->add(artwork::tickMarker());
    m_images->add(artwork::arrowMarker());
    // A window shorter than the expanded groups scrolls the side bar.
    m_area->setObjectName(QStringLiteral("pnlSideBar"));
    m_area->setFrameStyle(QFrame::NoFrame);
    m_area->setWidgetResizable(true);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a resizable widget, this minimum is what makes a short window scroll rather than
    // squeeze the groups.
    m_bar->setMinimumHeight(expandedHeight());
    m_area->setWidget(m_bar);

    for (const BarGroupRow &row : kBarGroups) {
        SideBarGroup *group = m_bar->addGroup(QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                                              artwork::groupIcon(kGroupIcons[static_cast<std::size_t>(row.group)]));
        group->setExpandedHeight(barGroupHeight(row.group));
        m_groups[static_cast<std::size_t>(row.group)] = group;
    }
    m_groups[static_cast<std::size_t>(BarGroup::Abg)]->setToolTipsShown(true);

    for (const BarActionRow &row : barActions()) {
        auto *action = new IndexedAction(QString::fromUtf8(row.caption), *m_images, actionsOwner);
        action->setObjectName(QString::fromLatin1(row.action));
        action->setImageIndex(row.designedImage);
        setHint(action, QString::fromUtf8(row.hint));
        // Every item marks a choice (a page, a unit, a language) but the web site, which is an address.
        const SideBarItem::Kind kind =
            row.id == BarAction::Website ? SideBarItem::Kind::Link : SideBarItem::Kind::Choice;
        m_groups[static_cast<std::size_t>(row.group)]->addItem(action, QString::fromLatin1(row.item), kind,
                                                               row.shown != Shown::Hidden,
                                                               QString::fromUtf8(row.itemCaption));
        m_actions[static_cast<std::size_t>(row.id)] = action;
    }
}

SideBarItems::~SideBarItems() = default;

int SideBarItems::expandedHeight()
{
    int groupHeights = 0;
    for (const BarGroupRow &row : kBarGroups)
        groupHeights += barGroupHeight(row.group);
    // Sums each group's grown height, 279 + 83 + 83 = 445, and lets SideBar add what it needs
    // around three groups.
    return SideBar::heightFor(groupHeights, kBarGroupCount);
}

void SideBarItems::markChoice(BarAction which, int image)
{
    action(which)->setImageIndex(image);
    // An item counts as chosen exactly while it shows a marker; kNoImage clears both.
    action(which)->setChosen(image != kNoImage);
}

void SideBarItems::retranslate(const WindowSession &session)
{
    for (const BarActionRow &row : barActions()) {
        if (row.ours)
            action(row.id)->setText(session.text(*row.ours));
        if (row.description)
            m_bar->findChild<QWidget *>(QString::fromLatin1(row.item))
                ->setAccessibleDescription(session.text(*row.description));
    }
}
