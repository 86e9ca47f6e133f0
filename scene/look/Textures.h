#pragma once
// The look's pictures, painted in code. Each painter fills a texture at its own size.

namespace engine {
class Texture;
}

namespace scene::look {

// Mown grass: two bands of stripes across the texture (light and dark, as a mower leaves
// them) over fine blade noise. Tiled over the ground, one repeat per 10 m.
void PaintGrass(engine::Texture& t);
// The pitch strip from end to end: dry, rolled earth with worn patches where the bowler
// lands and the batsman stands, and the white creases at both wickets. v runs along the
// strip from its start (behind the bowler) to its end (behind the batsman).
void PaintPitch(engine::Texture& t);
// Red leather with a raised white seam around the middle (v = 0.5).
void PaintBall(engine::Texture& t);
// Soft white clouds with clear sky between, alpha for coverage; repeats around.
void PaintClouds(engine::Texture& t);
// The crowd's sprite sheet: kCrowdColumns x kCrowdRows cells, each the same block of
// spectators on their seats (rows of them, repeating across and up) in another moment of
// their moving: sitting, leaning, arms up, waving flags. Stepping through the cells in
// order, row by row, loops smoothly.
inline constexpr int kCrowdColumns = 4;
inline constexpr int kCrowdRows = 2;
inline constexpr int kCrowdCellWidth = 256;
inline constexpr int kCrowdCellHeight = 128;
void PaintCrowd(engine::Texture& t);
// Advertising boards: bright panels with bold bars, repeating around the ground.
void PaintBoards(engine::Texture& t);
// Weathered concrete.
void PaintConcrete(engine::Texture& t);

// A team's shirt, trousers and cap on one texture, laid out as ClothPaint.h says.
void PaintJersey(engine::Texture& t, int team);
// A team's kit: pads below v = 0.5, gloves up to 0.75, the helmet above.
void PaintKit(engine::Texture& t, int team);
// The keeper's pads and gloves, the same for every side: his kit is not his team's.
void PaintKeeperKit(engine::Texture& t);
// The umpires' white shirt, dark trousers and cream hat.
void PaintUmpireClothes(engine::Texture& t);
// Everyday clothes for the street look, laid out like a jersey: kStreetClothesVariants kinds
// of checks, stripes, plain and printed shirts over jeans, chinos and track trousers.
inline constexpr int kStreetClothesVariants = 14;
void PaintStreetClothes(engine::Texture& t, int variant);
// The street look's pictures: a house front (walls, door, windows; a colour per variant),
// a tiled roof, the road and the dusty ground.
void PaintHouseFront(engine::Texture& t, int variant);
void PaintRoofTiles(engine::Texture& t);
void PaintRoad(engine::Texture& t);
void PaintDirt(engine::Texture& t);
// Skin of a tone (0 light, 1 brown, 2 dark), and a face with hair on the same skin: the face
// looks along u = 0.25 (the figure's front), hair over the top and the back.
void PaintSkin(engine::Texture& t, int tone);
void PaintFace(engine::Texture& t, int tone);

}  // namespace scene::look
