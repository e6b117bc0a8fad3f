/*
 * Describes the engine's visual types to the data registry, so that data can name their fields as
 * strings. RegisterTypes is the entry point: it describes the plain structs and the pattern enum
 * in place, and for the materials and the renderer it passes their static Reflect functions, which
 * as members can bind private fields. A Field ties a name straight to a member, while a Property
 * goes through a getter and a setter where a write has to do more than store one value.
 */
#include "engine/visual/RegisterTypes.h"

#include "engine/data/Registry.h"
#include "engine/visual/Environment.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SkyMaterial.h"

namespace engine::visual {

// `vertexShader` holds a name that has to be added through VertexShaders::Add, not shader text. A
// `patternScale` of 4 gives a tube 4 cells across its arc whatever its width, but a box side 3
// units long gets 12, because u and v are in world units there.
void Material::Reflect(data::TypeBuilder<Material>& b) {
  b.Field("color", &Material::_color, {.help = "Main colour; an alpha below 1 makes the surface see-through."})
      .Field("lit", &Material::_lit, {.help = "Shaded by the scene's light; off: drawn in its colour as it is."})
      .Field("pattern", &Material::_pattern, {.help = "A second colour laid over the main one in stripes or checks."})
      .Field("patternColor", &Material::_patternColor)
      .Field("patternScale", &Material::_patternScale,
             {.help = "Cells per unit of u and v. A tube runs u from 0 to 1 across its arc and v in world units "
                      "along it; planes and boxes run both in world units."})
      .Field("vertexShader", &Material::_vertexShader,
             {.help = "A vertex shader the game adds, which moves the mesh's vertices (poses a figure); "
                      "empty: the plain one."});
}

// Both colours go through SetColors because it also copies the horizon into the base material's
// colour; plain fields would let the two drift apart. Each setter passes the other colour back
// unchanged, so they can be applied in either order.
void SkyMaterial::Reflect(data::TypeBuilder<SkyMaterial>& b) {
  b.Property<Color>(
       "topColor", [](const SkyMaterial& m) { return m.TopColor(); },
       [](SkyMaterial& m, Color c) { m.SetColors(c, m.HorizonColor()); }, {.help = "The sky straight above."})
      .Property<Color>(
          "horizonColor", [](const SkyMaterial& m) { return m.HorizonColor(); },
          [](SkyMaterial& m, Color c) { m.SetColors(m.TopColor(), c); },
          {.help = "The sky at the horizon and below it; distant surfaces fade into it."});
}

// `color` is written through SetColor but read straight from the member, so reading gives the
// stored colour even while `ownColor` is off. `ownColor` is a plain field and can be switched
// without losing that colour.
void MeshRenderer::Reflect(data::TypeBuilder<MeshRenderer>& b) {
  b.Field("mesh", &MeshRenderer::_mesh)
      .Field("material", &MeshRenderer::_material)
      .Property<Color>(
          "color", [](const MeshRenderer& r) { return r._color; }, [](MeshRenderer& r, Color c) { r.SetColor(c); },
          {.help = "This renderer's own colour, in place of the material's."})
      .Field("ownColor", &MeshRenderer::_ownColor,
             {.help = "Whether the own colour is used; set by giving a colour, cleared to use the material's."})
      .Field("castShadow", &MeshRenderer::_castShadow, {.help = "A soft round shadow under the object."})
      .Field("track", &MeshRenderer::_track,
             {.help = "The track a shape made along a track follows; none: the Track on this object."});
}

void RegisterTypes(data::Registry& registry) {
  // The numbers are written out here, so they have to be kept equal to the values of the
  // MaterialPattern enumerators.
  registry.Enum<MaterialPattern>("MaterialPattern", {{"None", 0}, {"Stripes", 1}, {"Checker", 2}});
  // One record serves every shape, and a shape uses just the fields its help texts name. A Ring
  // with radius 1, innerRadius 0.6 and size.z 0.2 is a hoop 0.4 wide and 0.2 deep.
  registry.Record<MeshDescription>("MeshDescription")
      .Field("shape", &MeshDescription::shape,
             {.help = "Box, Sphere, Capsule, Cylinder, Plane, Quad, Ring, or a shape the game adds."})
      .Field("size", &MeshDescription::size, {.help = "Box extents; Plane x and z; Quad x and y; Ring depth in z."})
      .Field("radius", &MeshDescription::radius, {.help = "Sphere, Capsule, Cylinder; the outside of a Ring."})
      .Field("height", &MeshDescription::height, {.help = "Capsule and Cylinder along y; the full height of a figure."})
      .Field("innerRadius", &MeshDescription::innerRadius, {.help = "The hole of a Ring."})
      .Field("segments", &MeshDescription::segments,
             {.help = "Flat steps around round shapes and across a tube's arc (3 to 64)."})
      .Field("thickness", &MeshDescription::thickness, {.help = "The wall of a shape made along a track."});
  registry.Record<LightSettings>("LightSettings")
      .Field("direction", &LightSettings::direction, {.help = "The way the sunlight travels, in world axes."})
      .Field("color", &LightSettings::color)
      .Field("intensity", &LightSettings::intensity)
      .Field("ambient", &LightSettings::ambient, {.help = "Share of the sky's colour that lights every surface."})
      .Field("shadowOpacity", &LightSettings::shadowOpacity, {.help = "Darkness of the round shadows at their centre."});
  // The colour the fog fades to is not a setting here; it is the horizon colour of the sky.
  registry.Record<FogSettings>("FogSettings")
      .Field("enabled", &FogSettings::enabled)
      .Field("start", &FogSettings::start, {.help = "Distance from the camera where the fog begins."})
      .Field("end", &FogSettings::end, {.help = "Distance where surfaces have melted into the horizon colour."});
  // SkyMaterial derives from Material but is registered under its own name with its own Reflect,
  // which adds just the two sky colours.
  registry.Asset<Material>("Material", &Material::Reflect);
  registry.Asset<SkyMaterial>("SkyMaterial", &SkyMaterial::Reflect);
  registry.Component<MeshRenderer>("MeshRenderer", &MeshRenderer::Reflect);
}

}  // namespace engine::visual
