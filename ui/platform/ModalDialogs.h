#pragma once

// Every dialog of our own that the window runs modally (the question export's
// choices) goes through this interface, so that tests answer it with a
// recorder and never block on one.

class QDialog;

class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;
    // Runs the dialog until it is closed; true when it was accepted.
    virtual bool accepted(QDialog &dialog) = 0;
};
