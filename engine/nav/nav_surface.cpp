#include "engine/nav/nav_surface.hpp"

#include <DetourCommon.h>
#include <DetourPathCorridor.h>

#include <cmath>
#include <limits>

namespace eng::nav_detail {

namespace {

constexpr float kNotFlat = std::numeric_limits<float>::quiet_NaN();

/// The one height of every vertex of the polygon and of its detail mesh, or NaN.
float flatHeight(const dtMeshTile& tile, int index) {
    const dtPoly& poly = tile.polys[index];
    if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION || poly.vertCount == 0) return kNotFlat;
    const float height = tile.verts[poly.verts[0] * 3 + 1];
    for (int i = 0; i < poly.vertCount; ++i)
        if (tile.verts[poly.verts[i] * 3 + 1] != height) return kNotFlat;
    if (!tile.detailMeshes) return height;
    const dtPolyDetail& detail = tile.detailMeshes[index];
    for (unsigned int i = 0; i < detail.vertCount; ++i)
        if (tile.detailVerts[(detail.vertBase + i) * 3 + 1] != height) return kNotFlat;
    return height;
}

} // namespace

NavSurface::NavSurface(const dtNavMesh& mesh) : mesh_(mesh) {
    flat_.resize(static_cast<size_t>(mesh.getMaxTiles()));
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        std::vector<float>& heights = flat_[static_cast<size_t>(t)];
        heights.resize(static_cast<size_t>(tile->header->polyCount));
        for (int p = 0; p < tile->header->polyCount; ++p) heights[static_cast<size_t>(p)] = flatHeight(*tile, p);
    }
}

bool NavSurface::flatInside(dtPolyRef ref, const float* to, float& height) const {
    unsigned int salt = 0, t = 0, p = 0;
    mesh_.decodePolyId(ref, salt, t, p);
    if (t >= flat_.size() || p >= flat_[t].size()) return false;
    const float h = flat_[t][p];
    if (std::isnan(h)) return false;
    const dtMeshTile* tile = mesh_.getTile(static_cast<int>(t));
    if (tile->salt != salt) return false;
    const dtPoly& poly = tile->polys[p];
    float verts[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < poly.vertCount; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly.verts[i] * 3]);
    if (!dtPointInPolygon(to, verts, poly.vertCount)) return false;
    height = h;
    return true;
}

bool NavSurface::move(dtPathCorridor& corridor, const float* to, dtNavMeshQuery& query,
                      const dtQueryFilter& filter) const {
    // Inside the first polygon the slide ends at `to` itself, the corridor
    // keeps its polygons, and the height is the polygon's.
    // The corridor has no setter for its position alone; the position it
    // hands out is its own (mutable) member.
    float height = 0;
    if (corridor.getPathCount() > 0 && flatInside(corridor.getFirstPoly(), to, height)) {
        float* at = const_cast<float*>(corridor.getPos());
        at[0] = to[0];
        at[1] = height;
        at[2] = to[2];
        return true;
    }
    return corridor.movePosition(to, &query, &filter);
}

} // namespace eng::nav_detail
