/*
 * Tidies an outline once, so that the rest can count on real turns in anticlockwise order:
 * outwards is to the right of each edge, and a left turn marks a convex corner. Inset moves
 * corners without adding or losing one, so corner i of the result still belongs to corner i of the
 * original. Triangles cuts off one ear at a time and answers in corner indices.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float STRAIGHT_SINE = 1e-4f;
constexpr float SAME_POINT_DISTANCE = 1e-5f;
// Keeps the inset of a needle-sharp corner from shooting off.
constexpr float MIN_MITRE_DIVISOR = 0.05f;
constexpr int INSET_TRIES = 8;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// 1 if the way from a through b to c turns left, -1 if right, and 0 if it runs straight.
int Turn(Vec2 a, Vec2 b, Vec2 c) {
    const float cross = Cross(b - a, c - b);
    // The cross product is both lengths times the sine of the turn, so this tolerance holds at any
    // scale.
    const float tolerance = STRAIGHT_SINE * glm::distance(a, b) * glm::distance(b, c);
    return (cross > tolerance) - (cross < -tolerance);
}

} // namespace

Polygon::Polygon(std::vector<Vec2> outline) : corners(std::move(outline)) {
    // Goes backwards, so that erasing leaves the corners still to be looked at in place. Of a run
    // of equal points the last one stays, since no turn is measured from a twin before it.
    for (size_t i = corners.size(); i-- > 0;) {
        const Vec2 before = Corner(i + corners.size() - 1), after = Corner(i + 1);
        if (glm::distance(corners[i], after) < SAME_POINT_DISTANCE ||
            (glm::distance(before, corners[i]) >= SAME_POINT_DISTANCE &&
             Turn(before, corners[i], after) == 0)) {
            corners.erase(corners.begin() + i);
        }
    }
    float area = 0;
    // Twice the signed area: (0, 0), (0, 1), (1, 0) gives -1, which is clockwise, and is reversed.
    for (size_t i = 0; i < corners.size(); ++i) area += Cross(Corner(i), Corner(i + 1));
    if (area < 0) std::reverse(corners.begin(), corners.end());
}

Vec2 Polygon::OutwardNormal(size_t edge) const {
    const Vec2 along = glm::normalize(Edge(edge));
    return {along.y, -along.x};
}

Polygon Polygon::Inset(float distance) const {
    Polygon inset = *this;
    // Halves the distance until no edge turns round, down to 1/128 of it, and otherwise returns
    // the outline unchanged.
    for (int tries = 0; tries < INSET_TRIES; ++tries, distance /= 2) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 before = OutwardNormal(i + corners.size() - 1), after = OutwardNormal(i);
            // Long enough to move both edges by the full distance: 1.41 at a square corner.
            const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), MIN_MITRE_DIVISOR);
            inset.corners[i] = corners[i] - mitre * distance;
        }
        if (inset.RunsLike(*this)) return inset;
    }
    return *this;
}

bool Polygon::RunsLike(const Polygon& other) const {
    for (size_t i = 0; i < corners.size(); ++i) {
        if (glm::dot(Edge(i), other.Edge(i)) <= 0) return false;
    }
    return true;
}

std::vector<std::array<uint32_t, 3>> Polygon::Triangles() const {
    std::vector<uint32_t> remaining(corners.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    // An outline that crosses itself runs out of ears, and is left with a hole.
    for (size_t i = 0, misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const size_t count = remaining.size();
        // After a cut this skips a corner, which spreads the ears: a hexagon loses 1, 3 and 5, and
        // (0, 2, 4) is left.
        i = (i + 1) % count;
        const std::array<uint32_t, 3> ear{remaining[(i + count - 1) % count], remaining[i],
                                          remaining[(i + 1) % count]};
        if (IsEar(ear, remaining)) {
            triangles.push_back(ear);
            remaining.erase(remaining.begin() + i);
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

bool Polygon::IsEar(const std::array<uint32_t, 3>& ear, const std::vector<uint32_t>& remaining) const {
    const Vec2 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
    if (Turn(a, b, c) <= 0) return false;
    return std::none_of(remaining.begin(), remaining.end(), [&](uint32_t index) {
        const Vec2 point = corners[index];
        if (point == a || point == b || point == c) return false;
        return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
    });
}
