/*
 * Holds one Sdk reference per runtime, where a later install replaces the earlier one.
 */
#include "services/sdk.h"

#include "engine/core/system.h"

namespace services {

void InstallSdk(engine::Ref<Sdk> sdk) {
    engine::PerRuntime<engine::Ref<Sdk>>() = sdk;
}

Sdk& InstalledSdk() {
    return *engine::PerRuntime<engine::Ref<Sdk>>();
}

}  // namespace services
