/*
 * Fills typed values from JSON and stops with a `ContentError` at the first misfit. `ReadFields`
 * looks up each member in the `TypeInfo` and calls the field's `read` pointer, which leads back
 * into a `Read` overload, so nested records recurse. The mode decides how much the simple
 * overloads forgive. The `void*` functions serve the header's pointer templates, which cast the
 * result back to the wanted type.
 */
#include "engine/content/reader.h"

#include "engine/content/asset_store.h"
#include "engine/content/content_errors.h"
#include "engine/core/system.h"
#include "engine/scene/component.h"

namespace engine {

void Reader::ReadFields(const Json& json, const TypeInfo& type, void* record) {
    for (const Json::Member& member : json.Members()) {
        const FieldInfo* field = type.FindField(member.key);
        // A lenient null leaves the field at the value it had. Strict mode passes over "type" only
        // when the type describes no such field.
        if (mode == Mode::Lenient ? !field || member.value.IsNull() : !field && member.key == "type") continue;
        if (!field) field = &RequireField(type, member);
        CheckMinimum(member.value, *field);
        field->value->read(*this, member.value, type.Address(record, *field));
    }
    if (mode == Mode::Lenient) return;
    // Lenient records have returned by now, so a required field may be absent from them.
    for (const FieldInfo* field : type.AllFields()) {
        if (field->required && !json.Find(field->name)) FailMissingField(json, type, *field);
    }
}

void Reader::Read(const Json& json, bool& value) {
    value = mode == Mode::Lenient && json.IsNumber() ? json.Number() != 0 : json.Bool();
}

void Reader::Read(const Json& json, float& value) {
    using Limits = std::numeric_limits<float>;
    // A double beyond the range of float has no defined conversion, so 1e300 becomes the largest
    // float.
    value = static_cast<float>(std::clamp<double>(json.Number(), Limits::lowest(), Limits::max()));
}

void Reader::Read(const Json& json, double& value) {
    value = json.Number();
}

void Reader::Read(const Json& json, std::string& value) {
    value = mode == Mode::Lenient && json.IsNull() ? std::string() : json.Text();
}

void Reader::Read(const Json& json, TextKey& value) {
    Read(json, value.key);
    if (mode == Mode::Strict && !value.key.empty() && !Assets::FindText(value.key)) {
        json.FailExpecting("a key of the tables in texts/en");
    }
}

void Reader::Read(const Json& json, Json& value) {
    value = json;
}

void Reader::Read(const Json& json, Vec2& value) {
    // The span runs on from `x`, so the components must lie next to each other in memory.
    ReadComponents(json, {&value.x, 2});
}

void Reader::Read(const Json& json, Vec3& value) {
    ReadComponents(json, {&value.x, 3});
}

void Reader::Read(const Json& json, Vec4& value) {
    ReadComponents(json, {&value.x, 4});
}

void Reader::Read(const Json& json, Quat& value) {
    value = Euler(Get<Vec3>(json));
}

void Reader::Read(const Json& json, Color& value) {
    if (json.IsList() && json.Items().size() == 2) {
        // The inner colour may itself be a palette name. ["#ff0000", 0.5] gives {1, 0, 0, 0.5}:
        // the second item replaces the inner alpha.
        value = Get<Color>(json.Items()[0]).WithAlpha(Get<float>(json.Items()[1]));
        return;
    }
    std::optional<Color> color;
    if (json.IsText()) {
        const Json* named = json.Text().starts_with('#') ? nullptr : Assets::Document("palette.json").Find(json.Text());
        // A name that the palette lacks is passed on as it stands, and without a '#' it yields no
        // colour. A palette entry must be a hex text, since it is not looked up again.
        color = Color::FromHex((named ? *named : json).Text());
    }
    if (!color) json.FailExpecting("a colour: a name from palette.json, \"#rrggbb\", \"#rrggbbaa\" or [colour, alpha]");
    value = *color;
}

void Reader::Read(const Json& json, Curve& value) {
    auto keys = json.IsNumber() ? std::vector<Vec2>{{0, Get<float>(json)}} : Get<std::vector<Vec2>>(json);
    // Equal times are refused too, so [[0, 1], [0, 2]] fails.
    const auto isOutOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    if (std::ranges::adjacent_find(keys, isOutOfOrder) != keys.end()) json.FailExpecting("points in rising time");
    value = Curve(std::move(keys));
}

void Reader::Read(const Json& json, Rect& value) {
    const auto numbers = Get<Vec4>(json);
    // The last two numbers are a size: [10, 20, 30, 40] gives the corners {10, 20} and {40, 60}.
    value = {{numbers.x, numbers.y}, {numbers.x + numbers.z, numbers.y + numbers.w}};
}

void Reader::Read(const Json& json, Bounds& value) {
    const Json* center = json.Find("center");
    // The count refuses extra members in either mode. If the only member is something other than
    // "size", `At` throws below.
    if (json.Members().size() != (center ? 2u : 1u)) json.FailExpecting("a box with \"center\" and \"size\"");
    value = Bounds::Around(center ? Get<Vec3>(*center) : kZero, Get<Vec3>(json.At("size")));
}

int64_t Reader::ReadInteger(const Json& json, int64_t min, int64_t max) {
    // Both `Integer` and the clamp can change the number, and the comparison catches either. For a
    // range of 0 to 255, 2.5 becomes 2 and 300 becomes 255: strict mode refuses them, lenient mode
    // keeps them.
    const int64_t value = std::clamp(json.Integer(), min, max);
    if (mode == Mode::Strict && static_cast<double>(value) != json.Number()) {
        json.FailExpecting(fmt::format("a whole number from {} to {}", min, max));
    }
    return value;
}

void Reader::ReadComponents(const Json& json, std::span<float> components) {
    if (json.IsNumber()) {
        std::ranges::fill(components, Get<float>(json));
    } else if (json.IsList() && json.Items().size() == components.size()) {
        for (size_t i = 0; i < components.size(); ++i) Read(json.Items()[i], components[i]);
    } else {
        json.FailExpecting(fmt::format("a list of {} numbers", components.size()));
    }
}

void* Reader::ReadPolymorphic(const Json& json, const std::type_info& base, Caster cast) {
    const TypeInfo& type = RequireType(json.At("type"));
    std::unique_ptr<Trackable> record = type.create();
    if (!cast(record.get())) json.At("type").FailExpecting("a kind of " + TypeName(base));
    // The fields are located from the address of the complete object, which may differ from its
    // `Trackable` part. Until the release below, the `unique_ptr` frees the record if a field
    // throws.
    ReadFields(json, type, dynamic_cast<void*>(record.get()));
    return cast(record.release());
}

void* Reader::ReadAsset(const Json& json, const TypeInfo& type, Caster cast) {
    return json.IsNull() ? nullptr : PerRuntime<AssetStore>().Get(json, type, cast);
}

void* Reader::ReadReference(const Json& json, const std::type_info& type, Caster cast) {
    if (json.IsNull()) return nullptr;
    if (!object) json.Fail("only a component can refer to a scene object");
    const Ref<SceneObject> target = object->Resolve(json.Text());
    if (!target) json.FailExpecting(fmt::format("the path of an object, seen from \"{}\"", object->Path()));
    // The object itself is tried before its components, and the first component that fits wins.
    if (void* found = cast(target.Get())) return found;
    for (const auto& component : target->Components()) {
        if (void* found = cast(component.get())) return found;
    }
    json.FailExpecting("the path of an object with a " + TypeName(type));
}

}  // namespace engine
