/*
 * Describes the interface components to the data registry, under the names that data uses for
 * them. RegisterTypes() is the entry point: it adds the enums with their value names, then each
 * component with the function that lists its fields. The Reflect functions are gathered here but
 * are members of their classes, which lets them take pointers to private fields. The field names
 * are strings independent of the members, so renaming a member leaves the data's name as it was.
 */
#include "engine/ui/RegisterTypes.h"

#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldTextLabel.h"

namespace engine::ui {

void Canvas::Reflect(data::TypeBuilder<Canvas>& b) {
  // The scale is not registered because it is not stored: ScaleFactor() works it out from the
  // resolution and the screen on each call.
  b.Field("referenceResolution", &Canvas::_referenceResolution,
          {.help = "The layout's size in reference pixels; it is scaled to fit the window whole."})
      .Field("sortingOrder", &Canvas::_sortingOrder, {.help = "Higher orders are drawn on top and hit first."});
}

void UiRect::Reflect(data::TypeBuilder<UiRect>& b) {
  // The data name "size" stands for _sizeDelta, which is relative to the anchors. With anchors 0
  // and 1 across a parent 1000 wide, a size of -40 gives a width of 960; with both anchors equal,
  // a size of 200 is simply 200 wide.
  b.Field("anchorMin", &UiRect::_anchorMin, {.help = "Lower-left anchor, as fractions of the parent's rectangle."})
      .Field("anchorMax", &UiRect::_anchorMax, {.help = "Upper-right anchor; apart from anchorMin it stretches."})
      .Field("pivot", &UiRect::_pivot, {.help = "The point of the rectangle placed at the anchors, as fractions."})
      .Field("anchoredPosition", &UiRect::_anchoredPosition,
             {.help = "Offset of the pivot from the anchors, in reference pixels."})
      .Field("size", &UiRect::_sizeDelta,
             {.help = "Size added to the anchors' span, in reference pixels; with equal anchors, the size."});
}

// Set through the setter, which keeps the opacity in [0, 1].
void UiGroup::Reflect(data::TypeBuilder<UiGroup>& b) {
  // Only alpha takes the getter and setter route; interactable is bound straight to its member.
  b.Property<float>("alpha", &UiGroup::Alpha, &UiGroup::SetAlpha,
                    {.help = "Opacity of the whole subtree, multiplied with the groups above."})
      .Field("interactable", &UiGroup::_interactable,
             {.help = "Whether the subtree receives the pointer; off, it neither receives nor blocks it."});
}

void Image::Reflect(data::TypeBuilder<Image>& b) {
  // The setters of Image are plain assignments, so binding the members directly skips no work.
  // cornerRadius matters only while shape is RoundedRectangle.
  b.Field("color", &Image::_color, {.help = "Tint of the texture, or the colour drawn without one."})
      .Field("texture", &Image::_texture, {.help = "Picture file under assets/; empty for a plain colour."})
      .Field("shape", &Image::_shape)
      .Field("cornerRadius", &Image::_cornerRadius, {.help = "Rounding of a RoundedRectangle, in reference pixels."})
      .Field("raycastTarget", &Image::_raycastTarget,
             {.help = "Takes the pointer for the buttons on it or above it, hiding what lies below."});
}

void Button::Reflect(data::TypeBuilder<Button>& b) {
  // OnClick is not registered here, so listeners have to be attached from code.
  b.Field("interactable", &Button::_interactable, {.help = "Off, it swallows presses without a click."});
}

void Slider::Reflect(data::TypeBuilder<Slider>& b) {
  // "fill" is the data name of _fillRect. The member pointers reach these fields without passing
  // through a setter.
  b.Field("value", &Slider::_value)
      .Field("minValue", &Slider::_minValue)
      .Field("maxValue", &Slider::_maxValue)
      .Field("fill", &Slider::_fillRect, {.help = "The rectangle stretched from the left over the filled share."});
}

// Shared by the kinds of label, with L the concrete one being registered. The body lives in this
// source file, so a new kind has to be registered from here too; instantiating the template from
// another source file would not find its definition.
template <class L>
void Label::ReflectLabel(data::TypeBuilder<L>& b) {
  // The pointers are to members of Label while the builder is for L, so this relies on L deriving
  // from Label. No setter raises dirty_ for these fields, but it starts out true, so values filled
  // in before the first read are picked up by the first Rebuild().
  b.Field("text", &Label::_text)
      .Field("fontSize", &Label::_fontSize, {.help = "Em size: reference pixels on a canvas, world units in the world."})
      .Field("color", &Label::_color)
      .Field("horizontalAlignment", &Label::_horizontal)
      .Field("verticalAlignment", &Label::_vertical)
      .Field("font", &Label::_fontPath, {.help = "Font file under assets/; empty for the default font."})
      .Field("shrinkToFit", &Label::_shrinkToFit, {.help = "Makes a line wider than the box smaller until it fits."});
}

void WorldTextLabel::Reflect(data::TypeBuilder<WorldTextLabel>& b) {
  // The shared label fields come first, followed by the two that only a label in the world has.
  ReflectLabel(b);
  b.Field("overlay", &WorldTextLabel::_overlay, {.help = "Drawn after the world, so no geometry covers it."})
      .Field("backing", &WorldTextLabel::_backing, {.help = "A rounded plate behind the text; transparent for none."});
}

void SafeArea::Reflect(data::TypeBuilder<SafeArea>& b) {
  // The share is of the width on all four sides: 0.05 on a screen 1000 wide keeps 50 free at the
  // top and bottom as well.
  b.Field("margin", &SafeArea::_margin, {.help = "Room kept on every side, as a share of the screen's width."});
}

void Sprite::Reflect(data::TypeBuilder<Sprite>& b) {
  // The size is in world units, unlike the "size" of a UiRect, which is in reference pixels.
  b.Field("color", &Sprite::_color, {.help = "Tint of the texture, or the colour drawn without one."})
      .Field("texture", &Sprite::_texture, {.help = "Picture file under assets/; empty for a plain colour."})
      .Field("size", &Sprite::_size, {.help = "World units in the object's x-y plane, before its scale."});
}

void SpriteMask::Reflect(data::TypeBuilder<SpriteMask>& b) {
  // The mask cuts sprites away rather than revealing them: a listed sprite disappears inside the
  // shape and still shows outside it.
  b.Field("shape", &SpriteMask::_shape)
      .Field("size", &SpriteMask::_size, {.help = "World units in the object's x-y plane, before its scale."})
      .Field("maskedSprites", &SpriteMask::_maskedSprites, {.help = "The sprites not drawn inside the mask."});
}

void RegisterTypes(data::Registry& registry) {
  // A scoped enum does not convert to int by itself, hence the casts. The lists are written by
  // hand, so a new enumerator needs its own entry here to have a name in the data.
  registry.Enum<HorizontalAlignment>("HorizontalAlignment", {{"Left", static_cast<int>(HorizontalAlignment::Left)},
                                                             {"Center", static_cast<int>(HorizontalAlignment::Center)},
                                                             {"Right", static_cast<int>(HorizontalAlignment::Right)}});
  registry.Enum<VerticalAlignment>("VerticalAlignment", {{"Top", static_cast<int>(VerticalAlignment::Top)},
                                                         {"Middle", static_cast<int>(VerticalAlignment::Middle)},
                                                         {"Bottom", static_cast<int>(VerticalAlignment::Bottom)}});
  registry.Enum<ImageShape>("ImageShape", {{"Rectangle", static_cast<int>(ImageShape::Rectangle)},
                                           {"RoundedRectangle", static_cast<int>(ImageShape::RoundedRectangle)},
                                           {"Circle", static_cast<int>(ImageShape::Circle)}});
  registry.Enum<MaskShape>("MaskShape", {{"Circle", static_cast<int>(MaskShape::Circle)},
                                         {"Rectangle", static_cast<int>(MaskShape::Rectangle)}});

  // The components follow the enums that their fields use, such as ImageShape for Image and the
  // two alignments for the labels.
  registry.Component<Canvas>("Canvas", &Canvas::Reflect);
  registry.Component<UiRect>("UiRect", &UiRect::Reflect);
  registry.Component<UiGroup>("UiGroup", &UiGroup::Reflect);
  registry.Component<Image>("Image", &Image::Reflect);
  registry.Component<Button>("Button", &Button::Reflect);
  registry.Component<Slider>("Slider", &Slider::Reflect);
  // TextLabel adds no fields of its own here, so the shared label function is registered for it
  // directly.
  registry.Component<TextLabel>("TextLabel", &Label::ReflectLabel<TextLabel>);
  registry.Component<WorldTextLabel>("WorldTextLabel", &WorldTextLabel::Reflect);
  registry.Component<SafeArea>("SafeArea", &SafeArea::Reflect);
  registry.Component<Sprite>("Sprite", &Sprite::Reflect);
  registry.Component<SpriteMask>("SpriteMask", &SpriteMask::Reflect);
}

}  // namespace engine::ui
