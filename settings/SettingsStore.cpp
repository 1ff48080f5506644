#include "settings/SettingsStore.h"

#include "settings/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <optional>

namespace {

const QString kCompany = QStringLiteral("Ostrevane Software");
const QString kProduct = QStringLiteral("Halvex");

// A save waits this long at most for the lock (milliseconds)...
constexpr int kLockWait = 300;
// ...which is taken over once it is this old and its holder cannot be seen running.
constexpr int kStaleLockAge = 2000;

// Where the store is a file, its path: learnt from a store of another name
// that is never read from a file that exists, nor written.
QString settingsFilePath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, kCompany, kProduct + QStringLiteral(".probe"));
    return QFileInfo(probe.fileName()).dir().filePath(kProduct + QStringLiteral(".conf"));
#else
    return {};
#endif
}

// Whether a path is a regular file or nothing at all (a link to nothing is something).
bool isFileOrNothing(const QFileInfo &path)
{
    return path.isSymLink() ? path.isFile() : !path.exists() || path.isFile();
}

// The raw entries of the settings file (none where there is no file), or
// nothing when it is not Halvex's, `refused` then saying why.
std::optional<IniEntries> readSettingsFile(const QString &path, SettingsStore::Saved &refused)
{
    const QFileInfo info(path);
    if (!isFileOrNothing(info)) {
        refused = SettingsStore::Saved::NotAFile;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return IniEntries{};
    const QByteArray text = file.read(kMaxSettingsFileBytes + 1);
    if (text.size() > kMaxSettingsFileBytes) {
        refused = SettingsStore::Saved::TooLarge;
        return std::nullopt;
    }
    return parseIni(text);
}

// Every setting as plain text.
QMap<QString, QString> plainTexts(const QSettings &settings)
{
    QMap<QString, QString> texts;
    for (const QString &key : settings.allKeys())
        texts.insert(key, settings.value(key).toString());
    return texts;
}

} // namespace

SettingsStore::SettingsStore() : m_file(settingsFilePath())
{
    if (m_file.isEmpty()) {
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kCompany, kProduct);
        return;
    }
    m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat); // in memory only
    const std::optional<IniEntries> entries = readSettingsFile(m_file, m_refused);
    if (!entries)
        return;
    for (auto entry = entries->cbegin(); entry != entries->cend(); ++entry)
        m_settings->setValue(entry.key(), iniValueText(entry.value()));
    m_written = plainTexts(*m_settings);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName() const
{
    return m_file.isEmpty() ? m_settings->fileName() : m_file;
}

SettingsStore::Saved SettingsStore::save()
{
    if (m_file.isEmpty()) {
        m_settings->sync();
        return m_settings->status() == QSettings::AccessError ? Saved::NotWritable : Saved::Yes;
    }
    if (m_refused != Saved::Yes)
        return m_refused;
    const QMap<QString, QString> now = plainTexts(*m_settings);
    if (now == m_written)
        return Saved::Yes;
    if (!QDir().mkpath(QFileInfo(m_file).path()))
        return Saved::NotWritable;
    if (!isFileOrNothing(QFileInfo(lockFileName())))
        return Saved::LockNotAFile;
    QLockFile lock(lockFileName());
    lock.setStaleLockTime(kStaleLockAge);
    if (!lock.tryLock(kLockWait))
        return lock.error() == QLockFile::LockFailedError ? Saved::Locked : Saved::NotWritable;

    // The file as it is now, with what this program changed since its last save.
    Saved refused = Saved::Yes;
    std::optional<IniEntries> entries = readSettingsFile(m_file, refused);
    if (!entries)
        return refused;
    for (auto setting = now.cbegin(); setting != now.cend(); ++setting) {
        if (!m_written.contains(setting.key()) || m_written.value(setting.key()) != setting.value())
            entries->insert(setting.key(), iniRawValue(setting.value()));
    }
    for (auto setting = m_written.cbegin(); setting != m_written.cend(); ++setting) {
        if (!now.contains(setting.key()))
            entries->remove(setting.key());
    }
    const QByteArray text = iniText(*entries);
    if (text.size() > kMaxSettingsFileBytes)
        return Saved::WouldBeTooLarge;
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return Saved::NotWritable;
    m_written = now;
    return Saved::Yes;
}
