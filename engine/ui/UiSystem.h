#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Image;
class TextLabel;
class UiGroup;
class UiRect;

// One widget to draw, in drawing order; exactly one of image and label is set.
struct UiDrawItem {
  const Canvas* canvas = nullptr;
  const Image* image = nullptr;
  TextLabel* label = nullptr;  // not const: its layout is built when first read
  const UiRect* rect = nullptr;  // where an image is drawn; null when its object has none
  float alpha = 1;             // the groups' opacity, to multiply with the widget's colour
  bool receivesPointer = true;
};

// The screen-space interface of a scene (scene.Service<UiSystem>(), made by the first canvas or
// button). Drawing order: canvases that are root objects of the scene, by sorting order (ties
// in scene order), each one depth first, an object before its children, siblings in order; the
// widget drawn last at a point is the top-most there.
//
// In the Input phase of every frame, after the platform has fed the pointer and before Start
// and Update, it lays out every canvas and handles the pointer: a press remembers the button
// under it; a release raises that button's OnClick when the same button is still under the
// pointer and interactable. The click handlers therefore run before this frame's Update.
//
// The layout places the rectangles below each canvas that are reached through objects that all
// have one, parents first, each from its parent's rectangle of the same pass; one whose parent's
// rectangle, fields and transform are as the last pass left them is passed over. What is laid out
// and what is drawn are looked up again only after the tree changed, a canvas or rectangle came
// or went, or an image, label or group started or stopped being live; a frame walks those lists
// instead of the objects.
class UiSystem {
 public:
  explicit UiSystem(Scene& scene);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Places every canvas and rectangle for the current screen.
  void Layout();
  // The top-most raycast image under a point in screen pixels that receives the pointer, after
  // a layout; null when none.
  const Image* HitTest(vec2 pixel);
  // The button the pointer at `pixel` would press: the first enabled button on the hit image's
  // object or above it, when it is interactable.
  Button* ButtonAt(vec2 pixel);
  // Every widget to draw this frame, in order; rebuilt by each call.
  const std::vector<UiDrawItem>& DrawList();

  // Called as a canvas or a rectangle is made or destroyed and as an image, a label or a group
  // goes live or stops, in any scene: the lists of what to lay out and draw are then looked up
  // again.
  static void WidgetsChanged() { ++widgetsVersion_; }
  static std::uint64_t WidgetsVersion() { return widgetsVersion_; }

 private:
  void HandlePointer();
  const Image* Pick(vec2 pixel);
  static Button* ButtonOf(const Image* hit);
  // A canvas on a root object, and the ranges of rects_ and drawn_ below it.
  struct ListedCanvas {
    Canvas* canvas;
    const UiRect* ownRect;  // a rectangle on the canvas's own object, if any
    std::uint32_t firstRect, endRect, firstDrawn, endDrawn;
  };
  struct ListedRect {
    UiRect* rect;
    std::int32_t parent;  // its index in rects_, or -1 below the canvas
    // As the pass last placed it: its rectangle, for its children, and what it came from.
    Rect local{};
    Rect parentRect{};
    std::uint32_t edits = 0;
    bool placed = false;
  };
  // A widget that is drawn, and the nearest enabled group at or above its object.
  struct ListedDrawn {
    const Image* image;
    TextLabel* label;
    const UiRect* rect;
    std::int32_t group;  // its index in groups_, or -1 for none
  };
  struct ListedGroup {
    const UiGroup* group;
    std::int32_t parent;  // the nearest enabled group above it, or -1
    float alpha;          // with the groups above, worked out by each DrawList
    bool receivesPointer;
  };

  void ListWidgets();
  void ListRects(const Transform& object, std::int32_t parent);
  void ListDrawn(const Transform& object, std::int32_t group);
  void CollectCanvases();

  static inline std::uint64_t widgetsVersion_ = 1;

  Scene& scene_;
  int hook_;
  Ref<Button> pressed_;
  std::vector<ListedCanvas> rootCanvases_;  // in root order, active or not
  std::vector<ListedRect> rects_;
  std::vector<ListedDrawn> drawn_;
  std::vector<ListedGroup> groups_;
  std::uint64_t listedTree_ = 0, listedWidgets_ = 0;
  std::vector<const ListedCanvas*> canvases_;  // the active ones in drawing order
  std::vector<UiDrawItem> items_;
};

}  // namespace engine::ui
