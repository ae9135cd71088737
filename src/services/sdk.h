#pragma once

#include "engine/content/json.h"
#include "engine/core/ref.h"
#include "services/account.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/store.h"
#include "services/texts.h"

namespace services {

/// Everything that the game asks of a publisher. `LocalSdk` is the one that ships; another takes its place by
/// implementing this and being installed before the game starts.
class Sdk {
public:
    virtual ~Sdk() = default;

    virtual void Start(std::string_view applicationKey) = 0;
    /// True once the remote configuration and the texts are ready, and from then on.
    virtual bool IsInitialized() const = 0;
    /// An object with a member for each key that the server has.
    virtual const engine::Json& RemoteConfig() const = 0;

    virtual services::Ads& Ads() = 0;
    virtual services::Analytics& Analytics() = 0;
    virtual services::Texts& Texts() = 0;
    virtual services::Account& Account() = 0;
    virtual services::Store& Store() = 0;
};

/// For the rest of the run. The caller keeps it alive.
void InstallSdk(engine::Ref<Sdk> sdk);
/// Throws when there is none.
Sdk& InstalledSdk();

}  // namespace services
