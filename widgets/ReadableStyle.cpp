#include "widgets/ReadableStyle.h"

#include "widgets/Contrast.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <optional>
#include <span>

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Text and the background it is drawn on; a button's background is its face, as the style paints it.
constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextOnBackground[] = {
    {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button}, {QPalette::Link, QPalette::Base},
    {QPalette::LinkVisited, QPalette::Base},
};

bool isText(QPalette::ColorRole role)
{
    return std::any_of(std::begin(kTextOnBackground), std::end(kTextOnBackground),
                       [role](const auto &pair) { return pair.first == role; });
}

// The colours a palette's key is made of: each brush's colour and style, in
// those groups, all roles or only those that are not texts drawn over a background.
QByteArray colourKey(const QPalette &palette, std::span<const QPalette::ColorGroup> groups, bool withTexts)
{
    QByteArray key;
    key.reserve(std::ssize(groups) * QPalette::NColorRoles * (sizeof(quint64) + 1));
    for (const QPalette::ColorGroup group : groups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (!withTexts && isText(static_cast<QPalette::ColorRole>(role)))
                continue;
            const QBrush &brush = palette.brush(group, static_cast<QPalette::ColorRole>(role));
            const quint64 colour = brush.color().rgba64();
            key.append(reinterpret_cast<const char *>(&colour), sizeof colour);
            key.append(static_cast<char>(brush.style()));
        }
    }
    return key;
}

} // namespace

ReadableStyle::ReadableStyle(QStyle *baseStyle) : QProxyStyle(baseStyle) {}

const std::vector<QColor> &ReadableStyle::faceColours(const QPalette &palette, QPalette::ColorGroup group) const
{
    const QPalette::ColorGroup groups[] = {group};
    const QByteArray key = colourKey(palette, groups, false);
    if (const auto found = m_faces.constFind(key); found != m_faces.cend())
        return *found;
    // Styles paint faces lighter or darker than the palette's Button colour (Fusion's in a
    // gradient): the face is painted here as the style paints it.
    QImage face(QSize(48, 24), QImage::Format_RGB32);
    face.fill(palette.color(group, QPalette::Window));
    QStyleOptionButton option;
    option.rect = face.rect();
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    option.state = group == QPalette::Disabled ? State_None : State_Enabled;
    if (group == QPalette::Active)
        option.state |= State_Active;
    {
        QPainter painter(&face);
        baseStyle()->drawPrimitive(PE_PanelButtonCommand, &option, &painter);
    }
    // Inside the frame, where the caption stands. A face is painted in runs of
    // one colour: each run is kept once.
    std::vector<QColor> colours;
    std::optional<QRgb> kept;
    for (int y = 5; y < face.height() - 5; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(face.constScanLine(y));
        for (int x = 5; x < face.width() - 5; ++x) {
            if (row[x] == kept)
                continue;
            kept = row[x];
            colours.push_back(face.pixelColor(x, y));
        }
    }
    return *m_faces.insert(key, std::move(colours));
}

QColor ReadableStyle::buttonFace(const QPalette &palette, QPalette::ColorGroup group, const QColor &text) const
{
    // The face is read where it is closest to the text.
    QColor closest = palette.color(group, QPalette::Button);
    double closestRatio = contrastRatio(text, closest);
    for (const QColor &colour : faceColours(palette, group)) {
        if (const double ratio = contrastRatio(text, colour); ratio < closestRatio) {
            closest = colour;
            closestRatio = ratio;
        }
    }
    return closest;
}

std::vector<ReadableStyle::Mend> ReadableStyle::mendsFor(const QPalette &palette) const
{
    std::vector<Mend> mends;
    const auto mend = [&](QPalette::ColorGroup group, QPalette::ColorRole role, const QColor &readable) {
        if (readable != palette.color(group, role))
            mends.push_back({group, role, readable});
    };
    for (const QPalette::ColorGroup group : kGroups) {
        for (const auto &[text, role] : kTextOnBackground) {
            const QColor colour = palette.color(group, text);
            const QColor background =
                role == QPalette::Button ? buttonFace(palette, group, colour) : palette.color(group, role);
            mend(group, text, readableOn(colour, background));
        }
        mend(
            group, QPalette::Highlight,
            readableBehind(palette.color(group, QPalette::Highlight), palette.color(group, QPalette::HighlightedText)));
    }
    return mends;
}

const std::vector<ReadableStyle::Mend> &ReadableStyle::mendsOf(const QPalette &palette)
{
    const QByteArray key = colourKey(palette, kGroups, true);
    auto found = m_mends.find(key);
    if (found == m_mends.end())
        found = m_mends.insert(key, mendsFor(palette));
    return *found;
}

void ReadableStyle::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    for (const Mend &mend : mendsFor(palette))
        palette.setColor(mend.group, mend.role, mend.colour);
}

void ReadableStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // A palette the desktop gives a class of widgets, or one set in code, has not been through
    // polish(QPalette &). Only the colours mended become the widget's own: the rest still follow its parent.
    const std::vector<Mend> &mends = mendsOf(widget->palette());
    if (mends.empty())
        return;
    QPalette own = widget->palette();
    for (const Mend &mend : mends)
        own.setColor(mend.group, mend.role, mend.colour);
    widget->setPalette(own);
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A thin solid frame in the highlight's hue, dark or light enough to stand out.
    const QColor around = widget ? widget->palette().color(widget->backgroundRole()) : option->palette.window().color();
    QColor frame = readableOn(option->palette.color(QPalette::Highlight), around, kGraphicContrast);
    // A scrolling area's frame lies between what surrounds it and its own background: it stands out from both.
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget))
        frame =
            readableOn(frame, area->viewport()->palette().color(area->viewport()->backgroundRole()), kGraphicContrast);
    painter->save();
    painter->setPen(QPen(frame, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ReadableStyle::drawFocusFrame(const QStyleOption &option, const QRect &around, QPainter *painter,
                                   const QWidget *widget) const
{
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    frame.rect = around;
    drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}

void ReadableStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // A list, a text or a page view with the focus: the focus frame over its frame.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus)
        && qobject_cast<const QAbstractScrollArea *>(widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        drawFocusFrame(*option, option->rect, painter, widget);
        return;
    }
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if ((element != CE_CheckBox && element != CE_RadioButton) || !button || !(option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    const SubElement label = element == CE_CheckBox ? SE_CheckBoxFocusRect : SE_RadioButtonFocusRect;
    drawFocusFrame(*option, subElementRect(label, button, widget), painter, widget);
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (control != CC_ToolButton || !button || !(option->state & State_HasFocus)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionToolButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawComplexControl(control, &unfocused, painter, widget);
    drawFocusFrame(*option, option->rect.adjusted(1, 1, -1, -1), painter, widget);
}

void useReadableStyle()
{
    if (!qobject_cast<ReadableStyle *>(QApplication::style()))
        QApplication::setStyle(new ReadableStyle(QApplication::style()));
}
