#pragma once

namespace engine::data {
class Registry;
}

namespace engine::track {

// Track, TrackFollower and TrackPositioner, with the fields level files author.
void RegisterTypes(data::Registry& registry);

}  // namespace engine::track
