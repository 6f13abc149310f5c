#include "game/town/touch_rigs.hpp"

#include <cstring>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/tags.hpp"
#include "game/player/PlayerController.hpp"
#include "game/player/PlayerMovement.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/player/touch_look_speed.hpp"
#include "game/town/look_kit.hpp"
#include "game/town/player_rig.hpp"

namespace game {

namespace {
constexpr float kTouchWalkSpeed = 7.5f;
constexpr float kDeadZoneDivisor = 20;    ///< a radius of a twentieth of the screen's height
constexpr float kPoleLength = -4.5f;      ///< the third-person camera sits behind the body
constexpr float kPoleTilt = 12;           ///< looking slightly down onto the body
const eng::Vec3 kPoleAnchor{0, 0.7f, 0};
constexpr float kBodyHeight = 2.0f;
constexpr float kBodyRadius = 0.45f;
/// The throw is one push for one physics step: stronger when the step is shorter.
constexpr float kStandardStep = 0.02f;

struct Named { PhoneRig rig; const char* name; };
constexpr Named kNames[] = {{PhoneRig::FirstPerson, "first"}, {PhoneRig::ThirdPerson, "third"}, {PhoneRig::RigidBody, "body"}};

eng::SceneObject* addBodyModel(eng::Scene& scene, eng::SceneObject& body) {
    eng::SceneObject* model = scene.create("Graphics", &body);
    const auto skin = looks::material("BadanPemain", {0.25f, 0.45f, 0.8f, 1});
    looks::addPart(scene, *model, "Badan", {nullptr, eng::Shape::Capsule, {0, 0, 0}, {2 * kBodyRadius, kBodyHeight, 2 * kBodyRadius}}, skin);
    // A visor shows which way the model faces.
    looks::addPart(scene, *model, "Muka", {nullptr, eng::Shape::Box, {0, 0.6f, kBodyRadius}, {0.5f, 0.2f, 0.1f}},
                   looks::material("MukaPemain", {0.1f, 0.1f, 0.12f, 1}));
    return model;
}

/// Makes `camera` the one the picture and the hand use.
void makeMain(eng::SceneObject& camera, eng::SceneObject& other) {
    camera.tag = tags::MainCamera;
    if (auto* lens = camera.get<eng::Camera>()) lens->enabled = true;
    other.tag = "Untagged";
    if (auto* lens = other.get<eng::Camera>()) lens->enabled = false;
}

void addTouchController(eng::Scene& scene, PlayerRig& rig, PlayerControlMode mode) {
    eng::SceneObject& body = *rig.body;
    eng::SceneObject* model = addBodyModel(scene, body);
    eng::SceneObject* pole = scene.create("CameraPole", &body);
    pole->setLocalPosition(kPoleAnchor);
    pole->setLocalEulerAngles({kPoleTilt, 0, 0});
    eng::SceneObject* third = scene.create("TPCamera", pole);
    third->setLocalPosition({0, 0, kPoleLength});
    third->add<eng::Camera>();
    if (mode == PlayerControlMode::ThirdPerson) makeMain(*third, *rig.camera);
    else makeMain(*rig.camera, *third);
    model->setActive(mode == PlayerControlMode::ThirdPerson);

    rig.touch = body.addWired<PlayerController>([&](PlayerController& c) {
        c.mode = mode;
        c.characterController = body.get<eng::CharacterController>();
        c.fpCameraTransform = rig.camera;
        c.cameraPole = pole;
        c.tpCameraTransform = third;
        c.graphics = model;
        c.cameraSensitivity = touchSensitivityFor(kDefaultLookSpeed);
        c.moveSpeed = kTouchWalkSpeed;
        c.moveInputDeadZone = kDeadZoneDivisor;
        // Walls and the ground push the camera in; the player's own volumes look through.
        c.cameraObstacleLayers = eng::kDefaultRaycastLayers;
    });
}

void addRigidBodyMover(eng::Scene& scene, PlayerRig& rig) {
    eng::SceneObject& body = *rig.body;
    // The body is a rigid body now: the capsule leaves the world.
    if (auto* capsule = body.get<eng::CharacterController>()) capsule->enabled = false;
    auto* box = body.add<eng::BoxCollider>();
    box->size = {2 * kBodyRadius, kBodyHeight, 2 * kBodyRadius};
    auto* rb = body.add<eng::RigidBody>();
    rb->mass = 70;
    rb->constraints = eng::RigidBody::FreezeRotation;
    eng::SceneObject* model = addBodyModel(scene, body);

    eng::SceneObject* pivot = scene.create("CameraTarget", &body);
    pivot->setLocalPosition(rig.camera->localPosition());
    rig.camera->setParent(pivot, false);
    rig.camera->setLocalPosition({0, 0, 0});
    rig.camera->setLocalRotation(eng::Quat(1, 0, 0, 0));

    // The mover is tuned for a 1/60 s step; the throw keeps its flight with it.
    scene.time().setFixedDeltaTime(PlayerMovement::kPhysicsStep);
    if (rig.hand) rig.hand->kekuatanLempar *= kStandardStep / PlayerMovement::kPhysicsStep;

    rig.mover = body.addWired<PlayerMovement>([&](PlayerMovement& m) {
        m.cameraTarget = pivot;
        m.CameraAlok = rig.camera;
        m.PlayerMesh = model;
    });
}
/// The hand's on-screen buttons, down the right edge where the thumb rests.
void addHandButtons(eng::Scene& scene, PlayerRig& rig) {
    eng::SceneObject* canvas = scene.findByName("PlayerInterface", true);
    if (!canvas || !rig.hand) return;
    struct HandButton { const char* object; const char* label; const char* operation; };
    static constexpr HandButton kButtons[] = {
        {"TombolAmbil", "Ambil", "AmbilBarangTaruhDiTanggan"}, {"TombolPasang", "Pasang", "AmbilBarang"},
        {"TombolTaruh", "Taruh", "TaruhBarang"},                {"TombolLempar", "Lempar", "Lempar"},
        {"TombolPutar", "Putar", "rotasiObj"},
    };
    float y = 395;   // below the play-time buttons of the right edge
    for (const HandButton& b : kButtons) {
        eng::SceneObject* obj = scene.create(b.object, canvas);
        obj->layer = scene.layerByName("UI");
        auto* button = obj->add<eng::Button>();
        button->rect = {1130, y, 130, 54};
        button->label = b.label;
        button->onClick.push_back({rig.hand, b.operation});
        y += 62;
    }
}
} // namespace

const char* phoneRigName(PhoneRig rig) {
    for (auto& n : kNames)
        if (n.rig == rig) return n.name;
    return "first";
}

bool phoneRigFromName(const char* name, PhoneRig& rig) {
    for (auto& n : kNames)
        if (std::strcmp(n.name, name) == 0) {
            rig = n.rig;
            return true;
        }
    return false;
}

void addPhoneRig(eng::Scene& scene, PlayerRig& rig, PhoneRig kind) {
    switch (kind) {
        case PhoneRig::FirstPerson: addTouchController(scene, rig, PlayerControlMode::FirstPerson); break;
        case PhoneRig::ThirdPerson: addTouchController(scene, rig, PlayerControlMode::ThirdPerson); break;
        case PhoneRig::RigidBody: addRigidBodyMover(scene, rig); break;
    }
    addHandButtons(scene, rig);
}

} // namespace game
