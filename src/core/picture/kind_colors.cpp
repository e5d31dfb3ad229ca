#include "picture/kind_colors.h"

#include <array>
#include <cmath>

#include "picture/board_picture.h"

namespace tessalune {

namespace {

constexpr double GoldenAngle = 137.50776405;  // degrees

// A hexiamond named by its letter: its piece number; 0 for any other kind.
int HexiamondPiece(const PieceKind& kind) {
    if (kind.Drawn || kind.Name.size() != 1 || kind.Name[0] < 'A' || kind.Name[0] >= 'A' + PieceCount) return 0;
    return kind.Name[0] - 'A' + 1;
}

Color FromHsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const double m = value - c;
    const auto channel = [m](double v) { return static_cast<Color>(std::lround((v + m) * 255.0)); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

}  // namespace

Color KindColor(const std::vector<PieceKind>& kinds, std::size_t kind, int shade) {
    shade %= KindShades;
    if (const int piece = HexiamondPiece(kinds[kind]); piece != 0) {
        const Color base = PieceColors[piece];
        if (shade == 0) return base;
        // Darker shades of the hexiamond's own colour, far apart for
        // shades next in turn.
        constexpr std::array<double, KindShades> Keep = {1.0, 0.7, 0.5, 0.85, 0.6, 0.4};
        const double keep = Keep[static_cast<std::size_t>(shade)];
        const auto channel = [&](int shift) { return static_cast<Color>(((base >> shift) & 0xFF) * keep) << shift; };
        return channel(16) | channel(8) | channel(0);
    }
    int other = 0;  // its place among the kinds that are no hexiamonds
    for (std::size_t k = 0; k < kind; ++k) other += HexiamondPiece(kinds[k]) == 0 ? 1 : 0;
    const double saturation = other % 2 == 0 ? 0.75 : 0.55;
    constexpr std::array<double, KindShades> Value = {1.0, 0.8, 0.6, 0.9, 0.7, 0.5};
    return FromHsv(other * GoldenAngle, saturation, Value[static_cast<std::size_t>(shade)]);
}

double ColorDistance(Color a, Color b) {
    const auto channel = [](Color c, int shift) { return static_cast<double>((c >> shift) & 0xFF); };
    const double redMean = (channel(a, 16) + channel(b, 16)) / 2.0;
    const double r = channel(a, 16) - channel(b, 16);
    const double g = channel(a, 8) - channel(b, 8);
    const double bl = channel(a, 0) - channel(b, 0);
    return std::sqrt((2.0 + redMean / 256.0) * r * r + 4.0 * g * g + (2.0 + (255.0 - redMean) / 256.0) * bl * bl);
}

}  // namespace tessalune
