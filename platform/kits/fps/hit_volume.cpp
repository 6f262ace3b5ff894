/*
 * Places the sphere by adding the offset unrotated, so turning the object does not swing it round.
 */
#include "platform/kits/fps/hit_volume.h"

#include "platform/engine/scene_object.h"

namespace dw::fps {

glm::vec3 HitVolume::center() const { return object().position() + centerOffset; }

} // namespace dw::fps
