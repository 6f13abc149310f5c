#include "game/decor/WalkCycle.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<WalkCycle>("WalkCycle");

namespace {
constexpr float kPi = 3.14159265f;

constexpr std::array<eng::Color, 6> kSkins{{{0.96f, 0.8f, 0.66f, 1}, {0.87f, 0.68f, 0.5f, 1}, {0.76f, 0.56f, 0.4f, 1},
                                            {0.62f, 0.44f, 0.3f, 1}, {0.5f, 0.34f, 0.24f, 1}, {0.9f, 0.74f, 0.6f, 1}}};
constexpr std::array<eng::Color, 6> kHair{{{0.1f, 0.08f, 0.07f, 1}, {0.25f, 0.16f, 0.1f, 1}, {0.45f, 0.3f, 0.16f, 1},
                                           {0.15f, 0.15f, 0.17f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.55f, 0.2f, 0.12f, 1}}};
constexpr std::array<eng::Color, 10> kShirts{{{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.95f, 0.8f, 0.2f, 1},
                                              {0.25f, 0.65f, 0.35f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.6f, 0.3f, 0.7f, 1},
                                              {0.95f, 0.55f, 0.65f, 1}, {0.2f, 0.65f, 0.7f, 1}, {0.95f, 0.5f, 0.15f, 1},
                                              {0.3f, 0.3f, 0.35f, 1}}};
constexpr std::array<eng::Color, 6> kTrousers{{{0.18f, 0.22f, 0.4f, 1}, {0.15f, 0.15f, 0.17f, 1}, {0.45f, 0.38f, 0.28f, 1},
                                               {0.3f, 0.32f, 0.35f, 1}, {0.55f, 0.5f, 0.4f, 1}, {0.25f, 0.3f, 0.2f, 1}}};

/// Gives each renderer a material of its own in the colour, keeping the mesh.
void paint(const std::vector<eng::Ref<eng::MeshRenderer>>& parts, eng::Color c) {
    for (const auto& r : parts) {
        if (!r) continue;
        auto m = std::make_shared<eng::Material>(r->material ? *r->material : eng::Material{});
        m->color = c;
        r->material = m;
    }
}

float yawOf(const eng::Quat& q) {
    const eng::Vec3 f = eng::forwardOf(q);
    return std::atan2(f.x, f.z) * 180.0f / kPi;
}

/// x mod period for an x within three periods above 0: one subtraction of a
/// whole number of periods there, which is exact and so what fmod gives, to
/// the bit.
float wrapped(float x, float period) {
    if (x >= 0 && x < period) return x;
    if (x >= period && x < 2 * period) return x - period;
    if (x >= 2 * period && x < 3 * period) return x - 2 * period;
    return std::fmod(x, period);
}

/// (a + step) mod period for a step that is mostly far smaller than the
/// period: the subtraction is what fmod gives there, to the bit.
float wrapAdd(float a, float step, float period) { return wrapped(a + step, period); }

float towards(float from, float to, float step) {
    float d = wrapped(to - from + 540.0f, 360.0f) - 180.0f;
    d = std::clamp(d, -step, step);
    return from + d;
}

/// A turn about one axis is the cosine and sine of its half angle: the same
/// quaternion the Euler turn gives when the other two angles are zero, without
/// building and multiplying three of them.
eng::Quat aboutX(float degrees) {
    const float h = degrees * (kPi / 180.0f) * 0.5f;   // rounded as the Euler turn rounds it
    return {std::cos(h), std::sin(h), 0, 0};
}

eng::Quat aboutY(float degrees) {
    const float h = degrees * (kPi / 180.0f) * 0.5f;   // rounded as the Euler turn rounds it
    return {std::cos(h), 0, std::sin(h), 0};
}

/// Swings a pivot to `degrees` about its X axis, given as its turn; a pivot
/// whose angle is as it was (the legs of a standing person) is left alone.
void turnPivot(eng::SceneObject* limb, float degrees, const eng::Quat& turn, float& last) {
    if (degrees == last || !limb) return;
    last = degrees;
    limb->setLocalRotation(turn);
}

/// The same turn about X the other way: the cosine of the half angle is even
/// and its sine odd, to the bit, so one pair serves both legs.
eng::Quat reversedAboutX(const eng::Quat& q) { return {q.w, -q.x, q.y, q.z}; }
} // namespace

void WalkCycle::onCreate() {
    dress();
    bodyYaw_ = yawOf(object()->rotation());
    lastPosition_ = object()->position();
    seen_ = true;
}

void WalkCycle::dress() {
    // The outfit follows from the seed, the frame and the spot the person
    // appears at: the same for a seed, without taking a draw from the game.
    const eng::Vec3 at = object()->position();
    uint64_t h = random().startSeed() * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(time().frameCount()) * 0xBF58476D1CE4E5B9ull;
    for (float v : {at.x, at.y, at.z}) h = (h ^ static_cast<uint64_t>(std::lround(v * 100.0f))) * 0x94D049BB133111EBull;
    const auto look = static_cast<uint32_t>(h ^ (h >> 31));
    slot_ = static_cast<int>(look % kFarInterval);
    auto pick = [look](uint32_t salt, size_t count) { return ((look >> salt) ^ (look * 2654435761u >> 7)) % count; };
    paint(skin, kSkins[pick(0, kSkins.size())]);
    paint(hair, kHair[pick(5, kHair.size())]);
    paint(shirt, kShirts[pick(10, kShirts.size())]);
    paint(trousers, kTrousers[pick(15, kTrousers.size())]);
}

void WalkCycle::onFrame() {
    const eng::Time& clock = time();
    const int64_t frame = clock.frameCount();
    // The frames a far person rested through count as if it had been called
    // in each: their times summed one by one, a frame of no time left out.
    if (restedFrom_ >= 0) {
        for (int64_t f = std::max(restedFrom_, frame - eng::Time::kRecentFrames + 1); f < frame; ++f)
            if (const float skipped = clock.deltaTimeOfFrame(f); skipped > 0) {
                unposed_ += skipped;
                ++unposedFrames_;
            }
        restedFrom_ = -1;
    }
    const float dt = clock.deltaTime();
    if (dt <= 0) return;
    unposed_ += dt;
    ++unposedFrames_;
    // Far people take turns by the frame and a slot of their own, so that
    // not all of them pose in the same frame; between its turns a far one
    // rests, read by nothing. Whether one is far is decided at its turn and
    // holds until the next.
    const int64_t sinceTurn = (frame + slot_) % kFarInterval;
    if (!far_ || sinceTurn == 0) {
        const eng::Vec3 p = object()->position();
        measureSpeed(p);
        if (sinceTurn == 0) far_ = isFar(p);
        pose(unposed_);
        unposed_ = 0;
        unposedFrames_ = 0;
    }
    if (far_) {
        restedFrom_ = frame + 1;
        restFrameStepUntil(frame + kFarInterval - sinceTurn);
    }
}

void WalkCycle::measureSpeed(const eng::Vec3& p) {
    if (!seen_) {
        lastPosition_ = p;
        seen_ = true;
    }
    const eng::Vec2 moved(p.x - lastPosition_.x, p.z - lastPosition_.z);
    lastPosition_ = p;
    // A jump of more than a few metres is a warp, not a step.
    const float measured = glm::length(moved) > 3.0f ? 0.0f : glm::length(moved) / unposed_;
    if (unposedFrames_ <= 1) {
        speed_ += (measured - speed_) * std::min(1.0f, unposed_ * 8.0f);
        return;
    }
    // The frames since the last turn, each easing the speed towards their
    // mean as a frame of its own would.
    const float keepPerFrame = 1.0f - std::min(1.0f, unposed_ / static_cast<float>(unposedFrames_) * 8.0f);
    float keep = 1;
    for (int i = 0; i < unposedFrames_; ++i) keep *= keepPerFrame;
    speed_ = measured + (speed_ - measured) * keep;
}

bool WalkCycle::isFar(const eng::Vec3& at) {
    const eng::SceneObject* camera = mainCamera();
    if (!camera) return false;
    const eng::Vec3 d = camera->position() - at;
    return glm::dot(d, d) > kNearDistance * kNearDistance;
}

eng::SceneObject* WalkCycle::mainCamera() {
    eng::SceneObject* cam = camera_.get();
    if (cam && cam->activeInHierarchy() && cam->tag == tags::MainCamera) return cam;
    const eng::Scene& scene = world();
    if (cameraTags_ == scene.taggedVersion()) return nullptr;
    cameraTags_ = scene.taggedVersion();
    camera_ = cam = scene.findFirstWithTag(tags::MainCamera);
    return cam;
}

void WalkCycle::findLimbs() {
    const uint64_t structure = world().structureVersion();
    if (limbsFoundAt_ == structure) return;
    limbsFoundAt_ = structure;
    limbs_ = {body.get(), leftLeg.get(), rightLeg.get(), leftArm.get(), rightArm.get()};
}

void WalkCycle::pose(float dt) {
    const float walk = std::clamp(speed_ / fullSwingSpeed, 0.0f, 1.0f);
    phase_ = wrapAdd(phase_, speed_ / std::max(strideLength, 0.1f) * 2 * kPi * dt, 2 * kPi);
    // Below a slow shuffle the limbs settle back into the idle pose.
    const float amplitude = speed_ < 0.05f ? 0.0f : maxSwing * walk;
    const float phaseSine = std::sin(phase_);
    swing_ = amplitude * phaseSine;
    idle_ = wrapAdd(idle_, dt, 4.0f);
    const float breath = (1 - walk) * 3.0f * std::sin(idle_ * kPi / 2);
    findLimbs();
    if (swing_ != limbAngles_[0] || -swing_ != limbAngles_[1]) {
        const eng::Quat leg = aboutX(swing_);
        turnPivot(limbs_.leftLeg, swing_, leg, limbAngles_[0]);
        turnPivot(limbs_.rightLeg, -swing_, reversedAboutX(leg), limbAngles_[1]);
    }
    const float leftArmAngle = -swing_ * 0.8f + breath, rightArmAngle = swing_ * 0.8f + breath;
    if (leftArmAngle != limbAngles_[2]) turnPivot(limbs_.leftArm, leftArmAngle, aboutX(leftArmAngle), limbAngles_[2]);
    if (rightArmAngle != limbAngles_[3]) turnPivot(limbs_.rightArm, rightArmAngle, aboutX(rightArmAngle), limbAngles_[3]);
    if (eng::SceneObject* figure = limbs_.body) {
        // The figure eases towards the object's heading rather than snapping.
        const eng::Quat root = object()->rotation();
        if (root != rootTurn_) {
            rootTurn_ = root;
            rootYaw_ = yawOf(root);
        }
        const float rootYaw = rootYaw_;
        bodyYaw_ = towards(bodyYaw_, rootYaw, turnRate * dt);
        const float bob = std::abs(phaseSine) * 0.04f * walk;
        if (figure->localPosition() != eng::Vec3(0, bob, 0)) figure->setLocalPosition({0, bob, 0});
        const float turn = bodyYaw_ - rootYaw;
        if (turn != bodyTurn_) {
            bodyTurn_ = turn;
            figure->setLocalRotation(aboutY(turn));
        }
    }
}

} // namespace game
