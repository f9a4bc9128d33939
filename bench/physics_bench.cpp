// Physics queries and the contact phase over the farm's grid, each beside a baseline in the
// same run: ray probes and overlap queries against a brute-force pass over every shape (no
// tree), and the contact phase against testing every pair each frame.
#include <benchmark/benchmark.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

// Lays out one fixed scene in two forms, as colliders in an engine and as Box2D polygons already
// in world coordinates, and times the engine's answers against plain loops over the polygons. The
// query benchmarks step through the same 64 pseudo-random probes, so a tree run and its baseline
// are asked the same questions. Setup ends with a contact delivery, which keeps the first pass
// over new colliders out of the timed loops. A change to a shape or position on one side needs the
// same change on the other, or the two times no longer compare.
constexpr int kSide = 16;  // the map is a 16 × 16 diamond of cells
constexpr float kHalfW = 0.725f, kHalfH = 0.365f;

PolygonShape cellShape() { return {{{0, kHalfH}, {kHalfW, 0}, {0, -kHalfH}, {-kHalfW, 0}}}; }
// Turns a row-by-row index into a diamond-grid position: a column step goes right and down, a row
// step left and down. Index 200 is row 12, column 8, which gives x = -4 * 0.725 = -2.9 and y = -20
// * 0.365 = -7.3.
Vec2 cellCentre(int i) {
    int row = i / kSide, col = i % kSide;
    return {(col - row) * kHalfW, -(col + row) * kHalfH};
}

/// Deterministic probe points spread over the map, and directions.
struct Probes {
    std::vector<Vec2> points, directions;
    explicit Probes(int n) {
        uint32_t s = 12345;
        auto next = [&] {
            // The unsigned 32-bit product wraps by definition, so the sequence is the same on each
            // run and machine.
            s = s * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds
            // up to 1. The cell index below relies on this: its product stays under 256.
            return float(s >> 8) / float(1 << 24);
        };
        for (int i = 0; i < n; ++i) {
            Vec2 c = cellCentre(int(next() * kSide * kSide));
            // Each offset is at most half of the half-extent, and a diamond holds the points where
            // the two fractions add up to at most 1. With 0.5 + 0.5 as the extreme, a probe stays
            // within its own cell.
            points.push_back({c.x + (next() - 0.5f) * kHalfW, c.y + (next() - 0.5f) * kHalfH});
            float a = next() * 6.2831853f;
            directions.push_back({std::cos(a), std::sin(a)});
        }
    }
};

b2PolygonShape worldDiamond(Vec2 c, float hw = kHalfW, float hh = kHalfH) {
    // The corners are world positions rather than offsets from a body, which is why the tests on
    // these shapes pass the identity transform.
    b2Vec2 pts[4] = {{c.x, c.y + hh}, {c.x + hw, c.y}, {c.x, c.y - hh}, {c.x - hw, c.y}};
    b2PolygonShape s;
    s.Set(pts, 4);
    // Box2D gives polygons a small skin radius that b2TestOverlap takes into account. Zero makes
    // it compare the bare outlines.
    s.m_radius = 0;
    return s;
}

const b2Transform& identity() {
    static b2Transform xf = [] {
        b2Transform t;
        t.SetIdentity();
        return t;
    }();
    return xf;
}

/// The grid as colliders in an engine, and the same shapes as plain Box2D polygons.
struct Farm {
    Engine engine;
    std::vector<GameObject*> cells;
    // Entry i is the polygon of cell i, in the order the constructor creates the colliders.
    std::vector<b2PolygonShape> shapes;
    Farm() {
        for (int i = 0; i < kSide * kSide; ++i) {
            GameObject& o = engine.create("cell");
            Vec2 c = cellCentre(i);
            o.setPosition({c.x, c.y, 0});
            o.add<Collider>(cellShape(), true);
            cells.push_back(&o);
            shapes.push_back(worldDiamond(c));
        }
        engine.physics().deliverNewContacts();
    }
};

constexpr float kProbeLength = 3;  // a few cells
const Probes& probes() {
    // Built once and shared, so the benchmarks that use it see identical points and directions.
    static Probes p(64);
    return p;
}

void BM_RayProbe_Tree(benchmark::State& state) {
    Farm farm;
    const Probes& p = probes();
    size_t i = 0;
    for (auto _ : state) {
        auto hit = farm.engine.physics().raycast(p.points[i], p.directions[i], kProbeLength);
        benchmark::DoNotOptimize(hit);
        i = (i + 1) % p.points.size();
    }
}
BENCHMARK(BM_RayProbe_Tree);

void BM_RayProbe_BruteForce(benchmark::State& state) {
    Farm farm;
    const Probes& p = probes();
    size_t i = 0;
    for (auto _ : state) {
        b2RayCastInput in;
        in.p1 = {p.points[i].x, p.points[i].y};
        // The ray is given by its end points, so fractions count in units of the probe length: 0.5
        // means 1.5 world units from the start.
        in.p2 = in.p1 + kProbeLength * b2Vec2(p.directions[i].x, p.directions[i].y);
        in.maxFraction = 1;
        int best = -1;
        float bestFraction = 2;
        for (size_t k = 0; k < farm.shapes.size(); ++k) {
            b2RayCastOutput out;
            // Box2D's polygon ray cast reports no hit when the ray starts inside the shape, so
            // that case is tested first and counts as a hit at distance 0. A miss gets 2, beyond
            // the largest real fraction of 1.
            float f = farm.shapes[k].TestPoint(identity(), in.p1) ? 0.f
                      : farm.shapes[k].RayCast(&out, in, identity(), 0) ? out.fraction
                                                                          : 2.f;
            if (f <= bestFraction) {  // the later shape wins a tie
                bestFraction = f;
                best = int(k);
            }
        }
        benchmark::DoNotOptimize(best);
        i = (i + 1) % p.points.size();
    }
}
BENCHMARK(BM_RayProbe_BruteForce);

void BM_OverlapPoint_Tree(benchmark::State& state) {
    Farm farm;
    const Probes& p = probes();
    size_t i = 0;
    for (auto _ : state) {
        auto hits = farm.engine.physics().overlapPoint(p.points[i]);
        benchmark::DoNotOptimize(hits);
        i = (i + 1) % p.points.size();
    }
}
BENCHMARK(BM_OverlapPoint_Tree);

void BM_OverlapPoint_BruteForce(benchmark::State& state) {
    Farm farm;
    const Probes& p = probes();
    size_t i = 0;
    for (auto _ : state) {
        // Created anew for each query, so the cost of growing the result list is part of the
        // measured time.
        std::vector<int> hits;
        b2Vec2 q(p.points[i].x, p.points[i].y);
        for (size_t k = 0; k < farm.shapes.size(); ++k)
            if (farm.shapes[k].TestPoint(identity(), q)) hits.push_back(int(k));
        benchmark::DoNotOptimize(hits);
        i = (i + 1) % p.points.size();
    }
}
BENCHMARK(BM_OverlapPoint_BruteForce);

// A tree-sized query shape (0.8 × 0.4 diamond) standing at each probe point.
void BM_OverlapCollider_Tree(benchmark::State& state) {
    Farm farm;
    std::vector<Collider*> queries;
    // The 64 query colliders are created before timing starts and stay in the engine, which then
    // holds 320 colliders.
    for (Vec2 q : probes().points) {
        GameObject& o = farm.engine.create("probe");
        o.setPosition({q.x, q.y, 0});
        PolygonShape diamond{{{0, 0.2f}, {0.4f, 0}, {0, -0.2f}, {-0.4f, 0}}};
        queries.push_back(&o.add<Collider>(diamond));
    }
    farm.engine.physics().deliverNewContacts();
    size_t i = 0;
    for (auto _ : state) {
        auto hits = farm.engine.physics().overlapping(*queries[i]);
        benchmark::DoNotOptimize(hits);
        i = (i + 1) % queries.size();
    }
}
BENCHMARK(BM_OverlapCollider_Tree);

void BM_OverlapCollider_BruteForce(benchmark::State& state) {
    Farm farm;
    std::vector<b2PolygonShape> queries;
    // Half extents of 0.4 and 0.2 give the same diamond as the collider version, moved to the
    // probe point ahead of the timed loop.
    for (Vec2 q : probes().points) queries.push_back(worldDiamond(q, 0.4f, 0.2f));
    size_t i = 0;
    for (auto _ : state) {
        std::vector<int> hits;
        for (size_t k = 0; k < farm.shapes.size(); ++k)
            if (b2TestOverlap(&queries[i], 0, &farm.shapes[k], 0, identity(), identity()))
                hits.push_back(int(k));
        benchmark::DoNotOptimize(hits);
        i = (i + 1) % queries.size();
    }
}
BENCHMARK(BM_OverlapCollider_BruteForce);

// ---- the contact phase with 600 colliders: the grid plus 344 things standing on cells -----

struct Crowd : Farm {
    std::vector<GameObject*> things;
    GameObject* camera;
    Crowd() {
        for (int i = 0; i < 344; ++i) {
            GameObject& o = engine.create("thing");
            // 7 and 256 share no factor, so the first 256 things land on 256 different cells and
            // the remaining 88 start over from cell 0 as second occupants.
            Vec2 c = cellCentre((i * 7) % (kSide * kSide));
            o.setPosition({c.x, c.y + 0.2f, 0});
            o.add<Collider>(BoxShape{{0.5f, 0.5f}}, true);
            things.push_back(&o);
        }
        camera = &engine.create("camera");  // moves, but has no collider
        engine.physics().deliverNewContacts();
    }
};

void BM_Contacts600_Idle(benchmark::State& state) {
    Crowd crowd;
    // Nothing moves between calls, so this is the price of a frame in which no contact can change.
    for (auto _ : state) crowd.engine.physics().deliverNewContacts();
}
BENCHMARK(BM_Contacts600_Idle);

void BM_Contacts600_OtherObjectMoved(benchmark::State& state) {
    Crowd crowd;
    float x = 0;
    for (auto _ : state) {
        // x grows by 0.01 each time, so the object really changes position in each iteration while
        // the colliders stay where they are.
        crowd.camera->setPosition({x += 0.01f, 0, 0});
        crowd.engine.physics().deliverNewContacts();
    }
}
BENCHMARK(BM_Contacts600_OtherObjectMoved);

void BM_Contacts600_OneColliderMoved(benchmark::State& state) {
    Crowd crowd;
    GameObject* mover = crowd.things.front();
    Vec2 a = cellCentre(3), b = cellCentre(200);
    bool flip = false;
    for (auto _ : state) {
        // The flag flips before it is read, so the first iteration goes to cell 200 and the next
        // to cell 3. The target differs from the current position each time, so no iteration is a
        // move in place.
        Vec2 to = (flip = !flip) ? b : a;  // leaves one set of contacts, enters another
        mover->setPosition({to.x, to.y, 0});
        crowd.engine.physics().deliverNewContacts();
    }
}
BENCHMARK(BM_Contacts600_OneColliderMoved);

// Baseline: every pair tested each frame, as a contact phase without a broad phase would.
void BM_Contacts600_AllPairsBaseline(benchmark::State& state) {
    Crowd crowd;
    std::vector<b2PolygonShape> all = crowd.shapes;
    for (GameObject* t : crowd.things) {
        Vec3 p = t->position();
        b2PolygonShape s;
        // SetAsBox takes half extents, so 0.25 matches the things' 0.5 wide boxes. The centre
        // argument puts the box straight into world coordinates, like the cell polygons.
        s.SetAsBox(0.25f, 0.25f, {p.x, p.y}, 0);
        s.m_radius = 0;
        all.push_back(s);
    }
    for (auto _ : state) {
        int overlaps = 0;
        // Starting j after i visits each unordered pair once and skips a shape against itself: 600
        // * 599 / 2 = 179,700 tests per iteration.
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                overlaps += b2TestOverlap(&all[i], 0, &all[j], 0, identity(), identity());
        benchmark::DoNotOptimize(overlaps);
    }
}
BENCHMARK(BM_Contacts600_AllPairsBaseline);

}  // namespace
}  // namespace farm

BENCHMARK_MAIN();
