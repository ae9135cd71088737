/*
 * Splits a list of names at commas and spaces.
 */
#include "engine/content/enum_names.h"

namespace engine {

std::vector<std::string_view> SplitNames(std::string_view commaSeparated) {
    std::vector<std::string_view> names;
    // Runs of separators give no empty names: "A, B" yields A and B.
    for (size_t end = 0, start = 0; (start = commaSeparated.find_first_not_of(", ", end)) != std::string_view::npos;) {
        end = commaSeparated.find_first_of(", ", start);
        names.push_back(commaSeparated.substr(start, end - start));
    }
    return names;
}

}  // namespace engine
