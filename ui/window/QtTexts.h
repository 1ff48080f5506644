#pragma once

// Qt's own texts (standard buttons, the print and page set-up dialogs) in
// French or in English, as the window's language says.

class QObject;
class QTranslator;

class QtTexts {
public:
    explicit QtTexts(QObject *owner) : m_owner(owner) {}

    void use(bool french);

private:
    QObject *m_owner;
    QTranslator *m_translator = nullptr; // the owner's, once made
};
