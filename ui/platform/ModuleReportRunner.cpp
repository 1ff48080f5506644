/*
 * Wraps a report runner held in a printing module that is loaded only on the first run. Each later
 * run goes straight to that module's runner. If the module or its creating function cannot be
 * resolved, the user gets an error message naming the path and Qt's reason, and the run does
 * nothing.
 */
#include "ui/platform/ModuleReportRunner.h"

#include "language/OwnTexts.h"
#include "report/dialogs/PrintingModule.h"

#include <QDir>
#include <QLibrary>

ModuleReportRunner::ModuleReportRunner(QWidget *parent, ReportMessages messages, QString modulePath)
    : m_parent(parent)
    , m_messages(std::move(messages))
    , m_modulePath(std::move(modulePath))
{
}

void ModuleReportRunner::run(const Report &report)
{
    if (ReportRunner *runner = loaded())
        runner->run(report);
}

ReportRunner *ModuleReportRunner::loaded()
{
    if (m_runner)
        return m_runner.get();
    // The library stays loaded once resolved: the runner's code lives in it.
    QLibrary module(m_modulePath);
    auto *create = reinterpret_cast<CreateReportRunner *>(module.resolve(kCreateReportRunner));
    // m_runner stays empty on failure, so the next run tries to load the module again.
    if (!create) {
        m_messages.error(QString::fromUtf8(halvex::ownText(halvex::OwnText::PrintingMissing, m_messages.language()))
                             .arg(QDir::toNativeSeparators(m_modulePath), module.errorString()));
        return nullptr;
    }
    // The runner is made once and kept for every later run.
    m_runner.reset(create(m_parent, m_messages));
    return m_runner.get();
}
