#pragma once

#include <functional>

namespace faults {

/// While it lives, calls back before each write to the preference database and each replacement of a file, and after
/// each line that analytics appends: at the moments at which a kill finds the data folder changed.
class WriteWatch {
public:
    explicit WriteWatch(std::function<void()> beforeWrite);
    WriteWatch(const WriteWatch&) = delete;
    ~WriteWatch();
};

}  // namespace faults
