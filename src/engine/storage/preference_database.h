#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The SQLite file behind `Prefs`.
class PreferenceDatabase {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the whole file. A damaged one is set aside and logged, and a new one is started.
    Values Open(const std::filesystem::path& file);
    /// Writes the keys in one transaction, deleting those that `values` lacks, and says whether it succeeded.
    bool Save(const Values& values, const std::set<std::string>& keys);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    // These give SQLite's result code.
    int Connect(const std::filesystem::path& file, Values& values);
    int ReadAll(Values& values);
    int WriteAll(const Values& values, const std::set<std::string>& keys);
    int Execute(const char* sql);

    std::unique_ptr<sqlite3, Closer> connection;
    /// Tried again at each save. A file that has values and could not be read is never written: they would be lost.
    std::filesystem::path unmadeFile;
};

}  // namespace engine
