#pragma once
// The town's clock: a two-minute day that turns the sun and the moon, fades
// the stars, eases the ambient light between night, dawn and day, and counts
// the days at midnight into "Day". Other behaviours read `dayState`.
#include <memory>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"

namespace game {

/// The three ambient colours of one time of day (sky above, equator at the
/// side, horizon for the ground below).
struct DayColors {
    eng::Color skyColor;
    eng::Color equatorColor;
    eng::Color horizonColor;
};

/// What the window's sky shows at one time of day: the colour overhead and
/// the haze at the horizon (the fog's colour).
struct SkyTint {
    eng::Color top;
    eng::Color haze;
};

namespace phases {
inline constexpr const char* TengahMalam = "Tengah Malam";
inline constexpr const char* Pagi = "Pagi";
inline constexpr const char* Siang = "Siang";
inline constexpr const char* Sore = "Sore";
inline constexpr const char* Malam = "Malam";
/// "Tengah Malam" or "Malam".
bool isNight(const std::string& phase);
/// "Pagi", "Siang" or "Sore".
bool isDay(const std::string& phase);
} // namespace phases

class DayAndNightControl : public eng::BehaviourOf<DayAndNightControl> {
public:
    bool StartDay = false;                     ///< start at morning (0.3) instead of `currentTime`
    eng::Ref<eng::SceneObject> StarDome;       ///< the star sky
    eng::Ref<eng::SceneObject> moonState;      ///< the moon's pivot
    eng::Ref<eng::SceneObject> moon;           ///< the moon's face, turned to the camera
    DayColors dawnColors;
    DayColors dayColors;
    DayColors nightColors;
    int currentDay = 0;                        ///< read from "Day" at the first frame
    eng::Ref<eng::DirectionalLight> directionalLight;   ///< the sun
    float SecondsInAFullDay = 120;
    float currentTime = 0;                     ///< 0 midnight, 0.25 sunrise, 0.5 noon, 0.75 sunset
    float timeMultiplier = 1;
    bool showUI = false;                       ///< draw the three-line read-out
    std::string dayState;                      ///< the current phase name
    // The sky and haze ease with the ambient light, to their own colours.
    SkyTint dawnSky{{0.5f, 0.6f, 0.85f, 1}, {0.85f, 0.72f, 0.62f, 1}};
    SkyTint daySky{{0.45f, 0.65f, 0.9f, 1}, {0.7f, 0.78f, 0.85f, 1}};
    SkyTint nightSky{{0.03f, 0.04f, 0.12f, 1}, {0.08f, 0.1f, 0.18f, 1}};

    void onFirstFrame() override;
    void onFrame() override;
    void onInterface() override;

    /// Evaluates the phase of `currentTime` into `dayState` (bounds exclusive:
    /// at a bound the previous phase stays) and returns it.
    std::string TimeOfDay();

    /// The sun's share of its full intensity at time of day t.
    static float sunFactor(float t);
    float fullIntensity() const { return lightIntensity; }
    const std::shared_ptr<eng::Material>& starMaterial() const { return starMat; }

private:
    void UpdateSun();
    void easeAmbient(const DayColors& target, const SkyTint& sky, float fraction);

    float lightIntensity = 1;
    std::shared_ptr<eng::Material> starMat;
    eng::Ref<eng::SceneObject> targetCam;
};

} // namespace game
