/*
 * Assembles the player from the body outwards: the controller capsule, the camera as its child,
 * the hand's anchors and the name box under the camera, and the texts on a separate canvas. The
 * platform decides between the desktop controller and the phone rig, while the hand is built for
 * both. PlayerRig gathers the pointers along the way, and later steps rely on those already set,
 * so the order matters.
 */
#include "game/town/player_rig.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/tags.hpp"
#include "game/player/DetectNama.hpp"
#include "game/player/Player.hpp"
#include "game/player/PengambilObjeck.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/town/touch_rigs.hpp"
#include "game/player/TakeHint.hpp"

namespace game {

namespace {
constexpr float kBodyHeight = 2.0f;
constexpr float kBodyRadius = 0.45f;
// The body is 2.0 high and placed by its centre, so 0.7 up puts the eyes 1.7 above the feet.
const eng::Vec3 kEyes{0, 0.7f, 0};              // camera, from the body's centre
const eng::Vec3 kHandAnchor{0.35f, -0.3f, 0.8f};  // in view, low on the right
const eng::Vec3 kThrowPoint{0, -0.1f, 1.0f};    // clear of the body's capsule
const eng::Vec3 kLabelBoxSize{0.6f, 0.8f, 2.5f};
constexpr float kRunningSpeed = 11.5f;
constexpr float kThrowForce = 400;              // for one 0.02 s step: about 8 m/s for 1 kg

const char* const kCarryHint = "[Q] Taruh   [Klik Kanan] Lempar   [R] Putar   [X] Balik   [Ctrl] Lurus";
const char* const kTakeHint = "[Klik Kiri] Ambil   [E] Pasang";

// Each panel is 28 high and the two callers pass y 640 and 670, which leaves a gap of 2 between
// the lines.
eng::SceneObject* hintPanel(eng::Scene& scene, eng::SceneObject& canvas, const char* name, const char* text,
                            float y) {
    eng::SceneObject* panel = scene.create(name, &canvas);
    auto* label = panel->add<eng::TextLabel>();
    label->text = text;
    label->fontSize = 16;
    label->rect = {340, y, 600, 28};
    return panel;
}

void addLabel(eng::Scene& scene, eng::SceneObject& camera, eng::SceneObject& canvas, PlayerRig& rig) {
    eng::SceneObject* box = scene.create("DetectNama", &camera);
    box->layer = scene.layerByName("Ignore Raycast");   // the hand's rays look through it
    auto* trigger = box->add<eng::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = kLabelBoxSize;
    // Half the depth plus 0.3 gives a centre at 1.55, so the box reaches from 0.3 to 2.8 in front
    // of the eyes.
    trigger->center = {0, 0, kLabelBoxSize.z / 2 + 0.3f};
    rig.label = box->add<DetectNama>();
    auto* text = scene.create("NamaInfo", &canvas)->add<eng::TextLabel>();
    text->fontSize = 20;
    text->rect = {490, 400, 300, 30};
    rig.label->NamaInfo = text;
}
} // namespace

PlayerRig buildPlayer(eng::Scene& scene, const eng::Vec3& position, float yawDegrees, PhoneRig phoneRig) {
    PlayerRig rig;
    // Read once, here: a later change of platform does not alter a player already built. The match
    // is exact, and any other text gives the desktop controls.
    const bool phone = scene.app().platform == "Phone";

    rig.body = scene.create("Player");
    rig.body->tag = tags::Player;
    rig.body->setLocalPosition(position);
    rig.body->setEulerAngles({0, yawDegrees, 0});
    auto* capsule = rig.body->add<eng::CharacterController>();
    capsule->height = kBodyHeight;
    capsule->radius = kBodyRadius;

    rig.camera = scene.create("Main Camera", rig.body);
    rig.camera->tag = tags::MainCamera;
    rig.camera->setLocalPosition(kEyes);
    auto* lens = rig.camera->add<eng::Camera>();

    // Both anchors hang from the camera, not the body, so they follow the view when it tilts as
    // well as when it turns.
    eng::SceneObject* handAnchor = scene.create("AmbilRoot", rig.camera);
    handAnchor->setLocalPosition(kHandAnchor);
    eng::SceneObject* throwPoint = scene.create("LemparRoot", rig.camera);
    throwPoint->setLocalPosition(kThrowPoint);

    eng::SceneObject* canvas = scene.create("PlayerInterface");
    canvas->add<eng::Canvas>();
    addLabel(scene, *rig.camera, *canvas, rig);

    if (!phone) {
        // On a phone this is skipped and rig.desktop stays null, so users of the rig must check
        // it.
        rig.desktop = rig.body->add<Player>();
        rig.desktop->runningSpeed = kRunningSpeed;
        rig.desktop->playerCamera = lens;
    }

    rig.hand = rig.body->add<PlayerRayCast>();
    rig.hand->layerMaskCollection1 = {"Ignore Raycast"};
    rig.hand->ambilRoot = handAnchor;
    rig.hand->lemparRoot = throwPoint;
    rig.hand->shorKe2 = hintPanel(scene, *canvas, "ShorKe2", kCarryHint, 640);
    rig.hand->shorKe2->setActive(false);
    rig.hand->shorke1 = hintPanel(scene, *canvas, "Shorke1", kTakeHint, 670);
    rig.hand->shorke1->add<TakeHint>()->hand = rig.hand;
    // Only the text is switched off, unlike shorKe2, whose whole object is made inactive; this
    // object stays active along with the TakeHint on it.
    rig.hand->shorke1->get<eng::TextLabel>()->enabled = false;   // nothing to take before the first look
    rig.hand->kekuatanLempar = kThrowForce;
    rig.hand->modePC = !phone;
    // The placement preview tints what the hand sets out; the hand keeps its keys.
    rig.body->add<PengambilObjeck>()->tangan = rig.hand;
    // Comes last so that the rig handed over already holds the body, camera, label and hand.
    if (phone) addPhoneRig(scene, rig, phoneRig);
    return rig;
}

} // namespace game
