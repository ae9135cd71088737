#pragma once

namespace game {

/// What the quests lock or hide until its turn has come.
class ILockable {
public:
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool value) = 0;
    virtual bool IsHideaded() const = 0;
    virtual void SetIsHideaded(bool value) = 0;

protected:
    ~ILockable() = default;
};

}  // namespace game
