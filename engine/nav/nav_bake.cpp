#include "engine/nav/nav_bake.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace eng {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

constexpr unsigned short kWalkFlag = 1;   // set on every polygon; queries include it

// Two triangles per face. Whether a face is ground is decided by its slope,
// so the winding does not matter and a mirrored box bakes the same.
constexpr int kBoxTriangles[12][3] = {
    {0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5},   // -z, +z
    {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3},   // -x, +x
    {0, 4, 5}, {0, 5, 1}, {2, 3, 7}, {2, 7, 6},   // -y, +y
};

template <class T, void (*Free)(T*)>
struct RcFree {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RcPtr = std::unique_ptr<T, RcFree<T, Free>>;

/// The walkable boxes as one triangle soup, with the ground faces marked.
struct GroundSoup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

/// An obstacle as Recast marks it: its footprint and the heights it blocks.
struct Footprint {
    std::vector<float> verts;   // x, y, z per hull point (y unused)
    float hmin = 0, hmax = 0;
};

GroundSoup groundSoup(const std::vector<BoxCorners>& boxes, float maxSlopeDegrees) {
    GroundSoup soup;
    const float minUp = std::cos(maxSlopeDegrees * 3.14159265f / 180.0f);
    for (const BoxCorners& box : boxes) {
        const int base = static_cast<int>(soup.verts.size() / 3);
        for (const Vec3& c : box) soup.verts.insert(soup.verts.end(), {c.x, c.y, c.z});
        for (const auto& t : kBoxTriangles) {
            Vec3 n = glm::cross(box[t[1]] - box[t[0]], box[t[2]] - box[t[0]]);
            float len = glm::length(n);
            bool ground = len > 1e-9f && std::fabs(n.y) / len >= minUp;
            soup.tris.insert(soup.tris.end(), {base + t[0], base + t[1], base + t[2]});
            soup.areas.push_back(ground ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }
    return soup;
}

/// Convex hull of the corners seen from above (monotone chain).
Footprint footprint(const BoxCorners& box, float agentHeight) {
    std::vector<Vec2> pts;
    Footprint fp{{}, box[0].y, box[0].y};
    for (const Vec3& c : box) {
        pts.emplace_back(c.x, c.z);
        fp.hmin = std::min(fp.hmin, c.y);
        fp.hmax = std::max(fp.hmax, c.y);
    }
    // Ground below the box is blocked too when an agent standing on it would
    // reach into the box.
    fp.hmin -= agentHeight;
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    for (Vec2 p : hull) fp.verts.insert(fp.verts.end(), {p.x, 0.0f, p.y});
    return fp;
}

struct TileJob {
    rcConfig cfg;
    int tx, tz;
};

/// One tile through the Recast pipeline into Detour tile data; empty when
/// the tile holds no ground.
std::pair<unsigned char*, int> bakeTile(rcContext& ctx, const TileJob& job, const GroundSoup& soup,
                                        const std::vector<Footprint>& obstacles, const NavBakeSettings& s) {
    const rcConfig& cfg = job.cfg;
    RcPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {nullptr, 0};
    rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3), soup.tris.data(),
                         soup.areas.data(), static_cast<int>(soup.areas.size()), *solid, cfg.walkableClimb);
    // No ledge filter: a box's edge is never joined to the ground below a
    // drop, so erosion already keeps agents off it, at a quarter of the cost.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return {nullptr, 0};
    solid.reset();
    if (chf->spanCount == 0) return {nullptr, 0};
    // Obstacles are cut before erosion, so the agent's radius is kept free
    // around them as it is along the ground's edges.
    for (const Footprint& fp : obstacles)
        rcMarkConvexPolyArea(&ctx, fp.verts.data(), static_cast<int>(fp.verts.size() / 3), fp.hmin, fp.hmax,
                             RC_NULL_AREA, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {nullptr, 0};
    // Layer partitioning: nearly the quality of watershed regions at half the cost.
    if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea)) return {nullptr, 0};

    RcPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return {nullptr, 0};
    if (contours->nconts == 0) return {nullptr, 0};
    RcPtr<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {nullptr, 0};
    RcPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return {nullptr, 0};
    if (mesh->npolys == 0 || mesh->nverts >= 0xffff) return {nullptr, 0};

    for (int i = 0; i < mesh->npolys; ++i)
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = mesh->verts;
    p.vertCount = mesh->nverts;
    p.polys = mesh->polys;
    p.polyAreas = mesh->areas;
    p.polyFlags = mesh->flags;
    p.polyCount = mesh->npolys;
    p.nvp = mesh->nvp;
    p.detailMeshes = detail->meshes;
    p.detailVerts = detail->verts;
    p.detailVertsCount = detail->nverts;
    p.detailTris = detail->tris;
    p.detailTriCount = detail->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = job.tx;
    p.tileY = job.tz;
    rcVcopy(p.bmin, mesh->bmin);
    rcVcopy(p.bmax, mesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {nullptr, 0};
    return {data, size};
}

int bitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

} // namespace

NavMeshPtr bakeNavMesh(const NavBakeInput& input, const NavBakeSettings& s) {
    if (input.walkable.empty() || s.cellSize <= 0 || s.cellHeight <= 0) return nullptr;
    Vec3 lo = input.walkable[0][0], hi = lo;
    for (const BoxCorners& box : input.walkable)
        for (const Vec3& c : box) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    hi.y += s.agentHeight;

    // Detour packs tile, polygon and salt into a 32-bit reference and needs
    // at least 10 salt bits: grow the tiles until the grid fits.
    int tileCells = std::max(16, s.tileCells);
    int tilesX = 0, tilesZ = 0, tileBits = 0;
    for (;;) {
        const float tileSize = static_cast<float>(tileCells) * s.cellSize;
        tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileSize)));
        tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileSize)));
        tileBits = bitsFor(tilesX * tilesZ);
        if (tileBits <= 12) break;
        tileCells *= 2;
    }
    const float tileSize = static_cast<float>(tileCells) * s.cellSize;

    NavMeshPtr nav(dtAllocNavMesh());
    if (!nav) return nullptr;
    dtNavMeshParams np{};
    np.orig[0] = lo.x;
    np.orig[1] = lo.y;
    np.orig[2] = lo.z;
    np.tileWidth = tileSize;
    np.tileHeight = tileSize;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << std::min(16, 22 - tileBits);
    if (dtStatusFailed(nav->init(&np))) return nullptr;

    const GroundSoup soup = groundSoup(input.walkable, s.maxSlopeDegrees);
    std::vector<Footprint> obstacles;
    for (const BoxCorners& box : input.obstacles) obstacles.push_back(footprint(box, s.agentHeight));

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = tileCells;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + 2 * cfg.borderSize;
    cfg.height = cfg.width;
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;

    // Tiles bake independently, on several threads; they are added to the
    // mesh in grid order, so the result is the same on any machine.
    const int jobs = tilesX * tilesZ;
    std::vector<std::pair<unsigned char*, int>> baked(static_cast<size_t>(jobs), {nullptr, 0});
    std::atomic<int> next{0};
    auto work = [&] {
        rcContext ctx(false);
        for (int i = next++; i < jobs; i = next++) {
            const int tx = i % tilesX, tz = i / tilesX;
            TileJob job{cfg, tx, tz};
            const float border = static_cast<float>(cfg.borderSize) * s.cellSize;
            job.cfg.bmin[0] = lo.x + static_cast<float>(tx) * tileSize - border;
            job.cfg.bmin[1] = lo.y;
            job.cfg.bmin[2] = lo.z + static_cast<float>(tz) * tileSize - border;
            job.cfg.bmax[0] = lo.x + static_cast<float>(tx + 1) * tileSize + border;
            job.cfg.bmax[1] = hi.y;
            job.cfg.bmax[2] = lo.z + static_cast<float>(tz + 1) * tileSize + border;
            baked[static_cast<size_t>(i)] = bakeTile(ctx, job, soup, obstacles, s);
        }
    };
    const int threads = std::clamp(s.bakeThreads > 0 ? s.bakeThreads : static_cast<int>(std::thread::hardware_concurrency()),
                                   1, std::min(jobs, 8));
    std::vector<std::thread> helpers;
    try {
        for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones running share the rest.
    }
    work();
    for (std::thread& t : helpers) t.join();

    int tiles = 0;
    for (auto [data, size] : baked) {
        if (!data) continue;
        if (dtStatusFailed(nav->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
        else ++tiles;
    }
    return tiles > 0 ? std::move(nav) : nullptr;
}

} // namespace eng
