#pragma once
// The rendering model: meshes with materials, the camera, the sun, ambient
// light and the post-processing switch. The window's renderer draws it.
#include <memory>
#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace eng {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane };

struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    Shape shape = Shape::Box;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    Vec3 size{1, 1, 1};      ///< mesh extent before the object's scale
    Vec3 offset{0, 0, 0};    ///< mesh centre in the object's local space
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

/// A post-processing volume: while one is shown, the renderer grades the image.
class PostProcessVolume : public ComponentOf<PostProcessVolume> {};

/// Scene-wide lighting: the three-colour ambient light and fog.
struct RenderSettings {
    Color ambientSky{0.55f, 0.65f, 0.8f, 1};
    Color ambientEquator{0.45f, 0.45f, 0.45f, 1};
    Color ambientGround{0.25f, 0.22f, 0.2f, 1};
    bool fog = true;
    Color fogColor{0.7f, 0.78f, 0.85f, 1};
    Color skyColor{0.45f, 0.65f, 0.9f, 1};
};

} // namespace eng
