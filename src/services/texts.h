#pragma once

#include <span>
#include <string>
#include <string_view>

namespace services {

/// The localised texts.
class Texts {
public:
    virtual ~Texts() = default;

    /// The text of `key`, with "{0}", "{1}", ... replaced by `values`.
    virtual std::string Get(std::string_view key, std::span<const std::string> values) const = 0;
};

}  // namespace services
