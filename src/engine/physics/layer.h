#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// What a collider is, for queries that see only some of the world.
enum class Layer {
    Default,    ///< Ground and props.
    Character,  ///< Walkers that block each other.
    Helper,     ///< Walkers that everybody walks through.
    Water,      ///< The surface that a boat rides on. Paths ignore it.
    Shore,      ///< The unseen walls between land and water.
    Barrier,    ///< Blocks walkers, but paths lead through it.
};

/// A set of layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }

    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr void Add(Layer layer) { bits |= Bit(layer); }
    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }
    constexpr LayerMask Without(Layer layer) const { return LayerMask(bits & ~Bit(layer)); }

private:
    constexpr explicit LayerMask(std::uint32_t bits) : bits(bits) {}
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t bits = 0;
};

}  // namespace engine
