#pragma once
// Quick moves over the mesh: most crowd updates move an agent a few
// centimetres inside the polygon it already stands in, where the full slide
// over the surface (a search from polygon to polygon, a merge of the
// corridor, a height from the polygon's detail triangles) finds just the
// point moved to, on the polygon's plane. On a flat polygon that answer is
// known without the search. Inside engine/nav only (it speaks Detour).
#include <DetourNavMesh.h>

#include <vector>

class dtPathCorridor;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng::nav_detail {

class NavSurface {
public:
    explicit NavSurface(const dtNavMesh& mesh);

    /// Moves the corridor's position to `to` (or as near as the surface
    /// allows), its first polygons following; the same answer as the
    /// corridor's own move, which it falls back to off a flat polygon. False
    /// where that move fails (the corridor then stays as it was).
    bool move(dtPathCorridor& corridor, const float* to, dtNavMeshQuery& query, const dtQueryFilter& filter) const;

private:
    /// Where `to` lies inside the flat polygon `ref` (flat: its vertices and
    /// its detail triangles at one height), that height.
    bool flatInside(dtPolyRef ref, const float* to, float& height) const;

    const dtNavMesh& mesh_;
    std::vector<std::vector<float>> flat_;   // per tile, per polygon: its height, NaN where not flat
};

} // namespace eng::nav_detail
