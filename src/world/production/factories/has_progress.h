#pragma once

namespace game {

/// Anything that a progress bar can follow.
class IHasProgress {
public:
    /// 0 to 1.
    virtual float ProgressFactor() const = 0;

protected:
    ~IHasProgress() = default;
};

}  // namespace game
