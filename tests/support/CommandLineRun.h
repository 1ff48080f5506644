#pragma once

// halvex-cli run in-process on given arguments and standard input, with what
// it wrote and how it ended.

#include "cli/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sstream>

struct Run {
    int status = -1;
    QStringList lines; // standard output, one entry per CRLF-ended record
    QString errors;
};

inline Run run(const QStringList &arguments, const QByteArray &input = {})
{
    std::istringstream in(input.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    Run result;
    result.status = halvex::cli::runCommandLine(QStringList{"halvex-cli"} + arguments, in, out, err);
    result.lines = QString::fromStdString(out.str()).split("\r\n");
    if (result.lines.last().isEmpty())
        result.lines.removeLast();
    result.errors = QString::fromStdString(err.str());
    return result;
}
