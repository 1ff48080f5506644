#pragma once

// Answers every dialog of our own with what a test does in it (nothing:
// cancelled) and records which were asked for, so no test blocks on a modal
// dialog. The dialog is shown while the test acts in it, and closed after.

#include "ui/platform/ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>

#include <functional>

struct RecordingModalDialogs final : ModalDialogs {
    // What the user does in the dialog shown: keys, clicks, Enter or Escape.
    std::function<void(QDialog &)> *answer;
    QStringList *asked;
    RecordingModalDialogs(std::function<void(QDialog &)> *answerWith, QStringList *record)
        : answer(answerWith)
        , asked(record)
    {
    }

    bool accepted(QDialog &dialog) override
    {
        *asked << dialog.objectName();
        if (!*answer)
            return false;
        dialog.show();
        // The keyboard goes to the dialog once it is the active window, as a modal dialog is over its owner.
        dialog.activateWindow();
        if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }))
            qWarning("the dialog %s did not become the active window", qPrintable(dialog.objectName()));
        (*answer)(dialog);
        // Whatever the answer left open is cancelled, as closing its window does.
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result() == QDialog::Accepted;
    }
};
