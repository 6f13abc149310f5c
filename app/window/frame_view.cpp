#include "app/window/frame_view.hpp"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "app/window/speech_occlusion.hpp"
#include "app/window/wall_occlusion.hpp"
#include "engine/mesh_kit.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/quaternion.hpp>

namespace frontend {

namespace {

/// A world pose the way the engine composes it: scale without shear.
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    Pose child(const eng::SceneObject& o) const {
        return {position + rotation * (scale * o.localPosition()), rotation * o.localRotation(), scale * o.localScale()};
    }
    glm::mat4 matrix() const {
        return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
    }
};

/// How far a mesh within [-1, 1] of its origin reaches from its centre at most.
float reach(const glm::mat4& m) {
    return glm::length(glm::vec3(m[0])) + glm::length(glm::vec3(m[1])) + glm::length(glm::vec3(m[2]));
}

/// World units beyond the view's sides within which shadow casters are kept.
constexpr float kShadowReach = 8;

class Collector {
public:
    Collector(FrameView& out, float aspect) : out_(out), aspect_(aspect) {}

    void walk(const eng::SceneObject& o, const Pose& parent) {
        if (!o.activeSelf()) return;
        const Pose pose = parent.child(o);
        for (const auto& c : o.components()) {
            if (!c->enabled) continue;
            visit(*c, o, pose);
        }
        for (const auto& ch : o.children()) walk(*ch, pose);
    }

    void finish(bool wallsHide) {
        if (!cameraFound_) out_.camera = overview();
        cullOutsideView();
        if (wallsHide) hideBehindWalls();
        sortByDepth();
        chooseLamps();
        std::stable_sort(out_.canvases.begin(), out_.canvases.end(), [](auto* a, auto* b) {
            return a->template get<eng::Canvas>()->order < b->template get<eng::Canvas>()->order;
        });
    }

private:
    void visit(const eng::Component& c, const eng::SceneObject& o, const Pose& pose) {
        // Exact types: this walk runs every frame over every shown component.
        const std::type_info& t = typeid(c);
        if (t == typeid(eng::MeshRenderer)) {
            mesh(static_cast<const eng::MeshRenderer&>(c), pose);
        } else if (t == typeid(eng::Camera)) {
            if (!cameraFound_) {
                out_.camera = cameraAt(pose.position, pose.rotation, static_cast<const eng::Camera&>(c), aspect_);
                cameraFound_ = true;
            }
        } else if (t == typeid(eng::DirectionalLight)) {
            if (!sunFound_) {
                const auto& l = static_cast<const eng::DirectionalLight&>(c);
                out_.sun.direction = eng::forwardOf(pose.rotation);
                out_.sun.color = glm::vec3(l.color.r, l.color.g, l.color.b);
                out_.sun.intensity = l.intensity;
                sunFound_ = true;
            }
        } else if (t == typeid(eng::LightVolume)) {
            const auto& l = static_cast<const eng::LightVolume&>(c);
            if (out_.lightBoxes.size() < kMaxLightBoxes) {
                const glm::vec3 half = glm::abs(l.size * pose.scale) * 0.5f;
                out_.lightBoxes.push_back({pose.position - half, pose.position + half,
                                           glm::vec3(l.color.r, l.color.g, l.color.b) * l.intensity, std::max(l.fade, 1e-3f)});
            }
        } else if (t == typeid(eng::PointLight)) {
            const auto& l = static_cast<const eng::PointLight&>(c);
            if (l.intensity > 0 && l.range > 0)
                out_.lamps.push_back({pose.position, glm::vec3(l.color.r, l.color.g, l.color.b) * l.intensity, l.range});
        } else if (t == typeid(eng::PostProcessVolume)) {
            out_.postProcess = true;
        } else if (t == typeid(eng::ParticleSystem)) {
            out_.emitters.push_back({static_cast<const eng::ParticleSystem*>(&c), pose.position});
        } else if (t == typeid(eng::TextLabel)) {
            const auto& l = static_cast<const eng::TextLabel&>(c);
            if (l.worldSpace) out_.speech.push_back({&l, pose.position});
        } else if (t == typeid(eng::Canvas)) {
            out_.canvases.push_back(&o);
        }
    }

    void mesh(const eng::MeshRenderer& m, const Pose& pose) {
        static const eng::Material plain;
        const eng::Material& mat = m.material ? *m.material : plain;
        const eng::Color col = mat.color;
        const glm::mat4 model = glm::scale(glm::translate(pose.matrix(), m.offset), m.size);
        const glm::vec3 centre(model[3]);
        const glm::vec3 half =
            (glm::abs(glm::vec3(model[0])) + glm::abs(glm::vec3(model[1])) + glm::abs(glm::vec3(model[2]))) * 0.5f;
        boundsMin_ = glm::min(boundsMin_, centre - half);
        boundsMax_ = glm::max(boundsMax_, centre + half);
        // Wholly clear (the stars by day): blending it in would change no pixel.
        if (col.a <= 0) return;
        auto& batches = col.a < 0.999f ? out_.transparent : out_.opaque;
        const auto& shape = m.mesh ? m.mesh : eng::sharedPrimitive(m.shape);
        batches.of(shape, mat.texture, m.castShadows)
            .push_back({model, {col.r, col.g, col.b, col.a}, {mat.emission, mat.worldTiling, 0, 0}});
    }

    /// Drops the instances that lie wholly outside the camera's view: the town
    /// behind the camera costs the software rasteriser nothing then. The sun's
    /// shadow map is drawn from what is left, which is why the cull keeps the
    /// casters a little beyond the sides (shadows fall in from just outside the
    /// view); those go after the ones in view, which alone the picture draws.
    /// (See-through meshes are not drawn into the shadow map.)
    void cullOutsideView() {
        const ViewFrustum f(out_.camera.viewProjection());
        for (Batches* batches : {&out_.opaque, &out_.transparent})
            for (Batch& b : batches->list()) {
                auto& list = b.instances;
                const float reach = b.castShadows && batches == &out_.opaque ? kShadowReach : 0;
                auto kept = std::remove_if(list.begin(), list.end(), [&](const Instance& i) { return !f.touches(i.model, reach); });
                list.erase(kept, list.end());
                auto beside = reach > 0 ? std::partition(list.begin(), list.end(), [&](const Instance& i) { return f.touches(i.model); })
                                        : list.end();
                b.shown = static_cast<size_t>(beside - list.begin());
            }
    }

    /// Leaves out what lies wholly behind a wall in view (see WallOcclusion):
    /// a shadow caster stays, after the shown ones, for its shadow alone.
    void hideBehindWalls() {
        const glm::vec3 ahead = glm::transpose(glm::mat3(out_.camera.view))[2];
        WallOcclusion walls(out_.camera.position, ahead, out_.camera.nearClip, out_.camera.farClip);
        const auto& box = eng::sharedPrimitive(eng::Shape::Box);
        for (const Batch& b : out_.opaque.list())
            if (b.mesh == box)
                for (const Instance& i : b.inView()) walls.offer(i.model);
        walls.choose();
        if (walls.faceCount() == 0) return;
        for (Batches* batches : {&out_.opaque, &out_.transparent})
            for (Batch& b : batches->list()) {
                auto& list = b.instances;
                const auto shownEnd = list.begin() + static_cast<std::ptrdiff_t>(b.shown);
                const auto hidden = std::partition(list.begin(), shownEnd, [&](const Instance& i) { return !walls.hides(i.model); });
                b.shown = static_cast<size_t>(hidden - list.begin());
                if (!b.castShadows || batches != &out_.opaque) list.erase(hidden, shownEnd);
            }
    }

    /// Opaque meshes near to far, so that the depth test spares the shading of
    /// what lies behind; see-through ones far to near, so that they blend over
    /// each other correctly. The opaque batches go by their nearest instance,
    /// things before the surfaces they stand on (floors, walls, the ground: the
    /// world-tiled ones), and those smallest first: the shop's floor hides the
    /// ground under it instead of being drawn over it.
    void sortByDepth() {
        const glm::vec3 eye = out_.camera.position;
        const glm::vec3 ahead = glm::transpose(glm::mat3(out_.camera.view))[2];
        auto depth = [&](const Instance& i) { return glm::dot(glm::vec3(i.model[3]) - eye, ahead); };
        auto shown = [](Batch& b) { return std::pair(b.instances.begin(), b.instances.begin() + static_cast<std::ptrdiff_t>(b.shown)); };
        for (auto& batch : out_.opaque.list()) {
            auto [first, last] = shown(batch);
            std::sort(first, last, [&](const Instance& a, const Instance& b) { return depth(a) < depth(b); });
        }
        for (auto& batch : out_.transparent.list()) {
            auto [first, last] = shown(batch);
            std::sort(first, last, [&](const Instance& a, const Instance& b) { return depth(a) > depth(b); });
        }
        struct Keyed {
            bool surface;
            float key;
            const Batch* batch;
        };
        std::vector<Keyed> keyed;
        for (const Batch& b : out_.opaque.list()) {
            if (b.shown == 0) continue;
            if (b.instances.front().params.y > 0) {
                float size = 0;
                for (const Instance& i : b.inView()) size = std::max(size, reach(i.model));
                keyed.push_back({true, size, &b});
            } else {
                const Instance& nearest = b.instances.front();
                keyed.push_back({false, depth(nearest) - reach(nearest.model), &b});
            }
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const Keyed& a, const Keyed& b) { return a.surface != b.surface ? b.surface : a.key < b.key; });
        std::vector<const Batch*> order;
        order.reserve(keyed.size());
        for (const Keyed& k : keyed) order.push_back(k.batch);
        out_.opaque.setDrawOrder(std::move(order));
        std::vector<const Batch*> blended;
        for (const Batch& b : out_.transparent.list())
            if (b.shown > 0) blended.push_back(&b);
        out_.transparent.setDrawOrder(std::move(blended));
    }

    /// The few lights a picture is lit by: those whose reach touches the view,
    /// nearest first. Each fades as it nears the first one left out, so a lamp
    /// that drops out as the camera moves has faded to nothing by then.
    void chooseLamps() {
        const ViewFrustum f(out_.camera.viewProjection());
        auto& lamps = out_.lamps;
        lamps.erase(std::remove_if(lamps.begin(), lamps.end(), [&](const LampLight& l) { return !f.touchesBall(l.position, l.range); }),
                    lamps.end());
        const glm::vec3 eye = out_.camera.position;
        auto distance = [&](const LampLight& l) { return glm::length(l.position - eye); };
        std::stable_sort(lamps.begin(), lamps.end(), [&](const LampLight& a, const LampLight& b) { return distance(a) < distance(b); });
        if (lamps.size() <= kMaxLamps) return;
        const float cut = distance(lamps[kMaxLamps]);
        lamps.resize(kMaxLamps);
        for (LampLight& l : lamps) l.color *= std::clamp((cut - distance(l)) / kLampFadeBand, 0.0f, 1.0f);
    }

    /// Without a camera: the whole scene from above and behind its middle.
    CameraView overview() const {
        eng::Camera cam;
        glm::vec3 centre{0}, extent{10};
        if (boundsMin_.x <= boundsMax_.x) {
            centre = (boundsMin_ + boundsMax_) * 0.5f;
            extent = glm::max(boundsMax_ - boundsMin_, glm::vec3(10));
        }
        const float reach = std::max(extent.x, extent.z);
        const glm::vec3 eye = centre + glm::vec3(0, 0.45f * reach, -0.95f * reach);
        cam.farClip = 4 * reach;
        cam.nearClip = 0.01f * reach;
        CameraView v = cameraAt(eye, eng::lookRotation(centre - eye), cam, aspect_);
        v.fallback = true;
        return v;
    }

    FrameView& out_;
    float aspect_;
    bool cameraFound_ = false, sunFound_ = false;
    glm::vec3 boundsMin_{std::numeric_limits<float>::max()}, boundsMax_{std::numeric_limits<float>::lowest()};
};

} // namespace

ViewFrustum::ViewFrustum(const glm::mat4& m) {
    const glm::vec4 row[4] = {glm::row(m, 0), glm::row(m, 1), glm::row(m, 2), glm::row(m, 3)};
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool ViewFrustum::touches(const glm::mat4& model, float margin) const {
    const glm::vec3 centre(model[3]);
    const float radius = reach(model);
    for (size_t k = 0; k < planes_.size(); ++k) {
        // The sides take the margin; the near and far planes do not.
        const float reach = radius + (k < 4 ? margin : 0);
        if (glm::dot(glm::vec3(planes_[k]), centre) + planes_[k].w < -reach) return false;
    }
    return true;
}

bool ViewFrustum::touchesBall(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

std::vector<Instance>& Batches::of(const std::shared_ptr<const eng::Mesh>& mesh,
                                   const std::shared_ptr<const eng::Texture>& texture, bool castShadows) {
    const Key key{mesh.get(), texture.get(), castShadows};
    auto [it, added] = index_.try_emplace(key, list_.size());
    if (added) list_.push_back({mesh, texture, castShadows, {}});
    return list_[it->second].instances;
}

const std::vector<Instance>& Batches::shape(eng::Shape s) const {
    static const std::vector<Instance> none;
    auto it = index_.find({eng::sharedPrimitive(s).get(), nullptr, true});
    return it == index_.end() ? none : list_[it->second].instances;
}

size_t Batches::instanceCount() const {
    size_t n = 0;
    for (const Batch& b : list_) n += b.instances.size();
    return n;
}

void Batches::clear() {
    for (Batch& b : list_) {
        b.instances.clear();
        b.shown = 0;
    }
    order_.clear();
}

CameraView cameraAt(const glm::vec3& position, const glm::quat& rotation, const eng::Camera& camera, float aspect) {
    CameraView v;
    v.position = position;
    v.nearClip = std::max(camera.nearClip, 0.001f);
    v.farClip = std::max(camera.farClip, v.nearClip * 2);
    v.view = glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1), -position);
    // The world is left-handed with +z ahead of the camera: a left-handed
    // projection keeps +z forward instead of OpenGL's -z.
    v.projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, v.nearClip, v.farClip);
    v.fallback = false;
    return v;
}

std::optional<glm::vec2> CameraView::toScreen(const glm::vec3& world, glm::vec2 size) const {
    const glm::vec4 clip = viewProjection() * glm::vec4(world, 1);
    if (clip.w < nearClip) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec2((ndc.x + 1) * 0.5f * size.x, (1 - ndc.y) * 0.5f * size.y);
}

void collectFrame(eng::Scene& scene, float aspect, FrameView& out, WallCulling walls) {
    out.opaque.clear();
    out.transparent.clear();
    out.sun = {};
    out.lightBoxes.clear();
    out.lamps.clear();
    out.postProcess = false;
    out.emitters.clear();
    out.speech.clear();
    out.canvases.clear();
    Collector c(out, aspect);
    for (const auto& root : scene.roots()) c.walk(*root, Pose{});
    c.finish(walls == WallCulling::On);
    dropHiddenSpeech(scene, out);
}

} // namespace frontend
