#include "engine/content/content_errors.h"

namespace engine {
namespace {

void CheckMinimum(const Json& value, const FieldInfo::Minimum& minimum) {
    if (value.IsList()) {
        for (const Json& item : value.Items()) CheckMinimum(item, minimum);
    } else if (value.IsNumber() &&
               (minimum.exclusive ? value.Number() <= minimum.bound : value.Number() < minimum.bound)) {
        value.FailExpecting(fmt::format("a number {} {}", minimum.exclusive ? "above" : "of at least", minimum.bound));
    }
}

}  // namespace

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

void CheckMinimum(const Json& value, const FieldInfo& field) {
    if (field.minimum) CheckMinimum(value, *field.minimum);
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
