#pragma once

#include <string>

#include "platform/lang/Exceptions.h"

namespace Dravo::AssetCatalogSystem {

// A size query or a download that failed.
class AssetPackDownloadException : public lang::Exception {
public:
    AssetPackDownloadException() : lang::Exception("resource download error.") {}
    explicit AssetPackDownloadException(const std::string& message) : lang::Exception(message) {}
};

}  // namespace Dravo::AssetCatalogSystem
