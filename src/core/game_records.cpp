/*
 * Registers both ends of a `ColorMix` with the schema, under their field names.
 */
#include "core/game_records.h"

#include "engine/scene/schema.h"

namespace stone {

void ColorMix::Describe(Schema<ColorMix>& schema) {
    schema.Field("startColor", &ColorMix::startColor);
    schema.Field("endColor", &ColorMix::endColor);
}

}  // namespace stone
