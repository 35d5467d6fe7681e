#include "content/packer/make/Tracing.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace packer {
namespace {

constexpr double kThreshold = 0.5;

/// The opacity of each pixel, from 0 to 1, sampled at the pixel's centre. Around the canvas lies nothing, so
/// that ink at its edge is closed in as well.
class Samples {
public:
    explicit Samples(const Canvas& canvas) : m_size(canvas.size()) {
        cairo_surface_flush(canvas.surface());
        const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
        const int stride = cairo_image_surface_get_stride(canvas.surface());
        m_values.reserve(static_cast<size_t>(m_size.width) * m_size.height);
        for (int y = 0; y < m_size.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < m_size.width; ++x) m_values.push_back((row[x] >> 24) / 255.0);
        }
    }

    Extent size() const { return m_size; }
    double at(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_size.width || y >= m_size.height) return 0;
        return m_values[static_cast<size_t>(y) * m_size.width + x];
    }
    bool isInside(int x, int y) const { return at(x, y) >= kThreshold; }

private:
    Extent m_size;
    std::vector<double> m_values;
};

struct Corner {
    int x;
    int y;
};

/// Where the outline crosses the side of a cell between two samples, one inside and one outside.
struct Crossing {
    int64_t key;  ///< the same for the two cells that share the side
    Point place;
    bool entersInside;
};

/// The outline within the squares between four samples, as pieces from a crossing to the next, each with
/// the inside on the same hand. Following the pieces from cell to cell closes the contours.
class Pieces {
public:
    explicit Pieces(const Samples& samples) : m_samples(samples) {
        const Extent size = samples.size();
        for (int y = -1; y < size.height; ++y) {
            for (int x = -1; x < size.width; ++x) addCell(x, y);
        }
    }

    std::vector<Contour> contours() {
        std::vector<Contour> contours;
        while (!m_next.empty()) {
            Contour& contour = contours.emplace_back();
            int64_t key = m_next.begin()->first;
            for (auto found = m_next.find(key); found != m_next.end(); found = m_next.find(key)) {
                contour.push_back(m_places.at(key));
                key = found->second;
                m_next.erase(found);
            }
        }
        return contours;
    }

private:
    void addCell(int x, int y) {
        // Round the cell's corners in one turn, with each side after its corner.
        const std::array<Corner, 4> corners{{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}};
        std::array<Crossing, 4> crossings{};
        size_t count = 0;
        for (size_t side = 0; side < corners.size(); ++side) {
            const Corner from = corners[side];
            const Corner to = corners[(side + 1) % corners.size()];
            const bool fromInside = m_samples.isInside(from.x, from.y);
            if (fromInside != m_samples.isInside(to.x, to.y))
                crossings[count++] = crossingOf(from, to, !fromInside);
        }
        if (count == 0) return;

        // Where two opposite corners are inside, the middle of the cell tells whether they join.
        double middle = 0;
        for (const Corner corner : corners) middle += m_samples.at(corner.x, corner.y) / 4;
        const size_t reach = count == 4 && middle >= kThreshold ? 3 : 1;
        for (size_t index = 0; index < count; ++index) {
            if (!crossings[index].entersInside) continue;
            const Crossing& exit = crossings[(index + reach) % count];
            m_next[crossings[index].key] = exit.key;
            m_places[crossings[index].key] = crossings[index].place;
            m_places[exit.key] = exit.place;
        }
    }

    Crossing crossingOf(Corner from, Corner to, bool entersInside) const {
        const double start = m_samples.at(from.x, from.y);
        const double share = (kThreshold - start) / (m_samples.at(to.x, to.y) - start);
        const Corner low = from.x + from.y < to.x + to.y ? from : to;
        const int64_t key = (static_cast<int64_t>(low.y + 1) * (m_samples.size().width + 2) + low.x + 1) * 2 +
                            (from.x == to.x);
        return {key,
                {from.x + 0.5 + share * (to.x - from.x), from.y + 0.5 + share * (to.y - from.y)},
                entersInside};
    }

    const Samples& m_samples;
    std::unordered_map<int64_t, int64_t> m_next;
    std::unordered_map<int64_t, Point> m_places;
};

double distanceToLine(Point point, Point start, Point end) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(point.x - start.x, point.y - start.y);
    return std::abs(dx * (start.y - point.y) - dy * (start.x - point.x)) / length;
}

/// Keeps the corners from `first` to `last` that the line needs to stay within the tolerance.
void simplify(const Contour& line, size_t first, size_t last, double tolerance, Contour& kept) {
    double farthest = 0;
    size_t split = first;
    for (size_t index = first + 1; index < last; ++index) {
        const double distance = distanceToLine(line[index], line[first], line[last]);
        if (distance > farthest) {
            farthest = distance;
            split = index;
        }
    }
    if (farthest <= tolerance) return kept.push_back(line[first]);
    simplify(line, first, split, tolerance, kept);
    simplify(line, split, last, tolerance, kept);
}

Contour simplified(const Contour& contour, double tolerance) {
    if (contour.size() < 4) return contour;
    // Two far-apart corners split the closed line into two open ones.
    size_t opposite = 0;
    double farthest = 0;
    for (size_t index = 1; index < contour.size(); ++index) {
        const double distance = std::hypot(contour[index].x - contour[0].x, contour[index].y - contour[0].y);
        if (distance > farthest) {
            farthest = distance;
            opposite = index;
        }
    }
    Contour closed = contour;
    closed.push_back(contour[0]);
    Contour kept;
    simplify(closed, 0, opposite, tolerance, kept);
    simplify(closed, opposite, closed.size() - 1, tolerance, kept);
    return kept;
}

}  // namespace

std::vector<Contour> traceOutlines(const Canvas& canvas, double tolerance) {
    const Samples samples(canvas);
    std::vector<Contour> contours;
    for (const Contour& contour : Pieces(samples).contours()) {
        Contour line = simplified(contour, tolerance);
        if (line.size() >= 3) contours.push_back(std::move(line));
    }
    return contours;
}

double doubleArea(const Contour& contour) {
    double sum = 0;
    for (size_t index = 0; index < contour.size(); ++index) {
        const Point from = contour[index];
        const Point to = contour[(index + 1) % contour.size()];
        sum += from.x * to.y - to.x * from.y;
    }
    return sum;
}

}  // namespace packer
