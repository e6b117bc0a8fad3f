/*
 * Gives the loader types to fill and then reads back what it filled. RegisterTypes ties the field
 * names a file may use to members; after a load, Awake and Update follow the values and
 * references, and SaveEveryComponent turns the components into text again. What is read is added
 * to one volatile sum, whose value means nothing: the point is that the memory is touched, so a
 * bad pointer shows under a memory checker.
 */
#include "tests/fuzz/FuzzTypes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/data/SaveFields.h"

namespace fuzz {
namespace {

using engine::data::TypeBuilder;

// Where the values read go, so reading them is not optimised away.
volatile size_t sink = 0;

// Null is a normal result for a reference that was left out or whose object is gone, so the
// pointer overloads accept it.
void Touch(const engine::GameObject* object) {
  if (object) sink = sink + object->Name().size() + object->Components().size();
}

void Touch(const engine::Prefab* prefab) {
  if (prefab) sink = sink + prefab->Name().size();
}

void Touch(const Tuning* tuning) {
  if (!tuning) return;
  sink = sink + static_cast<size_t>(tuning->count) + tuning->steps.size() + tuning->spots.size();
  // Goes one step along next and no further. Two assets may name each other, as Tuning.json and
  // Other.json do, and following the chain would never end.
  if (tuning->next) sink = sink + static_cast<size_t>(tuning->next->count);
  Touch(tuning->spawn);
}

void Touch(const Spot& spot) {
  sink = sink + spot.label.size() + spot.weights.size();
  Touch(spot.marker.Get());
}

void Touch(const Route& route) {
  Touch(route.from);
  for (const Spot& s : route.stops) Touch(s);
}

}  // namespace

void Values::Awake() {
  // Samples before the start, at both ends, between them and beyond 1, so evaluation outside the
  // usual range is reached too.
  const float times[] = {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f};
  float total = 0;
  for (float t : times) total += curve.Evaluate(t) + fade.Evaluate(t).a;
  const engine::vec3 euler = engine::math::QuatToEuler(turn);
  // Only whether the floats are NaN is added, as 0 or 1: converting a NaN or too large a float to
  // an integer is undefined.
  sink = sink + static_cast<size_t>(std::isnan(total)) + static_cast<size_t>(std::isnan(euler.x)) + label.size() +
         tags.size();
}

void Links::Awake() {
  Touch(object.Get());
  if (engine::Transform* t = transform.Get()) sink = sink + t->Path().size();
  if (Values* v = values.Get()) sink = sink + static_cast<size_t>(v->count);
  // Reads the size only, since a Links may refer to itself or back to this one.
  if (Links* l = links.Get()) sink = sink + l->objects.size();
  Touch(tuning);
  Touch(constTuning);
  Touch(spawn);
  for (const auto& o : objects) Touch(o.Get());
  for (const auto& v : valueList)
    if (v) sink = sink + v->tags.size();
  for (const Tuning* t : tunings) Touch(t);
  for (const engine::Prefab* p : spawns) Touch(p);
  Touch(route);
  for (const Route& r : routes) Touch(r);
}

void Links::Update() {
  // Every reference is read again each frame, so one whose target was destroyed after waking is
  // caught as well.
  Awake();
  // Copies made at play time from a template a field names, as pools do; a budget keeps a
  // template that spawns itself from filling the memory.
  if (spawn && spawnBudget > 0) {
    // One budget is shared by all Links: with 3 left, three copies are made in total, however many
    // components ask, including those inside the copies.
    --spawnBudget;
    GetGameObject().GetScene().Instantiate(*spawn, &GetTransform());
  }
}

void RegisterTypes() {
  engine::data::Registry& r = engine::data::Registry::Global();
  r.Enum<Mode>("Mode", {{"Off", 0}, {"Slow", 1}, {"Fast", 5}});
  r.Record<Spot>("Spot", [](TypeBuilder<Spot>& b) {
    // The one field marked as required; the others may be left out and keep their member defaults.
    b.Field("label", &Spot::label, {.required = true});
    b.Field("at", &Spot::at);
    b.Field("mode", &Spot::mode);
    b.Field("weights", &Spot::weights);
    b.Field("marker", &Spot::marker);
  });
  r.Record<Route>("Route", [](TypeBuilder<Route>& b) {
    b.Field("from", &Route::from);
    b.Field("stops", &Route::stops);
    b.Field("tint", &Route::tint);
  });
  r.Asset<Tuning>("Tuning", [](TypeBuilder<Tuning>& b) {
    b.Field("count", &Tuning::count);
    b.Field("speed", &Tuning::speed);
    b.Field("mode", &Tuning::mode);
    b.Field("steps", &Tuning::steps);
    b.Field("next", &Tuning::next);
    b.Field("spawn", &Tuning::spawn);
    b.Field("spots", &Tuning::spots);
  });
  r.Component<Values>("Values", [](TypeBuilder<Values>& b) {
    b.Field("on", &Values::on);
    b.Field("count", &Values::count);
    b.Field("speed", &Values::speed);
    b.Field("label", &Values::label);
    b.Field("mode", &Values::mode);
    b.Field("size", &Values::size);
    b.Field("offset", &Values::offset);
    b.Field("rect", &Values::rect);
    b.Field("tint", &Values::tint);
    b.Field("turn", &Values::turn);
    b.Field("curve", &Values::curve);
    b.Field("fade", &Values::fade);
    b.Field("tags", &Values::tags);
    // A property goes through its setter, so a file that says 250 gives 100 and one that says -5
    // gives 0.
    b.Property<int>(
        "level", [](const Values& v) { return v.level; },
        [](Values& v, int level) { v.level = std::clamp(level, 0, 100); });
  });
  r.Component<Links>("Links", [](TypeBuilder<Links>& b) {
    b.Field("object", &Links::object);
    b.Field("transform", &Links::transform);
    b.Field("values", &Links::values);
    b.Field("links", &Links::links);
    b.Field("tuning", &Links::tuning);
    b.Field("constTuning", &Links::constTuning);
    b.Field("spawn", &Links::spawn);
    b.Field("objects", &Links::objects);
    b.Field("valueList", &Links::valueList);
    b.Field("tunings", &Links::tunings);
    b.Field("spawns", &Links::spawns);
    b.Field("route", &Links::route);
    b.Field("routes", &Links::routes);
  });
}

// Saves the object itself, then its children depth first, handing the same root down so all paths
// are relative to one place.
void SaveEveryComponent(const engine::Transform& object, const engine::Transform* root) {
  const engine::data::Registry& r = engine::data::Registry::Global();
  for (const auto& owned : object.GetGameObject().Components()) {
    const engine::Component& c = *owned;
    // typeid on a reference gives the actual class, such as Values, not Component. A type the
    // registry doesn't know is passed over.
    if (const engine::data::TypeInfo* type = r.Find(std::type_index(typeid(c))))
      sink = sink + engine::data::SaveComponentText(*type, c, root).size();
  }
  for (const engine::Transform* child : object.Children()) SaveEveryComponent(*child, root);
}

}  // namespace fuzz
