// Anchors the library so the folder builds as one target like every other.
#include "platform/lang/Exceptions.h"
#include "platform/lang/Object.h"
