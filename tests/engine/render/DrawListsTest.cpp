// The draw lists that components join and leave must always hold what a walk over the scene
// would find: every enabled drawable on an active object that is not about to be destroyed, in
// scene order (blending and ties depend on it), with slot data that follows the setters.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/SceneList.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshDrawList.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using visual::MeshDrawList;
using visual::MeshRenderer;

namespace {

// What the renderer drew when it walked the tree: depth first, an object before its children,
// components in order, skipping inactive objects, objects going at the end of the frame (with
// their children) and disabled components.
template <class T>
void Walk(const GameObject& object, std::vector<const T*>& out) {
  if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
  for (const auto& c : object.Components())
    if (const auto* t = dynamic_cast<const T*>(c.get()); t && t->Enabled()) out.push_back(t);
  for (const Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), out);
}

template <class T>
std::vector<const T*> Walk(const Scene& scene) {
  std::vector<const T*> out;
  for (const Transform* root : scene.Roots()) Walk(root->GetGameObject(), out);
  return out;
}

std::vector<const MeshRenderer*> Listed(MeshDrawList* list) {
  std::vector<const MeshRenderer*> out;
  if (!list) return out;
  for (std::uint32_t slot : list->Order()) {
    const MeshRenderer& r = *list->renderers[slot];
    // Every array of the slot belongs to the same renderer.
    EXPECT_EQ(list->transforms[slot], &r.GetTransform());
    EXPECT_EQ(list->meshes[slot], &r.Mesh());
    EXPECT_EQ(list->materials[slot], r.GetMaterial());
    EXPECT_EQ(list->ColorAt(slot), r.GetColor());
    out.push_back(&r);
  }
  return out;
}

template <class T>
std::vector<const T*> Listed(SceneList<T>* list) {
  std::vector<const T*> out;
  if (list)
    for (std::uint32_t slot : list->Staying()) out.push_back(&list->At(slot));
  return out;
}

class DrawListsTest : public testing_support::SceneFixture {
 protected:
  template <class T>
  void ExpectListMatchesTheWalk(const std::string& after) {
    EXPECT_EQ(Listed(scene->FindService<SceneList<T>>()), Walk<T>(*scene)) << "after " << after;
  }
  void ExpectListsMatchTheWalk(const std::string& after) {
    EXPECT_EQ(Listed(scene->FindService<MeshDrawList>()), Walk<MeshRenderer>(*scene)) << "after " << after;
    ExpectListMatchesTheWalk<ui::Sprite>(after);
    ExpectListMatchesTheWalk<ui::SpriteMask>(after);
    ExpectListMatchesTheWalk<ui::WorldTextLabel>(after);
    ExpectListMatchesTheWalk<fx::ParticleEffect>(after);
  }
};

// Random changes of every kind the game makes (enabling, activating, moving objects between
// parents and among siblings as the pools do, destroying, building dormant copies and waking
// them), checked against the walk after each one.
TEST_F(DrawListsTest, TheListsHoldWhatTheSceneWalkFindsThroughEveryKindOfChange) {
  std::mt19937 random(7);
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  std::vector<Ref<GameObject>> objects;
  auto any = [&]() -> GameObject* {
    std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
    return objects.empty() ? nullptr : objects[pick(objects.size())].Get();
  };
  auto make = [&](Transform* parent, bool dormant) -> GameObject& {
    const std::string name = "O" + std::to_string(objects.size());
    GameObject& o = dormant ? scene->CreateDormantObject(name, parent) : scene->CreateObject(name, parent);
    if (random() % 4 != 0) o.AddComponent<MeshRenderer>();
    if (random() % 3 == 0) o.AddComponent<ui::Sprite>();
    if (random() % 5 == 0) o.AddComponent<MeshRenderer>();  // a second one on the same object
    if (random() % 6 == 0) o.AddComponent<ui::SpriteMask>();
    if (random() % 6 == 0) o.AddComponent<ui::WorldTextLabel>();
    if (random() % 8 == 0) o.AddComponent<fx::ParticleEffect>().SetMaxParticles(4);
    objects.emplace_back(&o);
    return o;
  };
  for (int i = 0; i < 12; ++i) {
    GameObject* parent = any();
    make(parent && random() % 2 ? &parent->GetTransform() : nullptr, false);
  }
  ExpectListsMatchTheWalk("building");

  for (int step = 0; step < 600; ++step) {
    GameObject* o = any();
    if (!o) {
      make(nullptr, false);
      continue;
    }
    std::string what;
    switch (pick(8)) {
      case 0: {
        const auto& components = o->Components();
        if (components.empty()) continue;
        Component& c = *components[pick(components.size())];
        c.SetEnabled(!c.Enabled());
        what = "SetEnabled";
        break;
      }
      case 1:
        o->SetActive(!o->ActiveSelf());
        what = "SetActive";
        break;
      case 2: {
        GameObject* parent = any();
        Transform* to = parent && !parent->GetTransform().IsChildOf(o->GetTransform()) && random() % 4 != 0
                            ? &parent->GetTransform()
                            : nullptr;
        o->GetTransform().SetParent(to);
        what = "SetParent";
        break;
      }
      case 3:
        o->GetTransform().SetSiblingIndex(static_cast<int>(pick(4)));
        what = "SetSiblingIndex";
        break;
      case 4:
        if (random() % 3 != 0) continue;
        scene->Destroy(*o);
        what = "Destroy";
        break;
      case 5:
        Frames(1);
        what = "a frame";
        break;
      case 6: {
        // A copy built dormant (as from a template), its parts added, then woken as one.
        GameObject& root = make(random() % 2 ? &o->GetTransform() : nullptr, true);
        make(&root.GetTransform(), true);
        ExpectListsMatchTheWalk("building a dormant copy");
        scene->WakeUp(root);
        what = "WakeUp";
        break;
      }
      default:
        make(random() % 2 ? &o->GetTransform() : nullptr, false);
        what = "CreateObject";
    }
    ExpectListsMatchTheWalk(what + " at step " + std::to_string(step));
    if (HasFailure()) return;
  }
  // The end of the scene leaves the lists empty rather than dangling.
  Frames(1);
  for (const Transform* root : std::vector<Transform*>(scene->Roots())) scene->Destroy(root->GetGameObject());
  Frames(1);
  EXPECT_EQ(scene->Service<MeshDrawList>().Size(), 0u);
  EXPECT_EQ(scene->Service<SceneList<ui::Sprite>>().Size(), 0u);
  EXPECT_EQ(scene->Service<SceneList<ui::WorldTextLabel>>().Size(), 0u);
  EXPECT_EQ(scene->Service<SceneList<fx::ParticleEffect>>().Size(), 0u);
}

// The cases the game meets, by name: what is drawn after each, in order. The scene:
// World/Level/{Track, Gate, Crowd/{Human, Rider}}, an inactive Pool, and a Leader at the root.
TEST_F(DrawListsTest, WhatIsDrawnAfterTheGamesOwnChanges) {
  auto at = [](Scene& s, const char* path) -> GameObject& { return *s.Find(path); };
  auto toPool = [&](Scene& s) {
    GameObject& human = at(s, "World/Level/Crowd/Human");
    human.SetActive(false);
    human.GetTransform().SetParent(&at(s, "Pool").GetTransform());
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {"nothing changed", [](Scene&) {}, {"Track", "Gate", "Human", "Rider", "Leader"}},
      {"a renderer disabled",
       [&](Scene& s) { at(s, "World/Level/Gate").GetComponent<MeshRenderer>()->SetEnabled(false); },
       {"Track", "Human", "Rider", "Leader"}},
      {"the level's parent deactivated", [&](Scene& s) { at(s, "World").SetActive(false); }, {"Leader"}},
      {"the level destroyed, before the frame ends", [&](Scene& s) { s.Destroy(at(s, "World/Level")); }, {"Leader"}},
      {"the level destroyed, after the frame",
       [&](Scene& s) {
         s.Destroy(at(s, "World/Level"));
         s.Step(Step);
       },
       {"Leader"}},
      {"a human back in the pool", toPool, {"Track", "Gate", "Rider", "Leader"}},
      {"the human out of the pool again, behind the rider",
       [&](Scene& s) {
         toPool(s);
         GameObject& human = at(s, "Pool/Human");
         human.GetTransform().SetParent(&at(s, "World/Level/Crowd").GetTransform());
         human.SetActive(true);
       },
       {"Track", "Gate", "Rider", "Human", "Leader"}},
      {"the rider moved first among its siblings",
       [&](Scene& s) { at(s, "World/Level/Crowd/Rider").GetTransform().SetSiblingIndex(0); },
       {"Track", "Gate", "Rider", "Human", "Leader"}},
      {"the leader moved first among the roots", [&](Scene& s) { at(s, "Leader").GetTransform().SetSiblingIndex(0); },
       {"Leader", "Track", "Gate", "Human", "Rider"}},
  };
  for (const Case& c : cases) {
    scene.reset();  // first, so that the new scene becomes the current one on its own
    scene = std::make_unique<Scene>();
    auto make = [&](const char* name, const char* parent, bool drawn) {
      GameObject& o = scene->CreateObject(name, parent ? &at(*scene, parent).GetTransform() : nullptr);
      if (drawn) o.AddComponent<MeshRenderer>();
    };
    make("World", nullptr, false);
    make("Level", "World", false);
    make("Track", "World/Level", true);
    make("Gate", "World/Level", true);
    make("Crowd", "World/Level", false);
    make("Human", "World/Level/Crowd", true);
    make("Rider", "World/Level/Crowd", true);
    make("Pool", nullptr, false);
    at(*scene, "Pool").SetActive(false);
    make("Leader", nullptr, true);
    c.change(*scene);
    std::vector<std::string> drawn;
    MeshDrawList& list = scene->Service<MeshDrawList>();
    for (std::uint32_t slot : list.Order()) drawn.push_back(list.renderers[slot]->GetGameObject().Name());
    EXPECT_EQ(drawn, c.drawn) << c.name;
  }
}

// A renderer's slot follows its setters while it is listed, also after another renderer's leaving
// moved it to another slot, and reads a shared material's colour as it is now.
TEST_F(DrawListsTest, ASlotFollowsItsRenderersSettersAndItsMaterial) {
  visual::Material shared, other;
  shared.SetColor({0, 0, 1, 1});
  MeshRenderer& leaving = scene->CreateObject("Leaving").AddComponent<MeshRenderer>();
  MeshRenderer& r = scene->CreateObject("Kept").AddComponent<MeshRenderer>();
  r.SetMaterial(&shared);
  MeshDrawList& list = scene->Service<MeshDrawList>();
  auto slot = [&] {
    for (std::uint32_t s : list.Order())
      if (list.renderers[s] == &r) return s;
    ADD_FAILURE() << "the renderer is not listed";
    return std::uint32_t{0};
  };

  leaving.SetEnabled(false);
  EXPECT_EQ(list.Size(), 1u);
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"the material's own colour changes", [&] { shared.SetColor({0, 1, 0, 1}); }},
      {"an own colour", [&] { r.SetColor({1, 0, 0, 0.5f}); }},
      {"another material under the own colour", [&] { r.SetMaterial(&other); }},
      {"back to the material's colour", [&] { r.ClearOwnColor(); }},
      {"disabled and enabled again", [&] {
         r.SetEnabled(false);
         r.SetMaterial(&shared);
         r.SetEnabled(true);
       }},
  };
  for (const Case& c : cases) {
    c.apply();
    const std::uint32_t s = slot();
    EXPECT_EQ(list.ColorAt(s), r.GetColor()) << c.change;
    EXPECT_EQ(list.materials[s], r.GetMaterial()) << c.change;
  }
}

}  // namespace
