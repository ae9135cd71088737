#pragma once

#include <bit>

#include "engine/content/content_errors.h"
#include "engine/content/reader.h"

/// Lets content name a component, an asset type or a polymorphic record. Write it once, in the type's source file.
#define REGISTER_TYPE(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::TypeRegistry::Add(#Type, &::engine::TypeOf<Type>)

namespace engine {

template <class T>
class Schema;

template <class T>
concept Described = requires {
    &T::Describe;
};

/// Writes what `Reader` reads back, for plain data: flags, numbers, texts, enums (as numbers), lists and records.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return Json(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (Described<T>) {
        return TypeOf<T>().WriteFields(&value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { value.capacity(); }) {
        Json list(Json::Kind::List);
        for (const auto& item : value) list.Append(ToJson(item));
        return list;
    } else {
        return Json();
    }
}

/// Reads a remote or stored record leniently into a new `T`; none for an empty text or "null". Throws `ContentError`,
/// which names the place by its path from `source`, as in "source.levels[2].reward": such a record is one line.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string source) {
    if (text.empty()) return std::nullopt;
    Json record;
    try {
        record = Json::Parse(text, source);
        return Reader(Reader::Mode::Lenient).Get<std::optional<T>>(record);
    } catch (const ContentError&) {
        RethrowWithin(record, source);
    }
}

namespace detail {

template <class T>
void CopyValue(const T& from, T& to) {
    if constexpr (Described<T>) {
        TypeOf<T>().CopyFields(&from, &to);
    } else if constexpr (requires { to.emplace_back(); }) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i]);
    } else if constexpr (std::is_copy_assignable_v<T>) {
        to = from;
    }
}

template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    [](Reader& reader, const Json& json, void* value) { reader.Read(json, *static_cast<T*>(value)); },
    [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
    [](const void* from, void* to) { CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to)); },
};

template <class T>
T* DescribedBy(void (*)(Schema<T>&));

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info{.name = TypeName(typeid(T))};
    if constexpr (std::is_base_of_v<Trackable, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> std::unique_ptr<Trackable> { return std::unique_ptr<Trackable>(new T()); };
    }
    if constexpr (requires { T::template Classify<T>(info); }) T::template Classify<T>(info);
    if constexpr (Described<T>) {
        using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
        Schema<T> schema(info);
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(schema);
        } else {
            schema.template Base<Describer>();
        }
    }
    return info;
}

}  // namespace detail

/// The one list of a type's authored fields and bindable operations. It serves scenes, assets and remote records.
///
///     void Well::Describe(Schema<Well>& schema) {
///         schema.Base<Building>();
///         schema.Field("delay", &Well::delay);
///         schema.Field("bucket", &Well::bucket).Required();
///         schema.Operation("Refill", &Well::Refill);
///     }
///
/// A type without a `Describe` of its own has that of its base. See `Reader` for the types that a field may have.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    /// Takes over the fields and operations of a base class.
    template <class B>
    void Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    }

    template <class M, class Owner>
    FieldInfo& Field(std::string_view name, M Owner::*member) {
        return info.fields.emplace_back(name, &detail::kValueType<M>, &Locate<M, Owner>,
                                        std::bit_cast<ptrdiff_t>(member));
    }

    /// A method that buttons, animation events and sequences may call by name.
    template <class Method, class Owner>
    void Operation(std::string_view name, Method Owner::*method) {
        const auto call = [method](void* object, const Json&) { (static_cast<T*>(object)->*method)(); };
        info.operations.push_back({name, false, call});
    }

    /// The same with one argument, which content gives.
    template <class Owner, class Argument>
    void Operation(std::string_view name, void (Owner::*method)(Argument)) {
        const auto call = [method](void* object, const Json& argument) {
            (static_cast<T*>(object)->*method)(Reader().Get<std::remove_cvref_t<Argument>>(argument));
        };
        info.operations.push_back({name, true, call});
    }

private:
    template <class M, class Owner>
    static void* Locate(void* object, ptrdiff_t member) {
        return &(static_cast<T*>(object)->*std::bit_cast<M Owner::*>(member));
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

}  // namespace engine
