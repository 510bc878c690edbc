#pragma once

#include <cstdint>
#include <string>

namespace Dravo::Utilities::Download {

// One progress report of a download.
class IDownloadProgress {
public:
    virtual ~IDownloadProgress() = default;

    // What is being downloaded.
    virtual const std::string& Label() const = 0;
    virtual void SetLabel(std::string label) = 0;
    // 0 to 1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    // Bytes still to download when the download began.
    virtual std::int64_t RemoteSize() const = 0;
    virtual void SetRemoteSize(std::int64_t size) = 0;
};

}  // namespace Dravo::Utilities::Download
