#include "drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace make_assets {

namespace {

// Our own generator rather than <random> distributions, whose output may differ between
// standard libraries: the committed pictures must come out byte for byte the same everywhere.
class XorShift32 {
  public:
    explicit XorShift32(std::uint32_t state) : state_(state) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float between(float lo, float hi) { return lo + (hi - lo) * unit(); }

  private:
    std::uint32_t state_;
};

struct Rgb {
    float r, g, b;
};

Rgb rgbOf(std::uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFFu) / 255.0f,
            static_cast<float>((argb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(argb & 0xFFu) / 255.0f};
}

std::uint32_t opaque(Rgb c) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A stroke's centre line is a sum of two waves with whole numbers of periods across the
// picture, so the bands meet themselves where the texture closes round the ball.
struct Wave {
    float amplitude;
    int periods;
    float phase;
};

struct Stroke {
    Rgb colour;
    float centre;
    std::array<Wave, 2> waves;
    float halfWidth;
    float pressure;
    float pressurePhase;
};

float centreAt(const Stroke& s, float u) {
    float y = s.centre;
    for (const Wave& w : s.waves)
        y += w.amplitude * std::sin(kTau * static_cast<float>(w.periods) * u + w.phase);
    return y;
}

float slopeAt(const Stroke& s, float u, float width) {
    float dy = 0.0f;
    for (const Wave& w : s.waves) {
        float k = kTau * static_cast<float>(w.periods);
        dy += w.amplitude * k * std::cos(k * u + w.phase);
    }
    return dy / width;
}

// The paper's tooth: grain stretched along the strokes, since a crayon drags across the
// paper and leaves streaks rather than round dots. Wraps across the width like the strokes.
std::vector<float> paperTooth(int width, int height, XorShift32& random) {
    std::vector<float> fine(static_cast<std::size_t>(width) * height);
    for (float& v : fine) v = random.unit();
    auto at = [&](const std::vector<float>& f, int x, int y) {
        x = (x % width + width) % width;
        y = std::clamp(y, 0, height - 1);
        return f[static_cast<std::size_t>(y) * width + x];
    };

    std::vector<float> tooth(fine.size());
    constexpr int kAlong = 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float streak = 0.0f;
            for (int dx = -kAlong; dx <= kAlong; ++dx)
                streak +=
                    at(fine, x + dx, y) * 2.0f + at(fine, x + dx, y - 1) + at(fine, x + dx, y + 1);
            streak /= 4.0f * (2 * kAlong + 1);
            // Averaging flattens the contrast; stretch it back so the streaks stay visible.
            float v = 0.5f + (streak - 0.5f) * 3.2f + (at(fine, x, y) - 0.5f) * 0.35f;
            tooth[static_cast<std::size_t>(y) * width + x] = std::clamp(v, 0.0f, 1.0f);
        }
    }
    return tooth;
}

void drawStroke(std::vector<Rgb>& canvas, const std::vector<float>& tooth, int width, int height,
                const Stroke& s) {
    const float w = static_cast<float>(width);
    for (int x = 0; x < width; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / w;
        const float yc = centreAt(s, u);
        // Vertical distance overstates the distance to a steep stroke; this keeps the width even.
        const float slope = slopeAt(s, u, w);
        const float across = 1.0f / std::sqrt(1.0f + slope * slope);
        const float pressure = s.pressure * (0.85f + 0.15f * std::sin(kTau * u + s.pressurePhase));
        for (int y = 0; y < height; ++y) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const float t = tooth[i];
            float d = std::abs(static_cast<float>(y) + 0.5f - yc) * across;
            d += (t - 0.5f) * 3.0f;  // a ragged edge where the crayon skips over the grain
            const float cover = 1.0f - smoothstep(s.halfWidth - 2.5f, s.halfWidth + 2.0f, d);
            if (cover <= 0.0f) continue;
            const float deposit = cover * pressure * (0.5f + 0.5f * t);
            // Pigment filters the light, so layers darken each other as real wax does.
            Rgb& c = canvas[i];
            c.r *= 1.0f - deposit * (1.0f - s.colour.r);
            c.g *= 1.0f - deposit * (1.0f - s.colour.g);
            c.b *= 1.0f - deposit * (1.0f - s.colour.b);
        }
    }
}

}  // namespace

engine::Picture drawBall() {
    constexpr int kSize = 200;
    XorShift32 random(0x2545F491u);
    const std::vector<float> tooth = paperTooth(kSize, kSize, random);
    std::vector<Rgb> canvas(static_cast<std::size_t>(kSize) * kSize, Rgb{1.0f, 1.0f, 1.0f});

    // Lavender, rose red, yellow green, yellow, light blue, pink, orange, from the top.
    constexpr std::array<std::uint32_t, 7> kBands = {
        0xFFB9A4E8u, 0xFFEC7890u, 0xFFB4DC66u, 0xFFF8E464u, 0xFF88C8F2u, 0xFFF6A8CEu, 0xFFF9AE62u};
    constexpr float kSpacing = 27.0f;
    constexpr float kFirst = 19.0f;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        Stroke s{};
        s.colour = rgbOf(kBands[i]);
        s.centre = kFirst + kSpacing * static_cast<float>(i) + random.between(-1.5f, 1.5f);
        s.waves[0] = {random.between(3.0f, 5.5f), 1 + static_cast<int>(random.next() % 2),
                      random.between(0.0f, kTau)};
        s.waves[1] = {random.between(1.0f, 2.0f), 3 + static_cast<int>(random.next() % 2),
                      random.between(0.0f, kTau)};
        s.halfWidth = random.between(8.5f, 9.5f);
        s.pressure = random.between(0.85f, 0.95f);
        s.pressurePhase = random.between(0.0f, kTau);
        drawStroke(canvas, tooth, kSize, kSize, s);
    }

    // Thin and steep enough to run across several bands, so the ball's spin reads clearly.
    constexpr std::array<float, 3> kGreyCentres = {55.0f, 100.0f, 145.0f};
    for (float centre : kGreyCentres) {
        Stroke s{};
        s.colour = rgbOf(0xFF86868Cu);
        s.centre = centre + random.between(-4.0f, 4.0f);
        s.waves[0] = {random.between(18.0f, 26.0f), 1 + static_cast<int>(random.next() % 2),
                      random.between(0.0f, kTau)};
        s.waves[1] = {random.between(2.0f, 4.0f), 3 + static_cast<int>(random.next() % 3),
                      random.between(0.0f, kTau)};
        s.halfWidth = random.between(2.5f, 3.2f);
        s.pressure = random.between(0.75f, 0.85f);
        s.pressurePhase = random.between(0.0f, kTau);
        drawStroke(canvas, tooth, kSize, kSize, s);
    }

    engine::Picture picture(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            picture.setPixel(x, y, opaque(canvas[static_cast<std::size_t>(y) * kSize + x]));
    return picture;
}

engine::Picture drawChequer() {
    constexpr int kSquare = 8;
    constexpr std::uint32_t kBlack = 0xFF000000u;
    constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    engine::Picture picture(16 * kSquare, 4 * kSquare);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The dividing lines take the top pixel row of the squares below them, since the
            // band has no spare height for them.
            const bool divider = y > 0 && y % kSquare == 0;
            const bool white = (x / kSquare + y / kSquare) % 2 == 1;
            picture.setPixel(x, y, divider || !white ? kBlack : kWhite);
        }
    }
    return picture;
}

engine::Picture drawTunnel() {
    constexpr int kLineEvery = 5;
    engine::Picture picture(20, 200, kTunnelBlue);
    for (int y = kLineEvery; y < picture.height; y += kLineEvery)
        for (int x = 0; x < picture.width; ++x) picture.setPixel(x, y, kTunnelLineBlue);
    return picture;
}

}  // namespace make_assets
