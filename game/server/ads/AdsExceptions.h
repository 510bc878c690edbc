#pragma once

#include "platform/lang/Exceptions.h"

namespace Common::Ads {

// No network has an ad ready.
class NotReadyException : public lang::Exception {
public:
    NotReadyException() : lang::Exception("No rewarded ad is ready.") {}
};

// The player skipped the video.
class CancelException : public lang::Exception {
public:
    CancelException() : lang::Exception("The rewarded ad was skipped.") {}
};

// The ad failed to load or to show.
class FailureException : public lang::Exception {
public:
    FailureException() : lang::Exception("The rewarded ad failed.") {}
};

}  // namespace Common::Ads
