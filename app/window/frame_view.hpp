#pragma once
// What one picture needs from the scene, gathered in one walk over the shown
// objects after the frame: mesh instances batched by shape, the camera, the
// sun, the post-processing switch, particle emitters, speech labels and the
// interface canvases. Pointers in it are valid until the next scene frame.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/window/mesh_shapes.hpp"
#include "engine/scene.hpp"

namespace frontend {

/// One drawn mesh: its model matrix (world pose, offset and size), colour
/// and material settings (x: emission, y: world tiling of the texture).
struct Instance {
    glm::mat4 model{1};
    glm::vec4 color{1};
    glm::vec4 params{0};
};

/// Every instance of one mesh with one texture: one instanced draw call.
struct Batch {
    std::shared_ptr<const eng::Mesh> mesh;
    std::shared_ptr<const eng::Texture> texture;   ///< none: plain colour
    bool castShadows = true;
    /// Those that may show come first: [0, shown). The rest lie just beside
    /// the view and only cast shadows into it.
    std::vector<Instance> instances;
    size_t shown = 0;

    std::span<const Instance> inView() const { return {instances.data(), shown}; }
};

/// The batches of a picture, found by mesh, texture and shadow casting. The
/// colour travels with each instance, so a thousand products of any
/// materials cost one draw call per mesh and texture. Batches keep their
/// storage from frame to frame.
class Batches {
public:
    std::vector<Instance>& of(const std::shared_ptr<const eng::Mesh>& mesh,
                              const std::shared_ptr<const eng::Texture>& texture, bool castShadows);
    /// The untextured instances of a primitive shape that cast shadows.
    const std::vector<Instance>& shape(eng::Shape s) const;
    std::vector<Batch>& list() { return list_; }
    const std::vector<Batch>& list() const { return list_; }
    /// The batches that have instances, in the order they are drawn (set by
    /// collectFrame; valid until the batches change).
    const std::vector<const Batch*>& drawOrder() const { return order_; }
    void setDrawOrder(std::vector<const Batch*> order) { order_ = std::move(order); }
    size_t instanceCount() const;
    void clear();

private:
    struct Key {
        const void* mesh;
        const void* texture;
        bool shadows;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.mesh) * 31 + std::hash<const void*>()(k.texture) * 7 + k.shadows;
        }
    };
    std::vector<Batch> list_;
    std::vector<const Batch*> order_;
    std::unordered_map<Key, size_t, KeyHash> index_;
};

/// The six planes of a view (any view-projection), for keeping only what may show.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);
    /// Whether a mesh lying within [-1, 1] of its origin under `model` may
    /// show, reaching `margin` world units beyond the sides.
    bool touches(const glm::mat4& model, float margin = 0) const;
    /// Whether a ball may reach into the view.
    bool touchesBall(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;
};

struct CameraView {
    glm::mat4 view{1}, projection{1};
    glm::vec3 position{0};
    float nearClip = 0.1f, farClip = 1000.0f;
    bool fallback = true;   ///< no camera is shown: an overview of the scene

    glm::mat4 viewProjection() const { return projection * view; }
    /// Where a world point lands on a screen of `size` pixels (top-left
    /// origin), or nothing when it is behind the camera.
    std::optional<glm::vec2> toScreen(const glm::vec3& world, glm::vec2 size) const;
};

/// Builds the view of a camera at a world pose (left-handed, +z forward).
CameraView cameraAt(const glm::vec3& position, const glm::quat& rotation, const eng::Camera& camera, float aspect);

struct SunLight {
    glm::vec3 direction{0, -1, 0};   ///< the way the light travels
    glm::vec3 color{0};
    float intensity = 0;             ///< 0 without a light
};

/// A box of light in the world (see eng::LightVolume), in linear light.
struct LightBox {
    glm::vec3 min{0}, max{0};
    glm::vec3 color{0};   ///< colour times intensity, as seen on screen
    float fade = 0.25f;
};

/// A point light as the shaders take it, in linear light.
struct LampLight {
    glm::vec3 position{0};
    glm::vec3 color{0};   ///< colour times intensity (times its fade, once chosen)
    float range = 1;
};

struct Emitter {
    const eng::ParticleSystem* system;
    glm::vec3 position;
};

struct SpeechLabel {
    const eng::TextLabel* label;
    glm::vec3 position;
};

struct FrameView {
    Batches opaque, transparent;
    CameraView camera;
    SunLight sun;
    std::vector<LightBox> lightBoxes;   ///< at most kMaxLightBoxes, in walk order
    /// The point lights that reach into the view, nearest the camera first, at
    /// most kMaxLamps; those near the cut fade out, so none pops in or out.
    std::vector<LampLight> lamps;
    bool postProcess = false;
    std::vector<Emitter> emitters;
    std::vector<SpeechLabel> speech;   ///< those a solid hides from the camera left out
    std::vector<const eng::SceneObject*> canvases;   ///< sorted by Canvas::order
};

inline constexpr size_t kMaxLightBoxes = 4;
inline constexpr size_t kMaxLamps = 6;
/// Over this many metres before the first light left out, a chosen light fades out.
inline constexpr float kLampFadeBand = 6;

/// Whether what lies wholly behind a wall in view is left out (see
/// WallOcclusion); Off only to check that doing so changes no pixel.
enum class WallCulling { On, Off };

/// Gathers the view of the scene for a picture of the given aspect ratio.
/// `out` is reused from frame to frame to keep its storage.
void collectFrame(eng::Scene& scene, float aspect, FrameView& out, WallCulling walls = WallCulling::On);

} // namespace frontend
