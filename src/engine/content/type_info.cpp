/*
 * Keeps the registry of named types and finds fields and operations along a type's chain of bases.
 * A lookup returns a pointer into the list of the type that declared the entry. `Address` and
 * `Call` then walk the same chain again to turn the object's address into that of the declaring
 * base. Copying and writing a record go through `AllFields` and `Address` for each field.
 */
#include "engine/content/type_info.h"

#include <map>

#include "engine/content/json.h"

namespace engine {
namespace {

auto& RegisteredTypes() {
    // A local static is built on first use, so registrations from the static initialisers of other
    // source files find it ready, whatever their order. The keys are views, so the names must
    // outlive the map.
    static std::map<std::string_view, const TypeInfo& (*)()> types;
    return types;
}

template <class Entry>
const Entry* FindEntry(const TypeInfo* type, std::vector<Entry> TypeInfo::*list, std::string_view name) {
    // The search starts at the most derived type, so its entry hides a base's entry of the same
    // name.
    for (; type; type = type->base) {
        const auto entry = std::ranges::find(type->*list, name, &Entry::name);
        if (entry != (type->*list).end()) return &*entry;
    }
    return nullptr;
}

/// The address of the base of `object` whose own list holds the entry.
template <class Entry>
void* OwnerOf(const Entry& entry, const TypeInfo* type, std::vector<Entry> TypeInfo::*list, void* object) {
    // Entries are compared by address, as a base may list the same name. Pass the listed entry
    // itself, from this type or a base, and not a copy: the walk ends only on a match.
    for (; std::ranges::none_of(type->*list, [&](const Entry& it) { return &it == &entry; }); type = type->base) {
        object = type->toBase(object);
    }
    return object;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindEntry(this, &TypeInfo::fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindEntry(this, &TypeInfo::operations, operationName);
}

void* TypeInfo::Address(void* object, const FieldInfo& field) const {
    return field.locate(OwnerOf(field, this, &TypeInfo::fields, object), field.member);
}

void TypeInfo::Call(void* object, const OperationInfo& operation, const Json& argument) const {
    operation.call(OwnerOf(operation, this, &TypeInfo::operations, object), argument);
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> all = base ? base->AllFields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : fields) all.push_back(&field);
    return all;
}

void TypeInfo::CopyFields(const void* from, void* to) const {
    for (const FieldInfo* field : AllFields()) {
        field->value->copy(Address(const_cast<void*>(from), *field), Address(to, *field));
    }
}

Json TypeInfo::WriteFields(const void* object) const {
    Json json(Json::Kind::Object);
    for (const FieldInfo* field : AllFields()) {
        // Bases come first and `Set` replaces, so under a shared name the derived type's value
        // remains.
        json.Set(std::string(field->name), field->value->write(Address(const_cast<void*>(object), *field)));
    }
    return json;
}

bool TypeRegistry::Add(std::string_view name, const TypeInfo& (*type)()) {
    // The first registration stays when a name is repeated. Thrown from a static initialiser, the
    // error ends the program at start-up.
    if (RegisteredTypes().emplace(name, type).second) return true;
    throw std::logic_error("two types are registered as " + std::string(name));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto entry = RegisteredTypes().find(name);
    return entry == RegisteredTypes().end() ? nullptr : &entry->second();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : RegisteredTypes()) all.push_back(&type());
    return all;
}

}  // namespace engine
