/*
 * Registers the sky as a type and names its four colours as schema fields.
 */
#include "engine/render/atmosphere.h"

namespace engine {

REGISTER_TYPE(Sky);

void Sky::Describe(Schema<Sky>& schema) {
    schema.Field("top", &Sky::top);
    schema.Field("horizon", &Sky::horizon);
    schema.Field("ambient", &Sky::ambient);
    schema.Field("bounce", &Sky::bounce);
}

}  // namespace engine
