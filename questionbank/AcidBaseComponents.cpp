/*
 * Maps each answer category to the disorders it is made of and its degree of compensation. single
 * marks one disorder with the given degree. combined marks two and leaves the compensation as a
 * default CategoryComponents has it. The normal category marks Disorder::None. Each Disorder value
 * is used directly as an index into present.
 */
#include "questionbank/AcidBaseComponents.h"

namespace halvex {
namespace {

CategoryComponents single(Disorder disorder, CompensationDegree compensation)
{
    CategoryComponents components;
    // The enumerator's underlying value is the slot in present, so every Disorder must stay within
    // that array's size.
    components.present[static_cast<std::size_t>(disorder)] = true;
    components.compensation = compensation;
    return components;
}

CategoryComponents combined(Disorder first, Disorder second)
{
    CategoryComponents components;
    components.present[static_cast<std::size_t>(first)] = true;
    components.present[static_cast<std::size_t>(second)] = true;
    return components;
}

} // namespace

CategoryComponents componentsOf(AbgCategory category)
{
    using enum AbgCategory;
    switch (category) {
    case Normal: {
        CategoryComponents none;
        // Normal is the None flag alone rather than nothing marked, which keeps it apart from the
        // empty result at the end.
        none.present[static_cast<std::size_t>(Disorder::None)] = true;
        return none;
    }
    case RA:
        return single(Disorder::RespiratoryAcidosis, CompensationDegree::None);
    case PCRA:
        return single(Disorder::RespiratoryAcidosis, CompensationDegree::Partial);
    case CRA:
        return single(Disorder::RespiratoryAcidosis, CompensationDegree::Full);
    case MA:
        return single(Disorder::MetabolicAcidosis, CompensationDegree::None);
    case PCMA:
        return single(Disorder::MetabolicAcidosis, CompensationDegree::Partial);
    case CMA:
        return single(Disorder::MetabolicAcidosis, CompensationDegree::Full);
    case CRMA:
        // Both disorders are marked with no degree given, unlike the single categories.
        return combined(Disorder::RespiratoryAcidosis, Disorder::MetabolicAcidosis);
    case RAK:
        return single(Disorder::RespiratoryAlkalosis, CompensationDegree::None);
    case PCRAK:
        return single(Disorder::RespiratoryAlkalosis, CompensationDegree::Partial);
    case CRAK:
        return single(Disorder::RespiratoryAlkalosis, CompensationDegree::Full);
    case MAK:
        return single(Disorder::MetabolicAlkalosis, CompensationDegree::None);
    case PCMAK:
        return single(Disorder::MetabolicAlkalosis, CompensationDegree::Partial);
    case CMAK:
        return single(Disorder::MetabolicAlkalosis, CompensationDegree::Full);
    case CRMAK:
        return combined(Disorder::RespiratoryAlkalosis, Disorder::MetabolicAlkalosis);
    }
    // Reached only for a value outside the enumerators, which gets nothing marked.
    return {};
}

} // namespace halvex
