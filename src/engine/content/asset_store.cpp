/*
 * Turns a path, or an object written in place, into a loaded asset. Get looks up the request; for
 * a new one Locate finds where the asset is written and Load creates and reads it. Requests point
 * to entries, which are keyed by place, so that different requests for one place share one asset.
 * The entries, parsed documents and retained values sit in containers that keep their elements'
 * addresses as they grow.
 */
#include "engine/content/asset_store.h"

#include <set>

#include "engine/content/content_errors.h"
#include "engine/storage/data_folder.h"

namespace engine {

void* AssetStore::Get(const Json& value, const TypeInfo& type, Reader::Caster cast) {
    // The slot stays null until Load returns. A nested request for the same asset therefore
    // locates it again and gets the entry that is still being read. It also stays null when Locate
    // throws, so the next request searches anew.
    Entry*& request = requests[{&type, value.IsText() ? value.Text() : value.Id()}];
    if (!request) {
        // One that is written in place is copied, since the value may be a field that dies with its component.
        const Source source = value.IsText() ? Locate(value, type)
                                             : Source{value.Place(), value.Place(), &Retain(value), value.Find("type")};
        // "type" may also be a field of the asset's own.
        const bool namesClass = source.typeName && !type.FindField("type");
        // The entry is keyed by the class that is made, so asking for a base type and for the
        // class itself leads to the same asset.
        request = &Load(source, namesClass ? RequireType(*source.typeName) : type);
    }
    if (!request->error.empty()) throw ContentError(request->error);
    // Null when the asset is of another class than the one asked for, or when Load could create
    // none.
    void* asset = request->asset ? cast(request->asset.get()) : nullptr;
    if (!asset) value.FailExpecting("an asset of type " + type.name);
    return asset;
}

AssetStore::Source AssetStore::Locate(const Json& path, const TypeInfo& type) {
    std::vector<std::string> files;
    bool hasBundle = false;
    for (const char* folder : type.folders) {
        // For "Things/Wood" in "assets" the stem is "assets/Things/Wood". Its own files are tried
        // first, then the entry "Wood" of "assets/Things.json", and only then the next folder.
        const std::string stem = *folder ? fmt::format("{}/{}", folder, path.Text()) : path.Text();
        for (const char* extension : type.extensions) {
            const std::string file = files.emplace_back(stem + extension);
            if (FindFile(file).empty()) continue;
            if (!file.ends_with(".json")) return {path.Text(), file};
            const Json& json = Document(file);
            return {path.Text(), json.Place(), &json, json.Find("type")};
        }

        const size_t slash = stem.rfind('/');
        const std::string bundleFile = stem.substr(0, slash) + ".json";
        if (slash == std::string::npos || FindFile(bundleFile).empty()) continue;
        hasBundle = true;
        const Json& bundle = Document(bundleFile);
        const Json* assets = bundle.Find("assets");
        if (const Json* json = assets ? assets->Find(stem.substr(slash + 1)) : nullptr) {
            // The entry's own "type" wins over the bundle's.
            return {path.Text(), json->Place(), json, json->Find("type") ? json->Find("type") : bundle.Find("type")};
        }
    }
    // Where there is no file to look in, the files looked for are named: a path that the program gives has no place
    // of its own to tell. One that its bundle lacks, or an empty one, is a wrong path.
    if (!hasBundle && !path.Text().empty()) path.Fail(fmt::format("the file {} is missing", fmt::join(files, " or ")));
    path.FailExpecting(fmt::format("the path of a {} in {}/", type.name, fmt::join(type.folders, "/ or ")));
}

AssetStore::Entry& AssetStore::Load(const Source& source, const TypeInfo& type) {
    // The entry comes first, so that assets may refer to each other in a cycle.
    const auto [position, isNew] = entries.try_emplace({&type, source.json ? source.json->Id() : source.place});
    Entry& entry = position->second;
    // Either known already, perhaps still being read, or of a type that cannot be created. The
    // latter leaves `asset` null, which Get reports.
    if (!isNew || !type.create || type.folders.empty()) return entry;

    entry.asset.reset(static_cast<Asset*>(Reader::Cast<Asset>(type.create().release())));
    Asset& asset = *entry.asset;
    asset.type = &type;
    asset.path = source.path;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. One written in place,
    // at "assets/Things.json:12", is called "Things.json:12".
    asset.name = source.path.substr(source.path.rfind('/') + 1);
    try {
        Reader reader;
        source.json ? asset.Read(*source.json, reader) : asset.ReadBytes(ReadBytes(source.place));
        asset.OnLoaded();
    } catch (const ContentError& error) {
        // The asset is kept along with the error, and Get checks the error first.
        entry.error = error.what();
    } catch (...) {
        entry.error = fmt::format("{}: {}", source.place, CurrentExceptionText());
    }
    return entry;
}

std::filesystem::path AssetStore::FindFile(std::string_view relativePath) const {
    std::error_code ignored;
    for (const std::filesystem::path& folder : folders) {
        // The first folder that has the file wins, so the order of `folders` decides which one
        // hides the other.
        if (is_regular_file(folder / relativePath, ignored)) return folder / relativePath;
    }
    return {};
}

std::vector<std::string> AssetStore::ListFiles(std::string_view folder) const {
    std::set<std::string> files;
    std::error_code ignored;
    // The set sorts the paths and merges a file that several roots have. A root without this
    // folder adds nothing, as the error code keeps the iterator from throwing.
    for (const std::filesystem::path& root : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {files.begin(), files.end()};
}

const Json& AssetStore::Document(std::string_view relativePath) {
    if (const auto known = documents.find(relativePath); known != documents.end()) return known->second;
    // A document that fails to parse is not stored, so the next call reads it again.
    Json json = Json::Parse(ReadBytes(relativePath), std::string(relativePath), Json::Repeats::Refused);
    return documents.emplace(relativePath, std::move(json)).first->second;
}

const std::string* AssetStore::FindText(std::string_view key) {
    if (!texts) {
        // Filled apart and moved over once complete: if a table throws, `texts` stays unset and
        // the next call starts over. A key may stand only once in all the tables together.
        std::map<std::string, std::string, std::less<>> all;
        for (const std::string& table : ListFiles("texts/en")) {
            for (const Json::Member& text : Document(table).Members()) {
                if (!all.emplace(text.key, text.value.Text()).second) text.Key().FailExpecting("a key of its own");
            }
        }
        texts = std::move(all);
    }
    const auto text = texts->find(key);
    return text == texts->end() ? nullptr : &text->second;
}

std::vector<std::string> AssetStore::LoadedTypes() const {
    std::set<std::string> names;
    for (const auto& [key, entry] : entries) names.insert(key.first->name);
    return {names.begin(), names.end()};
}

std::string AssetStore::ReadBytes(std::string_view relativePath) {
    // Searched before adding, so that a file read twice is listed once, at its first place.
    if (std::ranges::find(readFiles, relativePath) == readFiles.end()) readFiles.emplace_back(relativePath);
    std::optional<std::string> bytes = ReadFile(FindFile(relativePath));
    if (!bytes) throw ContentError(fmt::format("{}: the file is missing or cannot be read", relativePath));
    return std::move(*bytes);
}

}  // namespace engine
