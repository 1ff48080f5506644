#pragma once

// The real modal dialogs: each runs in its own event loop over the window.

#include "ui/platform/ModalDialogs.h"

class QtModalDialogs final : public ModalDialogs {
public:
    bool accepted(QDialog &dialog) override;
};
