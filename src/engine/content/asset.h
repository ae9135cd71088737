#pragma once

#include <array>
#include <filesystem>

#include "engine/content/schema.h"

namespace engine {

/// Authored data that is loaded once, by path, and stays unchanged until the runtime ends. It is held as `const T*`.
///
/// The path "Things/Wood" names the file `assets/Things/Wood.json`, or else the entry "Wood" of the bundle
/// `assets/Things.json`, which is written {"type": "ThingConfig", "assets": {"Wood": {...}, ...}}.
/// "type" names the asset's class; without it the asset is of the class that was asked for.
class Asset : public Trackable {
public:
    // An asset type hides these to live in other folders, or in files that are not JSON. They are tried in order.
    static constexpr std::array kFolders{"assets"};
    static constexpr std::array kExtensions{".json"};

    template <class T>
    static void Classify(TypeInfo& info) {
        info.folders = T::kFolders;
        info.extensions = T::kExtensions;
    }

    /// The last step of its path. One that is written in place is named after its file and line.
    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }

protected:
    /// Reads the described fields. `json` stays valid for as long as the asset does.
    virtual void Read(const Json& json, Reader& reader);
    /// Called in place of `Read` for a file that is not JSON.
    virtual void ReadBytes(std::string bytes);
    /// Called after either. Whatever it throws is reported as an error of this asset's file.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string name;
    std::string path;
    const TypeInfo* type = nullptr;
};

namespace Assets {

void* Load(std::string_view path, const TypeInfo& type, Reader::Caster cast);
/// Keeps a text's JSON for the rest of the run, as that of a file is kept. Throws `ContentError`.
const Json& Retain(std::string_view text, std::string source);

/// Null, with an error in the log, when the asset is missing or broken.
template <class T>
const T* Load(std::string_view path) {
    return static_cast<const T*>(Load(path, TypeOf<T>(), Reader::Cast<T>));
}

/// An asset written in the program instead of a file. Throws `ContentError`.
template <class T>
const T* FromText(std::string_view json) {
    return Reader().Get<const T*>(Retain(json, "text"));
}

/// The file at a path relative to the content folders, from the first that has it; empty when none has.
std::filesystem::path FindFile(std::string_view relativePath);
/// The relative paths of every file below a content folder, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
/// A JSON file of the content, parsed once. Throws `ContentError`.
const Json& Document(std::string_view relativePath);
/// The English text of a key, from the tables in `texts/en`; null for an unknown key.
const std::string* FindText(std::string_view key);

}  // namespace Assets
}  // namespace engine
