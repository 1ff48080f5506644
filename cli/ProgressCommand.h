#pragma once

// `halvex-cli progress`: the progress history written as CSV (export), the
// cases of the retry queue due (due), and the answers of a saved review added
// to the history (import), on any store of it.

#include "cli/InputRows.h"
#include "progress/ProgressStore.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <string_view>

namespace halvex::cli {

// The review's columns, answered_at first; category names in the language.
void runProgressExport(const ProgressStore &store, std::ostream &output, std::string_view language);
// The cases due at `now`, the one due first first: their values in the unit
// given (named in the header), then their box and when they were due.
void runProgressDue(const ProgressStore &store, std::ostream &output, const Presentation &presentation,
                    std::chrono::sys_seconds now);
// Records each row of a saved review as an answer scored at `now`, and writes
// a CSV row for each: its number, "recorded" or "invalid", and why not. 1 when
// a row was invalid, 2 when an answer could not be recorded (the store says
// why; the rows before it stay recorded). Throws HeaderConflict when the
// input has no review's header.
int runProgressImport(ProgressStore &store, std::istream &input, std::ostream &output, ReadOptions options,
                      std::chrono::sys_seconds now);

} // namespace halvex::cli
