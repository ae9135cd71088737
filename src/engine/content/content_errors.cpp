#include "engine/content/content_errors.h"

namespace engine {

const TypeInfo& RequireType(const Json& name) {
    const TypeInfo* type = TypeRegistry::Find(name.Text());
    if (!type || !type->create) name.FailExpecting("the name of a registered type");
    return *type;
}

const FieldInfo& RequireField(const TypeInfo& type, const Json::Member& member) {
    if (const FieldInfo* field = type.FindField(member.key)) return *field;
    std::vector<std::string_view> names;
    for (const FieldInfo* field : type.AllFields()) names.push_back(field->name);
    member.Key().FailExpecting(fmt::format("a field of {} ({})", type.name, fmt::join(names, ", ")));
}

void FailMissingField(const Json& at, const TypeInfo& type, const FieldInfo& field) {
    at.Fail(fmt::format("{} needs the field \"{}\"", type.name, field.name));
}

void RethrowAt(std::string_view place) {
    try {
        throw;
    } catch (const ContentError&) {
        throw;
    } catch (...) {
        throw ContentError(fmt::format("{}: {}", place, CurrentExceptionText()));
    }
}

}  // namespace engine
