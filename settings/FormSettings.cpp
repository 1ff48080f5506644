/*
 * Restores and saves one window's settings in a QSettings group named after the form. The
 * placement is kept as plain keys, and each bound control property sits under its own subkey.
 * Values are compared in their stored form, with booleans as "True"/"False". restore records each
 * bound value in that form, and save writes only the values whose stored form has changed since
 * then. Calling save without a prior restore makes every bound value count as changed.
 */
#include "settings/FormSettings.h"

#include <QSettings>

#include <optional>

namespace {

// The stored text of a value, as the store holds it: "True"/"False" for a boolean.
QVariant storedForm(FormSettings::Kind kind, const QVariant &value)
{
    // Both sides of each comparison in save go through this function, so a control's value, its
    // design value and its last saved value all meet in one form.
    switch (kind) {
    case FormSettings::Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FormSettings::Kind::Integer:
        return value.toInt();
    case FormSettings::Kind::Text:
        return value.toString();
    }
    return {};
}

// The value a stored entry stands for, or nothing when it is malformed.
std::optional<QVariant> parsed(FormSettings::Kind kind, const QVariant &stored)
{
    // Booleans and integers are read from the trimmed text; a Text value comes from the untrimmed
    // stored value and keeps its spaces.
    const QString text = stored.toString().trimmed();
    switch (kind) {
    case FormSettings::Kind::Boolean:
        // Case is ignored, so "true" and "TRUE" read as true; anything else, "1" included, is
        // malformed.
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return std::nullopt;
    case FormSettings::Kind::Integer: {
        bool ok = false;
        // toInt rejects fractions, so "12.5" is malformed rather than 12.
        const int value = text.toInt(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case FormSettings::Kind::Text:
        return QVariant(stored.toString());
    }
    return std::nullopt;
}

struct Path {
    QString subkey;
    QString value;
};

Path splitName(const QString &name)
{
    // Splits at the last dot: "sideBar.Group.Collapsed" gives the subkey "sideBar.Group" and the
    // value name "Collapsed".
    const qsizetype dot = name.lastIndexOf(u'.');
    return {name.left(dot), name.mid(dot + 1)};
}

} // namespace

FormSettings::FormSettings(QString formName) : m_formName(std::move(formName)) {}

void FormSettings::bind(Binding binding)
{
    m_bindings.push_back(std::move(binding));
}

std::optional<FormSettings::Placement> FormSettings::restore(QSettings &store)
{
    store.beginGroup(m_formName);
    // Any one placement number missing or malformed drops the whole placement, while a missing or
    // malformed Maximized only reads as false.
    const auto whole = [&store](const char *name) { return parsed(Kind::Integer, store.value(QLatin1String(name))); };
    std::optional<Placement> placement;
    const std::optional<QVariant> left = whole("Left"), top = whole("Top"), width = whole("Width"),
                                  height = whole("Height");
    if (left && top && width && height)
        placement = Placement{{left->toInt(), top->toInt()},
                              {width->toInt(), height->toInt()},
                              parsed(Kind::Boolean, store.value(QStringLiteral("Maximized"))).value_or(false).toBool()};
    for (const Binding &binding : m_bindings) {
        const Path path = splitName(binding.name);
        // Read from "subkey/value", the same path that save writes through nested groups.
        const QVariant stored = store.value(path.subkey + u'/' + path.value);
        // An absent entry leaves the control as it stands; it is not reset to its design value.
        if (!stored.isValid())
            continue;
        // A malformed entry, or one the control refuses, puts the design value back.
        if (const std::optional<QVariant> value = parsed(binding.kind, stored); !value || !binding.write(*value))
            binding.write(binding.design);
    }
    store.endGroup();
    // The baseline is read back from the controls after writing, so save later skips every value
    // still as restored, refused ones included.
    m_saved.clear();
    for (const Binding &binding : m_bindings)
        m_saved.push_back(storedForm(binding.kind, binding.read()));
    return placement;
}

void FormSettings::save(QSettings &store, const Placement &placement, QSize screen)
{
    // Without a restore every value counts as changed.
    m_saved.resize(m_bindings.size());
    store.beginGroup(m_formName);
    // The placement and screen size are written on every save, changed or not.
    store.setValue(QStringLiteral("Left"), placement.topLeft.x());
    store.setValue(QStringLiteral("Top"), placement.topLeft.y());
    store.setValue(QStringLiteral("Width"), placement.size.width());
    store.setValue(QStringLiteral("Height"), placement.size.height());
    store.setValue(QStringLiteral("Maximized"), storedForm(Kind::Boolean, placement.maximized));
    store.setValue(QStringLiteral("ScreenRes"), QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        const Binding &binding = m_bindings[i];
        const QVariant current = storedForm(binding.kind, binding.read());
        // A value unchanged since the restore or the last save is not written, so another window's
        // choice in the store survives.
        if (current == m_saved[i])
            continue;
        m_saved[i] = current;
        const Path path = splitName(binding.name);
        store.beginGroup(path.subkey);
        // Back at its design value, for example "False" against a design of false, the entry is
        // deleted rather than stored.
        if (current != storedForm(binding.kind, binding.design))
            store.setValue(path.value, current);
        else
            store.remove(path.value);
        // Checked while the subkey group is still open; a subkey left with no values or groups is
        // removed whole once it is closed.
        const bool empty = store.childKeys().isEmpty() && store.childGroups().isEmpty();
        store.endGroup();
        if (empty)
            store.remove(path.subkey);
    }
    store.endGroup();
}
