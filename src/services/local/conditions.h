#pragma once

namespace services {

/// How well the local services work. A test worsens these to see how the game copes.
struct Conditions {
    float startSeconds = 0;  ///< Real seconds until the SDK is ready.
    float storeSeconds = 0;  ///< Real seconds that each answer of the store takes.
    bool adsAvailable = true;
    bool adsFail = false;  ///< An ad that was reported ready closes at once, unseen.
    bool storeAvailable = true;
    bool paymentsDeclined = false;
    bool ratingAvailable = true;
    bool analyticsAvailable = true;
};

}  // namespace services
