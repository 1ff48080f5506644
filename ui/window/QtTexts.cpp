/*
 * Installs or removes one lazily made QTranslator holding Qt's French texts. The catalogue is
 * loaded once, and a failed load leaves Qt in English.
 */
#include "ui/window/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void QtTexts::use(bool french)
{
    // Parented to the owner, which deletes it.
    if (!m_translator)
        m_translator = new QTranslator(m_owner);
    if (!french) {
        QCoreApplication::removeTranslator(m_translator);
        return;
    }
    // Without Qt's translations installed, its texts stay in English.
    if (m_translator->isEmpty()
        && !m_translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(m_translator);
}
