#pragma once

// Kept for code written before the scheduler moved to schedulers/.
#include "platform/rx/schedulers/FrameScheduler.h"
