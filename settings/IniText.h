#pragma once

// The text of a settings file in the INI format QSettings writes on Linux:
// "[Group]" lines, then "key=value" lines; a key's "/" is written "\",
// other characters than letters, digits, "_", "-" and "." as "%XX" or
// "%UXXXX"; keys outside any group are under "[General]".
//
// Values are kept as the file writes them (raw), so that a value Halvex does
// not know, whatever it holds, is written back exactly as it was read, and
// read only as plain text: a serialised value ("@Variant(...)") is text like
// any other, never decoded.

#include <QByteArray>
#include <QMap>
#include <QString>

// Each key, its groups joined by "/" ("AppSettings/Units"), with its raw value.
using IniEntries = QMap<QString, QString>;

// Lines that are neither a group nor a key with a value are skipped.
IniEntries parseIni(const QByteArray &text);
QByteArray iniText(const IniEntries &entries);

// A raw value as plain text: its quotes and escapes ("\n", "\x41"...) undone,
// a leading "@@" read as "@"; anything after a ";" outside quotes is a comment.
QString iniValueText(const QString &raw);
// Plain text as a raw value that iniValueText and QSettings read back as it is.
QString iniRawValue(const QString &text);
