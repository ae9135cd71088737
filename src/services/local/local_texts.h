#pragma once

#include "services/texts.h"

namespace services {

/// The English tables of the content. A key that they lack is logged and stands for its own text.
class LocalTexts : public Texts {
public:
    std::string Get(std::string_view key, std::span<const std::string> values = {}) const override;
};

}  // namespace services
