/*
 * Flattens the widget trees under the root canvases into arrays, then lays out, draws and
 * hit-tests by walking those arrays. ListWidgets rebuilds them when the tree or the widgets'
 * version changed, and CollectCanvases picks and sorts the active canvases on each use. Layout
 * places rectangles from the array, while DrawList combines the groups and fills the items that
 * Pick searches from the top down. Pick reads the transforms as they stand, so its callers run
 * Layout first.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

UiSystem::UiSystem(Scene& scene)
    : scene_(scene), hook_(scene.AddPhaseHook(FramePhase::Input, [this] { HandlePointer(); })) {}

// The hook captures this object, so it must not outlive it.
UiSystem::~UiSystem() { scene_.RemovePhaseHook(hook_); }

void UiSystem::ListRects(const Transform& object, std::int32_t parent) {
  for (const Transform* child : object.Children()) {
    UiRect* rect = child->GetGameObject().GetComponent<UiRect>();
    if (!rect) continue;
    // Appended before its children, so a parent's index is always lower than theirs and one
    // forward pass meets parents first. Links are indices because the vector may move as it grows.
    rects_.push_back({rect, parent});
    ListRects(*child, static_cast<std::int32_t>(rects_.size() - 1));
  }
}

void UiSystem::ListWidgets() {
  // The version starts at 1 and the listed one at 0, so the first call always builds the lists.
  if (listedTree_ == scene_.TreeVersion() && listedWidgets_ == widgetsVersion_) return;
  listedTree_ = scene_.TreeVersion();
  listedWidgets_ = widgetsVersion_;
  rootCanvases_.clear();
  rects_.clear();
  drawn_.clear();
  groups_.clear();
  for (const Transform* root : scene_.Roots()) {
    Canvas* canvas = root->GetGameObject().GetComponent<Canvas>();
    if (!canvas) continue;
    ListedCanvas& listed = rootCanvases_.emplace_back();
    listed.canvas = canvas;
    listed.ownRect = root->GetGameObject().GetComponent<UiRect>();
    listed.firstRect = static_cast<std::uint32_t>(rects_.size());
    // The ranges are half open: a first canvas with three rectangles gets 0 to 3, and the next
    // starts at 3. Inactive objects are listed here too, unlike in ListDrawn.
    ListRects(*root, -1);
    listed.endRect = static_cast<std::uint32_t>(rects_.size());
    listed.firstDrawn = static_cast<std::uint32_t>(drawn_.size());
    ListDrawn(*root, -1);
    listed.endDrawn = static_cast<std::uint32_t>(drawn_.size());
  }
}

void UiSystem::CollectCanvases() {
  ListWidgets();
  // These pointers lead into rootCanvases_, which ListWidgets may just have rebuilt, so they are
  // collected afresh each time.
  canvases_.clear();
  for (const ListedCanvas& listed : rootCanvases_)
    if (listed.canvas->IsActiveAndEnabled()) canvases_.push_back(&listed);
  // A stable insertion sort: canvases are few, and std::stable_sort would allocate every frame.
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t j = i; j > 0 && canvases_[j - 1]->canvas->SortingOrder() > canvases_[j]->canvas->SortingOrder(); --j)
      std::swap(canvases_[j - 1], canvases_[j]);
}

void UiSystem::Layout() {
  CollectCanvases();
  for (const ListedCanvas* listed : canvases_) {
    // The canvas goes first, since its rectangle is the parent of the top rectangles.
    listed->canvas->Layout();
    // A rectangle on the canvas's own object, if any, is what its children are laid out in.
    const Rect canvasRect = listed->ownRect ? listed->ownRect->LocalRect() : listed->canvas->LocalRect();
    for (std::uint32_t i = listed->firstRect; i < listed->endRect; ++i) {
      ListedRect& r = rects_[i];
      // The parent's entry is current even if this pass skipped it, because a skip means its
      // stored rectangle still holds.
      const Rect& parent = r.parent < 0 ? canvasRect : rects_[static_cast<size_t>(r.parent)].local;
      // Placing again from the same parent rectangle and fields would change nothing.
      if (r.placed && r.parentRect == parent && r.edits == r.rect->Edits() && r.rect->StillPlaced()) continue;
      r.rect->PlaceIn(parent);
      r.local = r.rect->LocalRectIn(parent);
      r.parentRect = parent;
      r.edits = r.rect->Edits();
      r.placed = true;
    }
  }
}

// Lists the live widgets in drawing order. An inactive object ends the walk, as nothing below it
// can be active.
void UiSystem::ListDrawn(const Transform& object, std::int32_t group) {
  const GameObject& go = object.GetGameObject();
  if (!go.ActiveInHierarchy()) return;
  if (const UiGroup* own = UiGroup::On(go)) {
    // Switched before the components are read, so a group also covers widgets on its own object.
    // The opacity and flag are placeholders until DrawList fills them in.
    groups_.push_back({own, group, 1, true});
    group = static_cast<std::int32_t>(groups_.size() - 1);
  }
  for (const auto& component : go.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()))
      drawn_.push_back({image, nullptr, go.GetComponent<UiRect>(), group});
    else if (auto* label = dynamic_cast<TextLabel*>(component.get()))
      drawn_.push_back({nullptr, label, nullptr, group});
  }
  for (const Transform* child : object.Children()) ListDrawn(*child, group);
}

const std::vector<UiDrawItem>& UiSystem::DrawList() {
  CollectCanvases();
  // Parents come before their children, so each group finds the one above it worked out.
  for (ListedGroup& g : groups_) {
    const ListedGroup* above = g.parent < 0 ? nullptr : &groups_[static_cast<size_t>(g.parent)];
    // Worked out on each call because SetAlpha and SetInteractable do not change the widgets'
    // version. A group at 0.5 inside one at 0.5 gives 0.25.
    g.alpha = (above ? above->alpha : 1) * g.group->Alpha();
    g.receivesPointer = (!above || above->receivesPointer) && g.group->Interactable();
  }
  items_.clear();
  for (const ListedCanvas* listed : canvases_)
    for (std::uint32_t i = listed->firstDrawn; i < listed->endDrawn; ++i) {
      const ListedDrawn& d = drawn_[i];
      const ListedGroup* g = d.group < 0 ? nullptr : &groups_[static_cast<size_t>(d.group)];
      items_.push_back({listed->canvas, d.image, d.label, d.rect, g ? g->alpha : 1, !g || g->receivesPointer});
    }
  return items_;
}

// Searches from the last drawn item back, so the first match is the top-most. Opacity is not
// tested: an image faded to 0 still takes the pointer.
const Image* UiSystem::Pick(vec2 pixel) {
  const auto& items = DrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->image || !it->image->RaycastTarget() || !it->receivesPointer) continue;
    if (it->rect && QuadContains(it->rect->ScreenCorners(), pixel)) return it->image;
  }
  return nullptr;
}

Button* UiSystem::ButtonOf(const Image* hit) {
  if (!hit) return nullptr;
  for (const Transform* t = &hit->GetTransform(); t; t = t->Parent()) {
    Button* button = t->GetGameObject().GetComponent<Button>();
    // The first enabled button settles the search: if it is not interactable the result is null,
    // not a button further up. Disabled buttons are passed over.
    if (button && button->IsActiveAndEnabled()) return button->Interactable() ? button : nullptr;
  }
  return nullptr;
}

const Image* UiSystem::HitTest(vec2 pixel) {
  Layout();
  return Pick(pixel);
}

Button* UiSystem::ButtonAt(vec2 pixel) {
  Layout();
  return ButtonOf(Pick(pixel));
}

void UiSystem::HandlePointer() {
  Layout();
  // A press that hits no button stores null, which drops any earlier press. The press is handled
  // before the release, so both can fall in one frame and still click.
  if (Input::PointerDown()) pressed_ = ButtonOf(Pick(Input::PointerPosition()));
  if (!Input::PointerUp()) return;
  Button* pressed = pressed_.Get();
  // Reset before OnClick is raised, so the handlers run with no press remembered.
  pressed_.Reset();
  // Only a release over the button that took the press clicks: with none, nothing to look for.
  if (pressed && ButtonOf(Pick(Input::PointerPosition())) == pressed) pressed->OnClick.Raise();
}

}  // namespace engine::ui
