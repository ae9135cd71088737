#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/content/reader.h"

namespace engine {

/// What a collider is, for queries that see only some of the world.
enum class Layer {
    Default,    ///< Ground and props: what paths lead over and around.
    Character,  ///< Walkers that block each other.
    Helper,     ///< Walkers that everybody walks through.
    Water,      ///< Carries a boat, but no walker.
    Shore,      ///< The unseen walls between land and water.
    Barrier,    ///< Blocks walkers, but paths lead through it.
};
DESCRIBE_ENUM(Layer, Default, Character, Helper, Water, Shore, Barrier);

/// A set of layers. In content: a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }

    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr void Add(Layer layer) { bits |= Bit(layer); }
    constexpr void Remove(Layer layer) { bits &= ~Bit(layer); }
    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }

    void Read(const Json& json, Reader& reader) {
        bits = 0;
        for (Layer layer : reader.Get<std::vector<Layer>>(json)) Add(layer);
    }

private:
    constexpr explicit LayerMask(std::uint32_t bits) : bits(bits) {}
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t bits = 0;
};

}  // namespace engine
