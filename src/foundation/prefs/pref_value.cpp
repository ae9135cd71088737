/*
 * Reads a preference once at construction and writes changes through, choosing the store's integer
 * or string calls by type at compile time.
 */
#include "foundation/prefs/pref_value.h"

#include "engine/storage/prefs.h"

namespace game {

namespace Prefs = engine::Prefs;

template <class T>
PrefValue<T>::PrefValue(std::string key, T defaultValue) : key(std::move(key)) {
    if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(Prefs::GetInt(this->key, defaultValue));
    } else {
        value = Prefs::GetString(this->key, defaultValue);
    }
}

template <class T>
void PrefValue<T>::SetValue(T newValue) {
    // Setting the default while no key is stored returns here too, so HasSavedValue stays false.
    if (newValue == value) return;
    value = std::move(newValue);
    if constexpr (std::is_integral_v<T>) {
        Prefs::SetInt(key, value);
    } else {
        Prefs::SetString(key, value);
    }
    Prefs::Flush();
}

template <class T>
bool PrefValue<T>::HasSavedValue() const {
    return Prefs::HasKey(key);
}

// The member bodies are in this source file, so a type used elsewhere must be instantiated here,
// or it fails to link.
template class PrefValue<int>;
template class PrefValue<bool>;
template class PrefValue<std::string>;

}  // namespace game
