/*
 * Registers the component and describes its two object references and its operation under their
 * schema names.
 */
#include "world/patterns/pattern_replacer.h"

namespace game {

REGISTER_TYPE(PatternReplacer);

void PatternReplacer::Describe(Schema<PatternReplacer>& schema) {
    schema.Field("fromObject", &PatternReplacer::fromObject);
    schema.Field("toObject", &PatternReplacer::toObject);
    schema.Operation("Replace", &PatternReplacer::Replace);
}

}  // namespace game
