/*
 * Exposes the application key compiled in through the STACKSTEAD_APP_KEY macro.
 */
#include "services/build_settings.h"

namespace services {

std::string_view ApplicationKey() {
    return STACKSTEAD_APP_KEY;
}

}  // namespace services
