#pragma once

#include "engine/core/system.h"
#include "services/local/local_account.h"
#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_store.h"
#include "services/local/local_texts.h"
#include "services/sdk.h"

namespace services {

/// The services, run on this machine alone. A runtime has one: `PerRuntime<LocalSdk>()`.
class LocalSdk : public engine::System, public Sdk {
public:
    /// Stands in for the server's keys. Call it before the SDK is ready.
    void SetRemoteConfig(engine::Json keys) { remoteConfig = std::move(keys); }

    void Start(std::string_view applicationKey) override;
    bool IsInitialized() const override { return isInitialized; }
    const engine::Json& RemoteConfig() const override { return remoteConfig; }

    services::Ads& Ads() override { return ads; }
    services::Analytics& Analytics() override { return analytics; }
    services::Texts& Texts() override { return texts; }
    services::Account& Account() override { return account; }
    services::Store& Store() override { return store; }

    void Step(engine::FramePhase phase) override;

    Conditions conditions;

private:
    engine::Json remoteConfig;
    std::optional<float> startedAt;  ///< On the real clock.
    bool isInitialized = false;

    LocalAccount account{conditions};
    LocalAds ads{conditions, account};
    LocalAnalytics analytics{conditions, account};
    LocalStore store{conditions};
    LocalTexts texts;
};

}  // namespace services
