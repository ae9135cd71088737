#pragma once

#include "foundation/prelude.h"

namespace game::RandomHelper {

/// Whether a number drawn from `min` up to but not including `max` is below `chance`.
inline bool RandomBool(int min, int max, float chance) {
    return static_cast<float>(Random().Range(min, max)) < chance;
}

/// The same with both ends included.
inline bool RandomBool(float min, float max, float chance) {
    return Random().Range(min, max) < chance;
}

/// Throws for an empty list.
template <class T>
const T& GetRandom(const std::vector<T>& list) {
    return list.at(Random().Range(0, static_cast<int>(list.size())));
}

/// About `chance` percent of the list, drawn at random and in their old order; at least one of a list that has any.
template <class T>
std::vector<T> GetRandomChance(const std::vector<T>& list, int chance) {
    std::vector<T> kept = list;
    for (auto surplus = std::ssize(list) * (100 - int64_t{chance}) / 100; surplus > 0 && !kept.empty(); --surplus) {
        kept.erase(kept.begin() + Random().Range(0, static_cast<int>(kept.size())));
    }
    if (kept.empty() && !list.empty()) kept.push_back(GetRandom(list));
    return kept;
}

}  // namespace game::RandomHelper
