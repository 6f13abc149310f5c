/*
 * Advances a day fraction from 0 to 1 and derives from it the phase name, the angles of sun and
 * moon, the sun's intensity and the sky's colours. Each frame works from the current time first
 * and moves the clock last. The first frame prepares what those updates rely on: the day count,
 * the camera the moon faces and the sun's full intensity.
 */
#include "game/shell/DayAndNightControl.hpp"

#include <algorithm>
#include <vector>

#include "engine/operations.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/time.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<DayAndNightControl>("DayAndNightControl");

namespace {

struct PhaseSpan {
    float from, to;   // both exclusive
    const char* name;
};
constexpr PhaseSpan kPhases[] = {
    {0.0f, 0.1f, phases::TengahMalam}, {0.1f, 0.5f, phases::Pagi}, {0.5f, 0.6f, phases::Siang},
    {0.6f, 0.8f, phases::Sore},        {0.8f, 1.0f, phases::Malam},
};

eng::Color lerp(const eng::Color& a, const eng::Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

} // namespace

bool phases::isNight(const std::string& phase) { return phase == TengahMalam || phase == Malam; }
bool phases::isDay(const std::string& phase) { return phase == Pagi || phase == Siang || phase == Sore; }

void DayAndNightControl::onFirstFrame() {
    currentDay = prefs().getInt(keys::Day);
    // The renderer's ambient light is always the three-colour kind.
    world().forEachObject([this](eng::SceneObject& o) {
        // A later match replaces an earlier one, so the moon faces the last active camera of the
        // walk. It is chosen once and not looked up again.
        if (auto* cam = o.get<eng::Camera>(); cam && cam->enabled && o.activeInHierarchy()) targetCam = &o;
    });
    // Must be read before UpdateSun first writes the light, as every later intensity is a share of
    // this one.
    if (directionalLight) lightIntensity = directionalLight->intensity;
    if (StarDome) {
        std::vector<eng::MeshRenderer*> meshes;
        StarDome->getAllInChildren(meshes);
        if (!meshes.empty() && meshes.front()->material) {
            // An own instance, shared by every star of the dome.
            starMat = std::make_shared<eng::Material>(*meshes.front()->material);
            for (auto* m : meshes)
                if (m->material == meshes.front()->material) m->material = starMat;
        }
    }
    if (StartDay) {
        currentTime = 0.3f;
        // UpdateSun leaves the star colour alone between 0.25 and 0.75, so a start at 0.3 has to
        // hide the stars here.
        if (starMat) starMat->color = {1, 1, 1, 0};
    }
}

void DayAndNightControl::onFrame() {
    TimeOfDay();
    UpdateSun();
    // With a 120-second day, a frame of 1/60 s adds 1/7200; a multiplier of 2 makes the day last
    // 60 seconds.
    currentTime += time().deltaTime() / SecondsInAFullDay * timeMultiplier;
    if (currentTime >= 1) {
        currentTime = 0;   // the overshoot is dropped, not carried into the new day
        ++currentDay;
        prefs().setInt(keys::Day, currentDay);
    }
}

std::string DayAndNightControl::TimeOfDay() {
    // A new day begins at exactly 0, which no span contains, so "Malam" stays for that frame and
    // "Tengah Malam" follows once the clock has moved.
    for (const PhaseSpan& p : kPhases)
        if (currentTime > p.from && currentTime < p.to) dayState = p.name;
    return dayState;
}

// Each ramp is 0.02 of a day wide, hence the factor 50: 0.24 gives 0.01 * 50 = 0.5 on the way up,
// and 0.74 gives 0.5 on the way down.
float DayAndNightControl::sunFactor(float t) {
    if (t <= 0.23f || t >= 0.75f) return 0;
    if (t <= 0.25f) return std::clamp((t - 0.23f) * 50, 0.0f, 1.0f);
    if (t <= 0.73f) return 1;
    return std::clamp(1 - (t - 0.73f) * 50, 0.0f, 1.0f);
}

void DayAndNightControl::UpdateSun() {
    const float dt = time().deltaTime();
    const float t = currentTime;
    if (StarDome) StarDome->rotate({0, 2 * dt, 0});
    if (moon && targetCam) moon->lookAt(targetCam->position());
    // The offset puts the pitch at 0 for t = 0.25 and at 90 for noon; the moon's pivot trails it
    // by 10 degrees.
    if (directionalLight) directionalLight->object()->setLocalEulerAngles({t * 360 - 90, 170, 0});
    if (moonState) moonState->setLocalEulerAngles({t * 360 - 100, 170, 0});

    // Capped at 1 so that a very long frame lands on the target colour instead of overshooting it.
    const float ease = std::min(dt, 1.0f);
    if (starMat) {
        if (t <= 0.23f || t >= 0.75f) starMat->color = {1, 1, 1, 1 - ease};
        else if (t <= 0.25f) starMat->color = {1, 1, 1, ease};
    }
    if (t <= 0.2f) easeAmbient(nightColors, nightSky, ease);
    else if (t < 0.4f) easeAmbient(dawnColors, dawnSky, ease);
    else if (t > 0.4f && t < 0.75f) easeAmbient(dayColors, daySky, ease);
    else if (t > 0.75f) easeAmbient(nightColors, nightSky, ease);
    // Scaled from the saved intensity, not the light's current one, which would stay at 0 after
    // the first night.
    if (directionalLight) directionalLight->intensity = sunFactor(t) * lightIntensity;
}

// Blends from whatever the render settings hold now, so a change of target causes no jump. Each
// call closes a share of the remaining gap, a sixtieth of it at 1/60 s.
void DayAndNightControl::easeAmbient(const DayColors& target, const SkyTint& sky, float fraction) {
    eng::RenderSettings& r = world().renderSettings();
    r.ambientSky = lerp(r.ambientSky, target.skyColor, fraction);
    r.ambientEquator = lerp(r.ambientEquator, target.equatorColor, fraction);
    r.ambientGround = lerp(r.ambientGround, target.horizonColor, fraction);
    r.skyColor = lerp(r.skyColor, sky.top, fraction);
    r.fogColor = lerp(r.fogColor, sky.haze, fraction);
}

void DayAndNightControl::onInterface() {
    if (!showUI) return;
    eng::ImmediateGui& gui = world().gui();
    gui.box({10, 10, 160, 24}, "Day: " + std::to_string(currentDay));
    gui.box({10, 36, 160, 24}, "Cuaca: " + dayState);
    gui.box({10, 62, 160, 24}, TimeOfDay());
}

} // namespace game
