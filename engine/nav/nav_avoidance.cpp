#include "engine/nav/nav_avoidance.hpp"

#include <DetourCommon.h>

#include <cfloat>
#include <cmath>

namespace eng::nav_detail {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kMaxPattern = (DT_MAX_PATTERN_DIVS * DT_MAX_PATTERN_RINGS + 1) * 2;

void normalize2D(float* v) {
    float d = dtMathSqrtf(v[0] * v[0] + v[2] * v[2]);
    if (d == 0) return;
    d = 1.0f / d;
    v[0] *= d;
    v[2] *= d;
}

/// Where the ray from `ap` along `u` crosses the segment `bp`-`bq`, as a share of `u`.
bool raySegment(const float* ap, const float* u, const float* bp, const float* bq, float& t) {
    float v[3], w[3];
    dtVsub(v, bq, bp);
    dtVsub(w, ap, bp);
    float d = dtVperp2D(u, v);
    if (dtMathFabsf(d) < 1e-6f) return false;
    d = 1.0f / d;
    t = dtVperp2D(v, w) * d;
    if (t < 0 || t > 1) return false;
    const float s = dtVperp2D(u, w) * d;
    return s >= 0 && s <= 1;
}

} // namespace

void VelocitySampler::addCircle(const float* pos, float rad, const float* vel, const float* dvel) {
    if (circles_ >= kMaxCircles) return;
    Circle& c = circle_[circles_++];
    dtVcopy(c.p, pos);
    c.rad = rad;
    dtVcopy(c.vel, vel);
    dtVcopy(c.dvel, dvel);
}

void VelocitySampler::addSegment(const float* p, const float* q) {
    if (segments_ >= kMaxSegments) return;
    Segment& s = segment_[segments_++];
    dtVcopy(s.p, p);
    dtVcopy(s.q, q);
}

void VelocitySampler::prepare(const float* pos, float rad, const float* dvel) {
    for (int i = 0; i < circles_; ++i) {
        Circle& c = circle_[i];
        const float orig[3] = {0, 0, 0};
        float dv[3];
        dtVsub(c.dp, c.p, pos);
        dtVnormalize(c.dp);
        dtVsub(dv, c.dvel, dvel);
        const float a = dtTriArea2D(orig, c.dp, dv);
        if (a < 0.01f) {
            c.np[0] = -c.dp[2];
            c.np[2] = c.dp[0];
        } else {
            c.np[0] = c.dp[2];
            c.np[2] = -c.dp[0];
        }
        c.np[1] = 0;
        // What the sweep of the two bodies reads of the neighbour alone.
        float s[3];
        dtVsub(s, c.p, pos);
        const float r = rad + c.rad;
        c.sx = s[0];
        c.sz = s[2];
        c.c = dtVdot2D(s, s) - r * r;
    }
    for (int i = 0; i < segments_; ++i) {
        Segment& s = segment_[i];
        const float r = 0.01f;
        float t;
        s.touch = dtDistancePtSegSqr2D(pos, s.p, s.q, t) < dtSqr(r);
    }
}

float VelocitySampler::penalty(const float* vcand, const float* pos, const float* vel, const float* dvel,
                               float minPenalty) const {
    const dtObstacleAvoidanceParams& p = params_;
    // Straying from the wanted and the current velocity.
    const float vpen = p.weightDesVel * (dtVdist2D(vcand, dvel) * invVmax_);
    const float vcpen = p.weightCurVel * (dtVdist2D(vcand, vel) * invVmax_);
    // The time to a hit that would make this sample no better than the best so far.
    const float minPen = minPenalty - vpen - vcpen;
    const float tThreshold = (p.weightToi / minPen - 0.1f) * p.horizTime;
    if (tThreshold - p.horizTime > -FLT_EPSILON) return minPenalty;

    float tmin = p.horizTime;
    float side = 0;
    int nside = 0;
    // Each side takes half the change (the other is taken to do the same).
    const float own[2] = {vcand[0] * 2 - vel[0], vcand[2] * 2 - vel[2]};
    for (int i = 0; i < circles_; ++i) {
        const Circle& c = circle_[i];
        const float vab[3] = {own[0] - c.vel[0], 0, own[1] - c.vel[2]};
        side += dtClamp(dtMin(dtVdot2D(c.dp, vab) * 0.5f + 0.5f, dtVdot2D(c.np, vab) * 2), 0.0f, 1.0f);
        nside++;
        // The sweep of the two bodies along the relative velocity.
        float a = dtVdot2D(vab, vab);
        if (a < 0.0001f) continue;
        const float b = vab[0] * c.sx + vab[2] * c.sz;
        const float d = b * b - a * c.c;
        if (d < 0.0f) continue;
        a = 1.0f / a;
        const float rd = dtMathSqrtf(d);
        float htmin = (b - rd) * a;
        const float htmax = (b + rd) * a;
        if (htmin < 0.0f && htmax > 0.0f) htmin = -htmin * 0.5f;   // overlapping: avoid more
        if (htmin >= 0.0f && htmin < tmin) {
            tmin = htmin;
            if (tmin < tThreshold) return minPenalty;
        }
    }
    for (int i = 0; i < segments_; ++i) {
        const Segment& s = segment_[i];
        float htmin = 0;
        if (s.touch) {
            // All but touching: no hit going away from it, else at once.
            float sdir[3], snorm[3];
            dtVsub(sdir, s.q, s.p);
            snorm[0] = -sdir[2];
            snorm[1] = 0;
            snorm[2] = sdir[0];
            if (dtVdot2D(snorm, vcand) < 0.0f) continue;
            htmin = 0.0f;
        } else if (!raySegment(pos, vcand, s.p, s.q, htmin)) {
            continue;
        }
        htmin *= 2.0f;   // walls ahead weigh less
        if (htmin < tmin) {
            tmin = htmin;
            if (tmin < tThreshold) return minPenalty;
        }
    }
    if (nside) side /= nside;
    const float spen = p.weightSide * side;
    const float tpen = p.weightToi * (1.0f / (0.1f + tmin * invHorizTime_));
    return vpen + vcpen + spen + tpen;
}

void VelocitySampler::sample(const float* pos, float rad, float vmax, const float* vel, const float* dvel,
                             float* nvel, const dtObstacleAvoidanceParams& params) {
    prepare(pos, rad, dvel);
    params_ = params;
    invHorizTime_ = 1.0f / params_.horizTime;
    invVmax_ = vmax > 0 ? 1.0f / vmax : FLT_MAX;
    dtVset(nvel, 0, 0, 0);

    // The pattern: the zero velocity, and rings of directions round the
    // wanted one, every other ring turned by half a division.
    const int nd = dtClamp(static_cast<int>(params_.adaptiveDivs), 1, DT_MAX_PATTERN_DIVS);
    const int nr = dtClamp(static_cast<int>(params_.adaptiveRings), 1, DT_MAX_PATTERN_RINGS);
    const int depth = static_cast<int>(params_.adaptiveDepth);
    const float da = (1.0f / static_cast<float>(nd)) * kPi * 2;
    if (turnFor_ != static_cast<float>(nd)) {
        turnFor_ = static_cast<float>(nd);
        turnCos_ = cosf(da);
        turnSin_ = sinf(da);
        halfCos_ = cosf(da * 0.5f);
        halfSin_ = sinf(da * 0.5f);
    }
    const float ca = turnCos_, sa = turnSin_;
    float ddir[6];
    dtVcopy(ddir, dvel);
    normalize2D(ddir);
    ddir[3] = ddir[0] * halfCos_ - ddir[2] * halfSin_;
    ddir[4] = ddir[1];
    ddir[5] = ddir[0] * halfSin_ + ddir[2] * halfCos_;
    float pat[kMaxPattern];
    int npat = 0;
    pat[npat * 2 + 0] = 0;
    pat[npat * 2 + 1] = 0;
    npat++;
    for (int j = 0; j < nr; ++j) {
        const float r = static_cast<float>(nr - j) / static_cast<float>(nr);
        pat[npat * 2 + 0] = ddir[(j % 2) * 3] * r;
        pat[npat * 2 + 1] = ddir[(j % 2) * 3 + 2] * r;
        float* last1 = pat + npat * 2;
        float* last2 = last1;
        npat++;
        for (int i = 1; i < nd - 1; i += 2) {
            pat[npat * 2 + 0] = last1[0] * ca + last1[1] * sa;   // one turn to the right
            pat[npat * 2 + 1] = -last1[0] * sa + last1[1] * ca;
            pat[npat * 2 + 2] = last2[0] * ca - last2[1] * sa;   // and to the left
            pat[npat * 2 + 3] = last2[0] * sa + last2[1] * ca;
            last1 = pat + npat * 2;
            last2 = last1 + 2;
            npat += 2;
        }
        if ((nd & 1) == 0) {   // an even pattern ends with one more to the left
            pat[npat * 2 + 0] = last2[0] * ca - last2[1] * sa;
            pat[npat * 2 + 1] = last2[0] * sa + last2[1] * ca;
            npat++;
        }
    }

    // Sampling, each round about the best of the last at half the reach.
    float cr = vmax * (1.0f - params_.velBias);
    float res[3] = {dvel[0] * params_.velBias, 0, dvel[2] * params_.velBias};
    const float vmax2 = dtSqr(vmax + 0.001f);
    for (int k = 0; k < depth; ++k) {
        float minPenalty = FLT_MAX;
        float bvel[3] = {0, 0, 0};
        for (int i = 0; i < npat; ++i) {
            const float vcand[3] = {res[0] + pat[i * 2 + 0] * cr, 0, res[2] + pat[i * 2 + 1] * cr};
            if (dtSqr(vcand[0]) + dtSqr(vcand[2]) > vmax2) continue;
            const float pen = penalty(vcand, pos, vel, dvel, minPenalty);
            if (pen < minPenalty) {
                minPenalty = pen;
                dtVcopy(bvel, vcand);
            }
        }
        dtVcopy(res, bvel);
        cr *= 0.5f;
    }
    dtVcopy(nvel, res);
}

} // namespace eng::nav_detail
