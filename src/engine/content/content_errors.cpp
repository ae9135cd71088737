/*
 * Checks content against the described types and words the complaints. The two Rethrow functions
 * start with a bare `throw;`, so they may be called only while an exception is being handled;
 * without one the program terminates.
 */
#include "engine/content/content_errors.h"

namespace engine {
namespace {

// Goes down into lists, so each number in them is checked. Values of other kinds pass. With an
// exclusive bound of 0 the number 0 fails, otherwise it passes.
void CheckMinimum(const Json& value, const FieldInfo::Minimum& minimum) {
    if (value.IsList()) {
        for (const Json& item : value.Items()) CheckMinimum(item, minimum);
    } else if (value.IsNumber() &&
               (minimum.exclusive ? value.Number() <= minimum.bound : value.Number() < minimum.bound)) {
        value.FailExpecting(fmt::format("a number {} {}", minimum.exclusive ? "above" : "of at least", minimum.bound));
    }
}

/// Appends the members and items that lead from `json` to the value of that id, if it lies within.
bool FindPath(const Json& json, std::string_view id, std::string& path) {
    if (json.Id() == id) return true;
    const size_t length = path.size();
    if (json.IsList()) {
        for (size_t index = 0; index < json.Items().size(); ++index) {
            path += fmt::format("[{}]", index);
            if (FindPath(json.Items()[index], id, path)) return true;
            path.resize(length);
        }
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) {
            path += "." + member.key;
            if (FindPath(member.value, id, path)) return true;
            path.resize(length);
        }
    }
    return false;
}

}  // namespace

const TypeInfo& RequireType(const Json& name) {
    const TypeInfo* type = TypeRegistry::Find(name.Text());
    // A type that is known but cannot be created gets the same complaint as an unknown one.
    if (!type || !type->create) name.FailExpecting("the name of a registered type");
    return *type;
}

const FieldInfo& RequireField(const TypeInfo& type, const Json::Member& member) {
    if (const FieldInfo* field = type.FindField(member.key)) return *field;
    std::vector<std::string_view> names;
    for (const FieldInfo* field : type.AllFields()) names.push_back(field->name);
    // Key() gives the name a place in the file, so the error can point at it.
    member.Key().FailExpecting(fmt::format("a field of {} ({})", type.name, fmt::join(names, ", ")));
}

void FailMissingField(const Json& at, const TypeInfo& type, const FieldInfo& field) {
    at.Fail(fmt::format("{} needs the field \"{}\"", type.name, field.name));
}

void CheckMinimum(const Json& value, const FieldInfo& field) {
    if (field.minimum) CheckMinimum(value, *field.minimum);
}

void RethrowAt(std::string_view place) {
    try {
        // A ContentError goes on unchanged, and its handler must stand before the general one,
        // which would put a second place in front.
        throw;
    } catch (const ContentError&) {
        throw;
    } catch (...) {
        throw ContentError(fmt::format("{}: {}", place, CurrentExceptionText()));
    }
}

void RethrowWithin(const Json& record, std::string_view name) {
    try {
        throw;
    } catch (const ContentError& error) {
        std::string path;
        // A value of another document keeps the place where it is written.
        const bool isWithin = error.Value().empty() || FindPath(record, error.Value(), path);
        throw ContentError(fmt::format("{}{}: {}", name, path, isWithin ? error.Complaint() : error.what()));
    }
}

}  // namespace engine
