// The interface keeps lists of what it lays out and draws instead of walking the scene each frame.
// Two copies of one interface take the same random changes: one is laid out by the interface
// system, the other by a full walk of its scene as an uncached layout does it; after each change
// both must have placed every object bit for bit alike, and the draw list must be what a walk of
// the scene collects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One copy of the interface: its objects by the index both copies share, null once destroyed.
struct World {
  Scene& scene;
  bool walked;  // destroys by taking off the canvases instead, as it is never stepped
  std::vector<GameObject*> objects;

  GameObject& At(size_t i) const { return *objects[i]; }
  GameObject& Add(const std::string& name, size_t parent) {
    objects.push_back(&scene.CreateObject(name, &At(parent).GetTransform()));
    return *objects.back();
  }
};

// The layout as a walk of the whole scene does it: the active canvases on root objects by
// sorting order, each placed and then its rectangles, parents first.
std::vector<Canvas*> WalkedCanvases(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (const Transform* root : scene.Roots())
    if (Canvas* c = root->GetGameObject().GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return canvases;
}

void WalkedLayout(const Scene& scene) {
  for (Canvas* canvas : WalkedCanvases(scene)) {
    canvas->Layout();
    for (const Transform* child : canvas->GetTransform().Children())
      if (UiRect* rect = child->GetGameObject().GetComponent<UiRect>()) rect->Layout();
  }
}

void WalkedDraw(const Canvas& canvas, const Transform& object, float alpha, bool receives, std::vector<UiDrawItem>& out) {
  const GameObject& go = object.GetGameObject();
  if (!go.ActiveInHierarchy()) return;
  if (const UiGroup* group = UiGroup::On(go)) {
    alpha *= group->Alpha();
    receives = receives && group->Interactable();
  }
  for (const auto& c : go.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get()))
      out.push_back({&canvas, image, nullptr, go.GetComponent<UiRect>(), alpha, receives});
    else if (auto* label = dynamic_cast<TextLabel*>(c.get()))
      out.push_back({&canvas, nullptr, label, nullptr, alpha, receives});
  }
  for (const Transform* child : object.Children()) WalkedDraw(canvas, *child, alpha, receives, out);
}

// A rectangle from its ancestors' fields, looking every parent up again.
Rect WalkedLocalRect(const UiRect& rect) {
  Rect parent;
  if (const Transform* p = rect.GetTransform().Parent()) {
    if (const UiRect* r = p->GetGameObject().GetComponent<UiRect>())
      parent = WalkedLocalRect(*r);
    else if (const Canvas* c = p->GetGameObject().GetComponent<Canvas>())
      parent = c->LocalRect();
  }
  return rect.LocalRectIn(parent);
}

// The random numbers of one change, drawn once and applied to both copies alike.
struct Draw {
  size_t object, other;
  int kind;
  float x, y, z;
};

class UiLists : public testing_support::UiFixture {
 protected:
  // A kind of change, drawn `weight` times as often as the rarest; `canvasesToo` when it may
  // also fall on a canvas's own object.
  struct Change {
    const char* what;
    int weight;
    bool canvasesToo;
    std::function<void(World&, const Draw&)> apply;
  };

  UiLists() {
    cached.objects.push_back(canvasObject);
    walked.objects.push_back(&walkedScene->CreateObject("Canvas"));
    walked.objects.back()->AddComponent<Canvas>();
    for (World* w : {&cached, &walked}) {
      GameObject& popup = w->scene.CreateObject("Popup");
      popup.AddComponent<Canvas>().SetSortingOrder(1);
      w->objects.push_back(&popup);
    }
  }

  // Indices of the objects still there; the two canvases are never changed as objects.
  std::vector<size_t> Live(bool withCanvases) const {
    std::vector<size_t> live;
    for (size_t i = withCanvases ? 0 : 2; i < cached.objects.size(); ++i)
      if (cached.objects[i]) live.push_back(i);
    return live;
  }

  void ExpectSame(const std::string& after) {
    Ui().Layout();
    WalkedLayout(walked.scene);
    for (size_t i : Live(true)) {
      const Transform& a = cached.At(i).GetTransform();
      const Transform& b = walked.At(i).GetTransform();
      ASSERT_EQ(a.LocalPosition(), b.LocalPosition()) << cached.At(i).Name() << " after " << after;
      ASSERT_EQ(a.LocalScale(), b.LocalScale()) << cached.At(i).Name() << " after " << after;
      if (const UiRect* rect = cached.At(i).GetComponent<UiRect>()) {
        ASSERT_EQ(rect->AnchoredPosition(), walked.At(i).GetComponent<UiRect>()->AnchoredPosition()) << after;
        ASSERT_EQ(rect->LocalRect(), WalkedLocalRect(*rect)) << cached.At(i).Name() << " after " << after;
      }
    }
    std::vector<UiDrawItem> expected;
    for (const Canvas* c : WalkedCanvases(*scene)) WalkedDraw(*c, c->GetTransform(), 1, true, expected);
    const auto& drawn = Ui().DrawList();
    ASSERT_EQ(drawn.size(), expected.size()) << "after " << after;
    for (size_t k = 0; k < drawn.size(); ++k) {
      const UiDrawItem &d = drawn[k], &e = expected[k];
      ASSERT_TRUE(d.canvas == e.canvas && d.image == e.image && d.label == e.label && d.rect == e.rect &&
                  d.alpha == e.alpha && d.receivesPointer == e.receivesPointer)
          << "item " << k << " after " << after;
    }
  }

  std::unique_ptr<Scene> walkedScene = std::make_unique<Scene>();
  World cached{*scene, false, {}};
  World walked{*walkedScene, true, {}};
};

TEST_F(UiLists, TheCachedLayoutAndDrawListMatchAFullWalkThroughRandomChanges) {
  auto rect = [](World& w, size_t i) { return w.At(i).GetComponent<UiRect>(); };
  auto group = [](World& w, size_t i) { return w.At(i).GetComponent<UiGroup>(); };
  const std::vector<Change> changes = {
      {"a widget", 4, true, [](World& w, const Draw& d) {
         GameObject& go = w.Add("Widget", d.object);
         auto& r = go.AddComponent<UiRect>();
         r.SetAnchors({d.x, d.y}, {std::max(d.x, d.z), 1});
         r.SetSizeDelta({100 * d.z, -40 * d.x});
         if (d.kind % 2) go.AddComponent<Image>();
       }},
      {"a plain object", 4, true, [](World& w, const Draw& d) { w.Add("Plain", d.object); }},
      {"a rectangle on an object that had none", 4, true, [&](World& w, const Draw& d) {
         if (!rect(w, d.object)) w.At(d.object).AddComponent<UiRect>().SetPivot({d.x, d.y});
       }},
      {"an image or a label", 4, true, [](World& w, const Draw& d) {
         if (d.kind % 2)
           w.At(d.object).AddComponent<Image>();
         else
           w.At(d.object).AddComponent<TextLabel>();
       }},
      {"a group", 4, true, [](World& w, const Draw& d) { w.At(d.object).AddComponent<UiGroup>().SetAlpha(d.x); }},
      {"a new parent", 4, false, [](World& w, const Draw& d) {
         Transform& t = w.At(d.object).GetTransform();
         Transform& to = w.At(d.other).GetTransform();
         if (&t != &to && !to.IsChildOf(t)) t.SetParent(&to, d.kind % 2 == 0);
       }},
      {"a place among siblings", 4, false, [](World& w, const Draw& d) { w.At(d.object).GetTransform().SetSiblingIndex(d.kind); }},
      {"activation", 4, false, [](World& w, const Draw& d) { w.At(d.object).SetActive(!w.At(d.object).ActiveSelf()); }},
      {"a component switched", 4, false, [](World& w, const Draw& d) {
         const auto& components = w.At(d.object).Components();
         if (components.empty()) return;
         Component& c = *components[static_cast<size_t>(d.kind) % components.size()];
         c.SetEnabled(!c.Enabled());
       }},
      {"anchors, pivot, size or position", 4, false, [&](World& w, const Draw& d) {
         UiRect* r = rect(w, d.object);
         if (!r) return;
         if (d.kind == 0) r->SetAnchors({d.x, d.y}, {d.z, d.z});
         if (d.kind == 1) r->SetPivot({d.z, d.x});
         if (d.kind == 2) r->SetSizeDelta({300 * d.x, 200 * d.y});
         if (d.kind == 3) r->SetAnchoredPosition({50 * d.y, -20 * d.z});
       }},
      {"a move through the transform", 4, false, [](World& w, const Draw& d) {
         w.At(d.object).GetTransform().SetLocalPosition({77 * d.x, -33 * d.y, d.kind % 2 ? d.z : 0});
       }},
      {"group values", 4, false, [&](World& w, const Draw& d) {
         if (UiGroup* g = group(w, d.object)) {
           g->SetAlpha(d.y);
           g->SetInteractable(d.kind % 2 == 0);
         }
       }},
      {"a canvas's order, resolution or switch", 4, true, [](World& w, const Draw& d) {
         Canvas& c = *w.At(d.other % 2).GetComponent<Canvas>();
         if (d.kind == 0) c.SetSortingOrder(static_cast<int>(3 * d.x) - 1);
         if (d.kind == 1) c.SetReferenceResolution({1080 * (0.5f + d.y), 1920});
         if (d.kind == 2) c.SetEnabled(!c.Enabled());
         if (d.kind == 3) w.At(d.other % 2).GetTransform().SetLocalPosition({d.x, d.y, 0});
       }},
      {"a new root, or a canvas on the last root that had none or on a new child", 2, true, [](World& w, const Draw& d) {
         if (d.kind == 0) return void(w.objects.push_back(&w.scene.CreateObject("Root")));
         GameObject* go = nullptr;
         if (d.kind == 1)
           for (GameObject* o : w.objects)
             if (o && !o->GetTransform().Parent() && !o->GetComponent<Canvas>()) go = o;
         if (d.kind >= 2) go = &w.Add("Inner", d.object);
         if (go) go->AddComponent<Canvas>().SetSortingOrder(d.kind - 2);
       }},
      {"a destroy", 1, false, [](World& w, const Draw& d) {
         // The cached copy loses it at the end of this frame; in the walked one a walk no longer
         // reaches it.
         GameObject& gone = w.At(d.object);
         for (GameObject*& o : w.objects)
           if (o && o->GetTransform().IsChildOf(gone.GetTransform()) && o != &gone) o = nullptr;
         w.objects[d.object] = nullptr;
         if (w.walked) {
           gone.GetTransform().SetParent(nullptr, false);
           gone.SetActive(false);
         } else {
           w.scene.Destroy(gone);
         }
       }},
  };
  int weights = 0;
  for (const Change& c : changes) weights += c.weight;

  std::mt19937 random(7);
  auto uniform = [&] { return static_cast<float>(random() % 9) / 8; };  // steps of 1/8 in [0, 1]
  for (int step = 0; step < 600; ++step) {
    const std::vector<size_t> live = Live(true), changeable = Live(false);
    const auto pick = [&](const std::vector<size_t>& from) { return from[random() % from.size()]; };
    auto it = changes.begin();
    for (int w = static_cast<int>(random() % static_cast<unsigned>(weights)); w >= it->weight; ++it) w -= it->weight;
    const Change& change = *it;
    Draw d{pick(live), pick(live), static_cast<int>(random() % 4), uniform(), uniform(), uniform()};
    if (!change.canvasesToo && changeable.empty()) continue;
    if (!change.canvasesToo) d.object = pick(changeable);
    const std::string what = change.what;
    for (World* w : {&cached, &walked}) change.apply(*w, d);
    scene->Step(Step);  // the cached copy's own frame lays it out too
    ExpectSame(what);
    if (HasFatalFailure()) return;
    // A new screen size moves whatever hangs from a canvas: a rectangle missing from the lists
    // stays behind.
    Screen::Set(static_cast<int>(400 + 400 * uniform()), static_cast<int>(400 + 800 * uniform()));
    ExpectSame(what + ", then a new screen size");
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(Live(false).size(), 30u);  // the changes built an interface of some size
}

}  // namespace
