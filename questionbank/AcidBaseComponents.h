#pragma once

// What a category is made of, as a student names it step by step: its
// primary disorders (one, two for the combined categories, none for a normal
// balance) and how far a single disorder is compensated. A combined
// disorder or a normal balance has no compensation to judge.

#include "engine/AbgCategory.h"

#include <array>
#include <optional>

namespace halvex {

enum class Disorder { RespiratoryAcidosis, MetabolicAcidosis, RespiratoryAlkalosis, MetabolicAlkalosis, None, Count };
inline constexpr std::size_t kDisorderCount = static_cast<std::size_t>(Disorder::Count);

enum class CompensationDegree { None, Partial, Full, Count };

struct CategoryComponents {
    std::array<bool, kDisorderCount> present{}; // by Disorder
    std::optional<CompensationDegree> compensation;
};

CategoryComponents componentsOf(AbgCategory category);

} // namespace halvex
