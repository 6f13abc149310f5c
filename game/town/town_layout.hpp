#pragma once
// The town's fixed places: every coordinate that behaviours or the town's
// content rely on, in one table. World units; ground top at y 5.2.
#include "engine/math.hpp"

namespace game::layout {

inline constexpr float kGroundTop = 5.2f;

// The town's extent.
inline constexpr float kTownMinX = -500, kTownMaxX = -260;
inline constexpr float kTownMinZ = -620, kTownMaxZ = -350;

// The shop floor (tag "lantai") over the dirt area.
inline constexpr float kShopMinX = -459.78f, kShopMaxX = -421.58f;
inline constexpr float kShopMinZ = -472.38f, kShopMaxZ = -453.37f;
inline constexpr float kShopWallHeight = 7.5f;   ///< tall enough for a bursting box and the PC goods row
inline constexpr float kShopDoorMinZ = -465.0f, kShopDoorMaxZ = -460.0f;   ///< gap in the east wall

// Delivery points.
inline const eng::Vec3 kPcGoodsRowStart{-437.631f, 11.08f, -458.248f};   ///< budget PC goods row, running +x
inline constexpr float kPcGoodsRowEndX = -435.0381f;
inline const eng::Vec3 kShelfDelivery{-347.46f, 18.0f, -454.3075f};
inline const eng::Vec3 kDecorDelivery1{-392.21f, 9.24f, -491.63f};
inline const eng::Vec3 kDecorDelivery2{-349.591f, 8.3f, -456.79f};
/// The deputy's bench on the north pavement, clear of decoration delivery point 2.
inline constexpr float kDeputyBenchX = -336.0f, kDeputyBenchZ = -457.2f;
inline const eng::Vec3 kDecorDelivery3{-351.96f, 11.13f, -404.0f};
inline const eng::Vec3 kGachaPoint{-448.3803f, 6.721258f, -379.8781f};
inline const eng::Vec3 kBallStallFrom{-347.9978f, 5.61f, -483.3899f};
inline const eng::Vec3 kBallStallTo{-353.9978f, 5.61f, -483.3899f};
inline const eng::Vec3 kWishingTree{-481.7513f, 8.85f, -387.0273f};
inline const eng::Vec3 kHellPoint{-416.96f, 32.2f, -454.68f};
inline const eng::Vec3 kDevRoomDoorNorth{-429.78f, 6.47f, -361.53f};
inline const eng::Vec3 kDevRoomDoorSouth{-430.28f, 6.47f, -502.6f};
inline const eng::Vec3 kMissionSpot1{-280.3f, 18.2f, -609.18f};
inline const eng::Vec3 kMissionSpot2{-322.44f, 6.47f, -423.09f};

// Inside the shop.
inline const eng::Vec3 kPlayerStart{-426.0f, kGroundTop + 1.0f, -462.5f};
inline const eng::Vec3 kTopUpSpot{-425.0f, kGroundTop, -469.5f};
inline constexpr float kPcTableTop = kGroundTop + 1.0f;

} // namespace game::layout
