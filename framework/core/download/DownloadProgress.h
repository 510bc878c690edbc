/*
 * Plain in-memory holder for one progress report, with each value set independently of the others.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/core/download/IDownloadProgress.h"

namespace Dravo::Utilities::Download {

class DownloadProgress final : public IDownloadProgress {
public:
    DownloadProgress() = default;
    // Values are stored as given: nothing here limits progress to its range or relates it to
    // remoteSize.
    DownloadProgress(std::string label, float progress, std::int64_t remoteSize)
        : label_(std::move(label)), progress_(progress), remoteSize_(remoteSize) {}

    // Returns a reference to the member, so a later SetLabel changes what an earlier caller sees
    // through it.
    const std::string& Label() const override { return label_; }
    void SetLabel(std::string label) override { label_ = std::move(label); }
    float Progress() const override { return progress_; }
    void SetProgress(float progress) override { progress_ = progress; }
    std::int64_t RemoteSize() const override { return remoteSize_; }
    void SetRemoteSize(std::int64_t size) override { remoteSize_ = size; }

private:
    std::string label_;
    float progress_ = 0;
    std::int64_t remoteSize_ = 0;
};

}  // namespace Dravo::Utilities::Download
