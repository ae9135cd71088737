/*
 * Passes this build's application key to the services SDK as an owned string.
 */
#include "interface/sdk/orvane_app.h"

#include "interface/sdk/orvane.h"
#include "services/build_settings.h"

namespace game {

void OrvaneApp::init() {
    Orvane::init({.appKey = std::string(services::ApplicationKey())});
}

}  // namespace game
