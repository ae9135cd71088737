#pragma once

#include <string>

namespace game {

/// One stored preference. It is read once; a change is written and flushed at once, so it survives a crash.
template <class T>
class PrefValue {
public:
    PrefValue(std::string key, T defaultValue);

    const T& Value() const { return value; }
    /// Setting the value that it has writes nothing.
    void SetValue(T newValue);
    bool HasSavedValue() const;

private:
    std::string key;
    T value;
};

using PrefIntValue = PrefValue<int>;
/// Stored as 1 or 0; any number but 0 reads as true.
using PrefBoolValue = PrefValue<bool>;
using PrefStringValue = PrefValue<std::string>;

}  // namespace game
