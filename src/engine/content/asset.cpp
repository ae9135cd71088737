/*
 * Passes the calls of the Assets namespace on to the runtime's AssetStore, and holds the default
 * ways in which an asset reads itself.
 */
#include "engine/content/asset.h"

#include "engine/content/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/system.h"

namespace engine {

void Asset::Read(const Json& json, Reader& reader) {
    // The cast gives the address of the whole derived object, which the fields of its type are
    // counted from. The store sets `type` before it calls this.
    reader.ReadFields(json, *type, dynamic_cast<void*>(this));
}

void Asset::ReadBytes(std::string) {
    throw std::logic_error(type->name + " is read from JSON only");
}

void* Assets::Load(std::string_view path, const TypeInfo& type, Reader::Caster cast) {
    try {
        // Only a ContentError becomes a log entry and null; other exceptions pass through. A
        // broken asset is logged again at each request.
        return PerRuntime<AssetStore>().Get(Json(std::string(path)), type, cast);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

const Json& Assets::Retain(std::string_view text, std::string source) {
    return PerRuntime<AssetStore>().Retain(Json::Parse(text, std::move(source)));
}

std::filesystem::path Assets::FindFile(std::string_view relativePath) {
    return PerRuntime<AssetStore>().FindFile(relativePath);
}

std::vector<std::string> Assets::ListFiles(std::string_view folder) {
    return PerRuntime<AssetStore>().ListFiles(folder);
}

const Json& Assets::Document(std::string_view relativePath) {
    return PerRuntime<AssetStore>().Document(relativePath);
}

const std::string* Assets::FindText(std::string_view key) {
    return PerRuntime<AssetStore>().FindText(key);
}

}  // namespace engine
