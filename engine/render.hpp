#pragma once
// The rendering model: meshes with materials, the camera, the sun, ambient
// light, shadows and the post-processing switch. The window's renderer draws it.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace eng {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane };

/// A triangle mesh made in code (see engine/mesh_kit.hpp). Triangles wind so
/// that (b - a) x (c - a) points out of the surface; uvs are optional.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
};

/// Text the renderer writes onto a texture with the interface's font when it
/// first uploads it (labels, signs). Positions and sizes in texture pixels.
struct TextStamp {
    std::string text;
    Vec2 centre{0, 0};
    float height = 16;      ///< letter height in pixels
    Color color{0, 0, 0, 1};
    bool bold = true;
};

/// An RGBA picture made in code, mipmapped by the renderer. Row 0 is the top.
struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::vector<TextStamp> texts;
    bool repeat = true;   ///< false: the edges stretch beyond 0..1 (a fade, a decal)
};

struct Material {
    Material() = default;
    Material(std::string name_, Color color_) : name(std::move(name_)), color(color_) {}

    std::string name;
    Color color{1, 1, 1, 1};                  ///< the colour, or the tint over the texture
    std::shared_ptr<const Texture> texture;   ///< none: plain colour
    /// Repeats of the texture per world unit, laid along the surface's main
    /// axes (walls, floors); 0 reads the mesh's own uvs.
    float worldTiling = 0;
    float emission = 0;                       ///< 0 lit by the scene, 1 shines by itself
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    Shape shape = Shape::Box;
    std::shared_ptr<const Mesh> mesh;   ///< when set, drawn instead of the shape
    std::shared_ptr<Material> material = std::make_shared<Material>();
    Vec3 size{1, 1, 1};      ///< mesh extent before the object's scale
    Vec3 offset{0, 0, 0};    ///< mesh centre in the object's local space
    bool castShadows = true;
};

class Camera : public ComponentOf<Camera> {
public:
    float farClip = 1000.0f;
    float nearClip = 0.1f;
    float fieldOfView = 60.0f;
};

class DirectionalLight : public ComponentOf<DirectionalLight> {
public:
    float intensity = 1.0f;
    Color color{1, 0.96f, 0.9f, 1};
};

/// A box of light: surfaces inside it take its colour as extra light, fading
/// to none over `fade` beyond its sides. The box is centred on its object,
/// axis-aligned in the world (the object's turn is ignored), `size` before
/// the object's scale. Cheap stand-in for a room's lamps.
class LightVolume : public ComponentOf<LightVolume> {
public:
    Vec3 size{1, 1, 1};
    Color color{1, 0.95f, 0.85f, 1};
    float intensity = 0.5f;
    float fade = 0.25f;
};

/// A lamp's light: it lights what lies within `range` of its object, most
/// what faces it from near, fading to nothing at the range. The renderer
/// lights each picture with the few nearest the camera that its view reaches
/// (street lamps, the light out of the shop's door at night).
class PointLight : public ComponentOf<PointLight> {
public:
    Color color{1, 0.85f, 0.6f, 1};
    float intensity = 1.0f;
    float range = 8.0f;
};

/// A post-processing volume: while one is shown, the renderer grades the image.
class PostProcessVolume : public ComponentOf<PostProcessVolume> {};

enum class ShadowQuality { Off, Low, High };

/// Scene-wide lighting: the three-colour ambient light, fog and sun shadows.
struct RenderSettings {
    Color ambientSky{0.55f, 0.65f, 0.8f, 1};
    Color ambientEquator{0.45f, 0.45f, 0.45f, 1};
    Color ambientGround{0.25f, 0.22f, 0.2f, 1};
    bool fog = true;
    Color fogColor{0.7f, 0.78f, 0.85f, 1};
    Color skyColor{0.45f, 0.65f, 0.9f, 1};
    ShadowQuality shadows = ShadowQuality::Low;
};

} // namespace eng
