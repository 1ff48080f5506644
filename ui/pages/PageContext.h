#pragma once

// What every part of the window works through: the window's one session, the
// sessions of its practice and its electrolytes, and the outside world behind
// small interfaces (message boxes, the desktop, file dialogs, our own modal
// dialogs, the report runner, the progress history), which tests replace with
// recorders.

#include "progress/ProgressStore.h"
#include "report/dialogs/ReportRunner.h"
#include "ui/platform/Desktop.h"
#include "ui/platform/FileDialogs.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/ModalDialogs.h"

#include <QString>

#include <memory>

class ElectrolytesSession;
class PracticeSession;
class WindowSession;

struct Seams {
    MessageBoxes &boxes;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<FileDialogs> fileDialogs;
    std::unique_ptr<ModalDialogs> dialogs;
    std::unique_ptr<ReportRunner> reportRunner;
    std::unique_ptr<halvex::ProgressStore> progress; // opened once the window is shown
    QString programFolder;                           // holds Help/ and License.txt
};

struct PageContext {
    WindowSession &session;
    Seams &seams;
    ElectrolytesSession &electrolytes;
    PracticeSession &practice;
};
