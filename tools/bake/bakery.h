#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "art/catalogue.h"

namespace tarnwick {

/// By path under the resource folder.
using Pictures = std::map<std::string, Image>;

struct Batch {
  int files = 0;
  Pictures pictures;
};

/// Writes into `folder`, on all cores, each resource whose path contains `only`. Throws the first failure.
Batch bake(const art::Catalogue& catalogue, std::string_view only, const std::filesystem::path& folder);

}  // namespace tarnwick
