#pragma once

// The side bar described once: its groups, and one row an item with
// everything the window needs of it (its action and item, group, captions and
// descriptions, marker image) and, for an item that shows a page, the page
// itself (its object name, what makes it, its keys). The page stack holds the
// pages in the order of the rows. Counts and heights are derived from the rows.

#include "language/OwnTexts.h"
#include "language/TableOrder.h"
#include "ui/pages/Page.h"
#include "ui/pages/PageContext.h"

#include <QKeySequence>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class PageWidget;
class QWidget;

inline constexpr int kTickImage = 0;
inline constexpr int kArrowImage = 1;
inline constexpr int kNoImage = -1;

enum class BarGroup { Abg, Units, Language, Count };
inline constexpr int kBarGroupCount = static_cast<int>(BarGroup::Count);

// Whether an item shows, and whether its group's designed height holds it.
enum class Shown {
    AsDesigned,
    Hidden,
    // Beyond the design: an item of ours, or one the design hid that a user
    // cannot do without. Its group grows by an item for it.
    Added,
};

// The page an item shows: the page its class names, its object name (the stored pcABGDetails.ActivePage),
// what makes it, for the help what the item does instead of switching when the
// help book is at hand, and the keys that run the item from anywhere in the
// window: the desktop's own shortcut, and ours, which works whatever the
// desktop binds (often nothing).
struct PageOfItem {
    Page page; // as the page's class names it
    const char *name;
    PageWidget *(*make)(PageContext &context, QWidget *host);
    bool (*opensInstead)(PageContext &context) = nullptr;
    QKeySequence::StandardKey desktopKeys = QKeySequence::UnknownKey;
    QKeyCombination keys = {};
};

struct BarActionRow {
    BarAction id;
    const char *action;
    const char *item;
    BarGroup group;
    const char *caption; // the design's, which its caption sets translate
    const char *hint = "";
    int designedImage = kNoImage;
    Shown shown = Shown::AsDesigned;
    // An item of ours: its caption in both languages (which `caption` only starts).
    std::optional<halvex::OwnText> ours = std::nullopt;
    const char *itemCaption = ""; // the item's own caption, when it differs from the action's
    // What a screen reader reads of the item beyond its caption, in the language
    // in force; its English text is the hint's.
    std::optional<halvex::OwnText> description = std::nullopt;
    std::optional<PageOfItem> page = std::nullopt;
};

// Every item, group by group, in the order the items stand.
const std::array<BarActionRow, kBarActionCount> &barActions();
const BarActionRow &barAction(BarAction which);
// The page of that name, if an item shows one.
std::optional<Page> pageNamed(std::string_view name);

struct BarGroupRow {
    BarGroup group;
    const char *name;
    const char *caption;
    int designedHeight; // for the design's items
};

inline constexpr std::array<BarGroupRow, kBarGroupCount> kBarGroups{{
    {BarGroup::Abg, "barABG", "ABG", 203},
    {BarGroup::Units, "barUnits", "Units", 83},
    {BarGroup::Language, "barLanguage", "Language", 83},
}};
static_assert(rowsInEnumOrder(kBarGroups, &BarGroupRow::group), "one group row a group, in the order of BarGroup");

// The height of one item of a group.
inline constexpr int kBarItemHeight = 19;

// A group's height: the design's, and an item's more for each item added to it.
int barGroupHeight(BarGroup group);
