#pragma once

namespace engine {
class Sprite;
}

namespace game {

/// A pile that a rewarded ad fills.
class IResourceGenerator {
public:
    /// The items that one ad gives.
    virtual int ItemsPerAsk() const = 0;
    virtual const engine::Sprite* Icon() const = 0;
    /// Whether another ad's worth fits now.
    virtual bool AbleAddThings() const = 0;
    virtual void AddThings() = 0;

protected:
    ~IResourceGenerator() = default;
};

}  // namespace game
