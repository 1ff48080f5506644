#pragma once

// One scored answer as the progress history keeps it across sessions: the
// answer as the review records it, when it was scored and the interface
// language in force.

#include "teaching/SessionReview.h"

#include <chrono>
#include <string>

namespace halvex {

struct StoredAnswer {
    std::chrono::sys_seconds answeredAt; // UTC
    AnswerRecord answer;                 // the values as the fields showed them, in its unit
    std::string language;                // in force when it was scored
};

} // namespace halvex
