#pragma once

// Where Halvex keeps its settings: the per-user store of the platform, under
// the company "Ostrevane Software" and the product "Halvex". On Windows and
// macOS it is the platform's native store (the registry, a property list).
//
// Elsewhere it is the file "Halvex.conf", read once at the start and written
// by Halvex itself in the INI format QSettings writes (see IniText.h), its
// values read as plain text only. The settings are changed in memory; a save
// writes what changed since the last one into the file as it is then, so that
// two windows keep each other's choices. The file is left as it is:
// - when it is no regular file (a pipe, a device, a folder, a link to one of
//   those or to nothing) or is larger than any Halvex writes: it is not
//   Halvex's, neither read nor written;
// - when the save would make it larger than that;
// - when its lock "Halvex.conf.lock" is no regular file, or stays taken for
//   longer than a short wait: a save never blocks; a lock left by a program
//   that stopped while saving is taken over once it is a few seconds old.
// What is not written stays in memory while the program runs.

#include <QMap>
#include <QSettings>
#include <QString>

#include <memory>

// The largest settings file read or written; Halvex's own are a few hundred bytes.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

class SettingsStore {
public:
    // What came of a save.
    enum class Saved {
        Yes,             // written, or nothing to write
        NotAFile,        // the file is not Halvex's: no regular file
        TooLarge,        // the file is not Halvex's: over kMaxSettingsFileBytes
        WouldBeTooLarge, // once written, the file would be over kMaxSettingsFileBytes
        LockNotAFile,    // the lock is no regular file
        Locked,          // the lock stayed taken
        NotWritable,     // a read-only folder, a full disk
    };

    // The user's store, read.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The settings as read and changed since.
    QSettings &settings() { return *m_settings; }
    // The settings file and its lock; the native store's name where it is no file.
    QString fileName() const;
    QString lockFileName() const { return fileName() + QStringLiteral(".lock"); }

    Saved save();

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_file;                   // empty for the native store
    Saved m_refused = Saved::Yes;     // why the file is not Halvex's
    QMap<QString, QString> m_written; // each setting as the file holds it since the last save
};
