#pragma once
// The town's textures, painted in code at start: each is made once and
// shared. Colours are near white where a material's tint should show.
#include <memory>
#include <string>

#include "engine/render.hpp"

namespace game::textures {

using TexturePtr = std::shared_ptr<const eng::Texture>;

TexturePtr floorTiles();   ///< 2 x 2 square shop tiles with grout per repeat
TexturePtr plaster();      ///< a painted wall, faintly mottled
TexturePtr brick();        ///< courses of bricks with mortar
TexturePtr wood();         ///< planks with grain
TexturePtr asphalt();      ///< grey grit
TexturePtr pavement();     ///< square slabs
TexturePtr grass();        ///< blades of green
TexturePtr roofTiles();    ///< rows of clay tiles
TexturePtr cardboard();    ///< a brown box with a strip of tape
/// White, fading from opaque at v 0 to clear at v 1 (the middle and rim of looks::disc()).
TexturePtr radialFade();
/// White and opaque in the middle, fading to clear towards all four edges:
/// soft shade on the ground around what stands on it.
TexturePtr softEdges();
/// A sign: `text` in light letters on a coloured board with a rim.
TexturePtr sign(const std::string& text, eng::Color board, eng::Color letters, int width = 512, int height = 128);
/// A product's label: a coloured band with its name and a stripe.
TexturePtr label(const std::string& name, eng::Color base, eng::Color accent);

} // namespace game::textures
