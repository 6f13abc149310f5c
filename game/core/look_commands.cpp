/*
 * Registers two console commands that change the picture while the game runs. Each one checks its
 * argument and throws a ConsoleError before it changes anything. It then writes the render
 * settings together with the state that outlasts them: the stored preference for the shadows, the
 * clocks for the sky.
 */
#include "game/core/look_commands.hpp"

#include "engine/console.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/ShadowSetting.hpp"
#include "game/town/town_scenery.hpp"

namespace game {

namespace {

struct SkyLight {
    float sun;
    eng::Color sky, equator, ground, fog, top;
};
const SkyLight kDay{1.1f, {0.55f, 0.65f, 0.8f, 1}, {0.45f, 0.45f, 0.45f, 1}, {0.25f, 0.22f, 0.2f, 1},
                    {0.7f, 0.78f, 0.85f, 1}, {0.45f, 0.65f, 0.9f, 1}};
const SkyLight kNight{0.12f, {0.12f, 0.15f, 0.28f, 1}, {0.1f, 0.1f, 0.16f, 1}, {0.05f, 0.05f, 0.07f, 1},
                      {0.08f, 0.1f, 0.18f, 1}, {0.03f, 0.04f, 0.12f, 1}};

// The colours are set even when the scene has no "Matahari" object or that object has no
// directional light; only the sun's intensity is then left as it was.
void light(eng::Scene& scene, const SkyLight& l) {
    eng::RenderSettings& r = scene.renderSettings();
    r.ambientSky = l.sky;
    r.ambientEquator = l.equator;
    r.ambientGround = l.ground;
    r.fogColor = l.fog;
    r.skyColor = l.top;
    if (eng::SceneObject* sun = scene.findByName("Matahari", true))
        if (auto* d = sun->get<eng::DirectionalLight>()) d->intensity = l.sun;
}

} // namespace

// Both commands hold the scene by reference, so it must outlive their use in the console.
void addLookCommands(eng::Console& console, eng::Scene& scene) {
    console.add("shadows", "[off|low|high]", [&scene](const eng::Console::Args& a) {
        if (!a.empty()) {
            const auto q = ShadowSetting::parse(a[0]);
            if (!q) throw eng::ConsoleError("shadows are off, low or high");
            ShadowSetting::store(scene.prefs(), *q);
            scene.renderSettings().shadows = *q;
        }
        // Read back from the store, so the bare command and the setting one answer alike.
        return std::string("shadows=") + ShadowSetting::name(ShadowSetting::stored(scene.prefs()));
    });
    console.add("sky", "day|night", [&scene](const eng::Console::Args& a) {
        if (a.size() != 1 || (a[0] != "day" && a[0] != "night")) throw eng::ConsoleError("sky is day or night");
        light(scene, a[0] == "day" ? kDay : kNight);
        // The town's clock would ease the light back to its own hour: move the clock too.
        for (auto* clock : scene.findAll<DayAndNightControl>(true)) clock->currentTime = a[0] == "day" ? 0.5f : 0.9f;
        lightScenery(scene, a[0] == "night");
        return "sky=" + a[0];
    });
}

} // namespace game
