#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/content/asset.h"

namespace engine {

/// Finds, loads and owns a runtime's content. The game reaches it through `Assets` and `Reader`.
class AssetStore {
public:
    void SetFolders(std::vector<std::filesystem::path> contentFolders) { folders = std::move(contentFolders); }

    /// The asset that a field's value names or spells out, as `cast` gives it. Throws `ContentError`.
    void* Get(const Json& value, const TypeInfo& type, Reader::Caster cast);

    std::filesystem::path FindFile(std::string_view relativePath) const;
    std::vector<std::string> ListFiles(std::string_view folder) const;
    const Json& Document(std::string_view relativePath);
    const Json& Retain(Json json) { return retained.emplace_back(std::move(json)); }
    const std::string* FindText(std::string_view key);

    /// The names of the types of which an asset has been loaded.
    std::vector<std::string> LoadedTypes() const;
    /// The content files that have been read, in the order of their first reading.
    const std::vector<std::string>& ReadFiles() const { return readFiles; }

private:
    /// Where an asset is written.
    struct Source {
        std::string path;
        std::string place;
        const Json* json = nullptr;      ///< Null for a file that is not JSON.
        const Json* typeName = nullptr;  ///< Its own "type", or its bundle's.
    };
    struct Entry {
        std::unique_ptr<Asset> asset;
        std::string error;  ///< A broken asset stays, since others in a cycle with it may point to it.
    };

    Source Locate(const Json& path, const TypeInfo& type);
    Entry& Load(const Source& source, const TypeInfo& type);
    std::string ReadBytes(std::string_view relativePath);

    std::vector<std::filesystem::path> folders;
    std::map<std::string, Json, std::less<>> documents;
    std::deque<Json> retained;
    std::vector<std::string> readFiles;
    std::optional<std::map<std::string, std::string, std::less<>>> texts;
    /// By what was asked for, and by where it is written. Nothing depends on the order of either.
    std::map<std::pair<const TypeInfo*, std::string>, Entry*> requests;
    std::map<std::pair<const TypeInfo*, std::string>, Entry> entries;
};

}  // namespace engine
