/*
 * Runs the given dialog modally and reports whether it was accepted.
 */
#include "ui/platform/QtModalDialogs.h"

#include <QDialog>

bool QtModalDialogs::accepted(QDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}
