#pragma once

#include "foundation/prelude.h"

namespace game {

/// What a character may do without standing still.
struct ResourcesTakeRemoteData {
    static void Describe(Schema<ResourcesTakeRemoteData>& schema);

    bool placeToFactoryOnRun = true;
    bool takeFromFactoryOnRun = true;
    bool mineOnRun = false;
};

class ResourcesTakeConfig : public Asset {
public:
    static void Describe(Schema<ResourcesTakeConfig>& schema);

    ResourcesTakeRemoteData ResourcesTakeData;
};

/// Holds the authored switches until the remote configuration replaces them.
class ResourcesTakeController {
public:
    ResourcesTakeController();

    void OnOrvaneInitialized();
    const ResourcesTakeRemoteData& ResourcesTakeData() const { return data; }

private:
    ResourcesTakeRemoteData data;
};

}  // namespace game
