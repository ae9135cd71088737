#pragma once

#include <limits>
#include <optional>

#include "engine/content/enum_names.h"
#include "engine/content/json.h"
#include "engine/content/type_info.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/core/ordered.h"

namespace engine {

class Asset;
class SceneObject;

template <class T>
const TypeInfo& TypeOf();

/// The key of a text in `content/texts/en`. Strict content may name only keys that exist.
struct TextKey {
    std::string key;
};

/// Turns JSON into values, and throws a `ContentError` at the first thing that does not fit. It reads:
///
/// - bool, numbers, `std::string`, `TextKey`, `Json`, `Color`, `Curve`, `Rect`, and enums by name (`DESCRIBE_ENUM`);
/// - vectors as [x, y, z] or one number for all; `Quat` as Euler angles; `Bounds` as {"center", "size"};
/// - `std::vector`, `std::optional`, and `OrderedMap` from an object (a key is read as its type reads a text);
/// - a record with a `Describe`, or with its own `void Read(const Json&, Reader&)`, which may call `ReadFields`;
/// - `std::unique_ptr<Base>` from an object whose "type" names a registered `Trackable`;
/// - `const SomeAsset*` from a path, or from the asset itself written in place;
/// - `Ref<SceneObject>` and `Ref<SomeComponent>` from an object's path (see `SceneObject::Resolve`).
class Reader {
public:
    /// Authored content is strict. Remote and stored records are lenient: unknown fields and nulls are passed over.
    enum class Mode { Strict, Lenient };

    /// `object` is the one whose fields are being read, where references start their search.
    explicit Reader(Mode mode = Mode::Strict, SceneObject* object = nullptr) : mode(mode), object(object) {}

    SceneObject* Object() const { return object; }

    template <class T>
    T Get(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    /// Sets the fields that the object names and leaves the others. A "type" member is not a field.
    void ReadFields(const Json& json, const TypeInfo& type, void* record);
    template <class T>
    void ReadFields(const Json& json, T& record) {
        ReadFields(json, TypeOf<T>(), &record);
    }

    void Read(const Json& json, bool& value);
    void Read(const Json& json, float& value);
    void Read(const Json& json, double& value);
    void Read(const Json& json, std::string& value);
    void Read(const Json& json, TextKey& value);
    void Read(const Json& json, Json& value);
    void Read(const Json& json, Vec2& value);
    void Read(const Json& json, Vec3& value);
    void Read(const Json& json, Vec4& value);
    void Read(const Json& json, Quat& value);
    void Read(const Json& json, Color& value);
    void Read(const Json& json, Curve& value);
    void Read(const Json& json, Rect& value);
    void Read(const Json& json, Bounds& value);

    template <class T>
    void Read(const Json& json, T& value) {
        if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            value = static_cast<T>(ReadInteger(json, Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX)));
        } else if constexpr (std::is_enum_v<T>) {
            const auto member = json.IsNumber() ? EnumFromNumber<T>(json.Integer()) : EnumFromName<T>(json.Text());
            if (!member) json.FailExpecting("one of " + std::string(EnumTableOf(value).list));
            value = *member;
        } else if constexpr (requires { value.Read(json, *this); }) {
            value.Read(json, *this);
        } else {
            static_assert(
                requires { &T::Describe; }, "the type is incomplete here, or has neither Describe nor Read");
            ReadFields(json, value);
        }
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        for (const Json& item : json.Items()) list.push_back(Get<T>(item));
    }

    template <class T>
    void Read(const Json& json, std::optional<T>& value) {
        if (json.IsNull()) return value.reset();
        if (!value) value = T{};
        Read(json, *value);
    }

    template <class Key, class Value>
    void Read(const Json& json, OrderedMap<Key, Value>& map) {
        map.clear();
        for (const Json::Member& member : json.Members()) Read(member.value, map[Get<Key>(member.Key())]);
    }

    template <class T>
    void Read(const Json& json, std::unique_ptr<T>& value) {
        value.reset(static_cast<T*>(ReadPolymorphic(json, typeid(T), Cast<T>)));
    }

    template <class T>
    void Read(const Json& json, const T*& asset) {
        static_assert(std::is_base_of_v<Asset, T>, "a pointer field must point to an asset");
        asset = static_cast<const T*>(ReadAsset(json, TypeOf<T>(), Cast<T>));
    }

    template <class T>
    void Read(const Json& json, Ref<T>& reference) {
        reference = static_cast<T*>(ReadReference(json, typeid(T), Cast<T>));
    }

    /// Gives the object as some type, or null when it is not one.
    using Caster = void* (*)(Trackable*);
    template <class T>
    static void* Cast(Trackable* candidate) {
        return dynamic_cast<std::remove_const_t<T>*>(candidate);
    }

private:
    int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
    void ReadComponents(const Json& json, std::span<float> components);
    /// The caller owns the result.
    void* ReadPolymorphic(const Json& json, const std::type_info& base, Caster cast);
    void* ReadAsset(const Json& json, const TypeInfo& type, Caster cast);
    void* ReadReference(const Json& json, const std::type_info& type, Caster cast);

    Mode mode;
    SceneObject* object;
};

}  // namespace engine
