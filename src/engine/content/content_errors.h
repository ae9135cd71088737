#pragma once

#include "engine/content/json.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"

// The complaints that records, assets and components have in common.
namespace engine {

/// The registered type that a text names.
const TypeInfo& RequireType(const Json& name);
/// The field that a member names.
const FieldInfo& RequireField(const TypeInfo& type, const Json::Member& member);
[[noreturn]] void FailMissingField(const Json& at, const TypeInfo& type, const FieldInfo& field);
/// Fails at a number of the value that is below the field's lowest, if it has one.
void CheckMinimum(const Json& value, const FieldInfo& field);

/// Throws the exception that is being handled on as a `ContentError`, giving it the place if it has none yet.
[[noreturn]] void RethrowAt(std::string_view place);
/// Throws the `ContentError` that is being handled on with its place given as a path within `record`, which is
/// called `name`: "name.levels[2].reward". For a record written on one line, where the line tells nothing.
[[noreturn]] void RethrowWithin(const Json& record, std::string_view name);

}  // namespace engine
