/*
 * Renders an event as one line of text, leaving out the group when it is empty.
 */
#include "platform/audio/AudioEvent.h"

#include <cstdio>

namespace audio {

std::string AudioEvent::ToString() const {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " volume %g", static_cast<double>(Volume));
    std::string text = std::string(audio::ToString(Kind)) + " " + Clip + numbers;
    if (!Group.empty()) text += " group " + Group;
    // The buffer can be reused, as the volume was already copied into the text.
    std::snprintf(numbers, sizeof numbers, " at %.3f", Time);
    return text + numbers;
}

}  // namespace audio
