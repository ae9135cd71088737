/*
 * Logs the exception being handled, so it has to be called from within a catch block.
 */
#include "foundation/utilities/action_extensions.h"

namespace game {

void ActionExtensions::LogListenerFailure() {
    Log::Error("SafeInfoke Exception: {}", CurrentExceptionText());
}

}  // namespace game
