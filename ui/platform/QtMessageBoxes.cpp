/*
 * Shows errors, information and yes-or-no questions as QMessageBox dialogs over the parent window.
 * ABG inconsistency messages go to the error form set at start-up instead.
 */
#include "ui/platform/QtMessageBoxes.h"

#include "ui/input/ErrorForm.h"

#include <QMessageBox>

void QtMessageBoxes::setParentWindow(QWidget *parent)
{
    m_parent = parent;
}

void QtMessageBoxes::setErrorForm(TfrmABGError *form)
{
    m_errorForm = form;
}

void QtMessageBoxes::error(const QString &text)
{
    // exec blocks until the box is closed.
    QMessageBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, m_parent).exec();
}

void QtMessageBoxes::information(const QString &text)
{
    QMessageBox(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, m_parent).exec();
}

bool QtMessageBoxes::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::showAbgError(const QString &text)
{
    // With no form set, or the form already deleted, the message is dropped.
    if (m_errorForm)
        m_errorForm->showMessage(text);
}
