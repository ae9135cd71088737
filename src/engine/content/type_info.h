#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Json;
class Reader;

/// How to handle a field of one C++ type without knowing the type.
struct ValueType {
    const std::type_info& type;
    void (*read)(Reader& reader, const Json& json, void* value);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to);
};

struct FieldInfo {
    /// Makes it an error for strict content to leave the field out.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    /// Makes a number below `bound` an error, in a record that is read leniently too: for a count, a delay or a
    /// factor that the game cannot mean. It holds for each number of a list or a vector.
    FieldInfo& AtLeast(double bound) {
        minimum = {bound, false};
        return *this;
    }
    /// The same for a number that must be more than `bound`, such as a duration that a loop waits for.
    FieldInfo& Above(double bound) {
        minimum = {bound, true};
        return *this;
    }

    /// The lowest number that the field takes, and whether that bound itself is left out.
    struct Minimum {
        double bound = 0;
        bool exclusive = false;
    };

    std::string_view name;
    const ValueType* value = nullptr;
    /// From the address of the type that lists the field.
    void* (*locate)(void* object, ptrdiff_t member) = nullptr;
    ptrdiff_t member = 0;
    bool required = false;
    std::optional<Minimum> minimum;
};

struct OperationInfo {
    std::string_view name;
    bool takesArgument = false;
    std::function<void(void* object, const Json& argument)> call;
};

/// What a type says of itself in its `Describe`. Wherever an `object` is passed, it is the address of that very type.
struct TypeInfo {
    /// These search the bases too, and give null for an unknown name.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    void* Address(void* object, const FieldInfo& field) const;
    void Call(void* object, const OperationInfo& operation, const Json& argument) const;
    /// Those of the bases first.
    std::vector<const FieldInfo*> AllFields() const;
    void CopyFields(const void* from, void* to) const;
    Json WriteFields(const void* object) const;

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    /// Null unless the type is a `Trackable` that can be made without arguments.
    std::unique_ptr<Trackable> (*create)() = nullptr;

    // Of components.
    bool isComponent = false;
    unsigned hooks = 0;
    int executionOrder = 0;

    // Of assets.
    std::span<const char* const> folders;
    std::span<const char* const> extensions;
};

/// The types that content may name. It is filled before `main` and never changes afterwards.
namespace TypeRegistry {

bool Add(std::string_view name, const TypeInfo& (*type)());
const TypeInfo* Find(std::string_view name);
/// By name.
std::vector<const TypeInfo*> All();

}  // namespace TypeRegistry
}  // namespace engine
