#pragma once

#include "content/packer/Package.h"
#include "content/packer/make/Job.h"

namespace packer {

/// Everything that a content folder asks for, checked.
struct Plan {
    Plan(const PackOptions& options, Report& report);

    std::vector<Job> jobs;
    /// A line for each name with its sheet, place and description: lists hide names from a search.
    std::string index;
};

bool isPictureName(const std::string& name);

}  // namespace packer
