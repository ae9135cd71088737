/*
 * Registers the material type and ties each field that it declares to a key of the same name, so
 * that a schema reader can fill it.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace engine {

REGISTER_TYPE(Material);

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::color);
    schema.Field("texture", &Material::texture);
    schema.Field("glow", &Material::glow);
    schema.Field("transparent", &Material::transparent);
    schema.Field("sway", &Material::sway);
    schema.Field("scroll", &Material::scroll);
    schema.Field("shimmer", &Material::shimmer);
}

}  // namespace engine
