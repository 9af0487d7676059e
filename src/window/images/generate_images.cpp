// Draws Kelamor's bundled pictures and writes them, with the resource file that lists them,
// into one folder:
//   background.png     756x483 navy textured surface with the "TÜRKÇE KELAMOR" title banner
//                      near the bottom (rows 410-457); its mean colour is held at (33,33,119)
//   kelamor-N.png      the open-book application icon, 32-bit, N = 16 32 48 64 128 256
//   kelamor.ico        the same icon at 48, 32 and 16 px, each in 16 colours, 256 colours and
//                      32-bit BGRA (nine images)
//
// The pictures are committed next to this file, and the build compiles them into the
// program's resources (src/window/CMakeLists.txt). After changing the drawing, regenerate
// them with:
//   cmake --build <build-dir> --target kelamor_images_regenerate
// or run the tool directly:  kelamor_generate_images <output-folder>
//
// Everything is deterministic: the texture comes from a seeded hash, not a random generator,
// so two runs on the same fonts produce identical files.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Palette of the program's look.

constexpr QColor kNavy{33, 33, 119};
constexpr QColor kNavyDeep{20, 22, 78};
constexpr QColor kOrange{228, 121, 69};
constexpr QColor kOrangeDark{178, 84, 42};
constexpr QColor kPage{255, 255, 255};
constexpr QColor kPageShade{214, 220, 238};

constexpr int kBackgroundWidth = 756;
constexpr int kBackgroundHeight = 483;
constexpr int kBannerTop = 410;     // first row the banner may touch
constexpr int kBannerBottom = 457;  // last row the banner may touch
constexpr std::array<double, 3> kBackgroundMean{33.0, 33.0, 119.0};

// ---------------------------------------------------------------------------------------------
// Deterministic noise.

// Integer hash of a lattice point; the seed picks an independent field.
std::uint32_t hashPoint(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Hash mapped to [-1, 1].
double signedHash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<double>(hashPoint(x, y, seed)) / 2147483647.5 - 1.0;
}

double smooth(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Smoothly interpolated lattice noise in [-1, 1].
double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = signedHash(ix, iy, seed);
    const double b = signedHash(ix + 1, iy, seed);
    const double c = signedHash(ix, iy + 1, seed);
    const double d = signedHash(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// A few octaves of lattice noise, roughly in [-1, 1].
double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------------------------
// Background.

// Brightness multiplier per pixel: soft light from above, a woven-cloth fibre pattern, mottling
// and fine grain. Colour = base colour x multiplier, so the hue stays navy everywhere.
class ClothTexture {
  public:
    ClothTexture(int width, int height) : width_(width), height_(height) {
        factors_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        std::vector<double> rowFibre(static_cast<std::size_t>(height));
        std::vector<double> columnFibre(static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            rowFibre[static_cast<std::size_t>(y)] =
                0.6 * signedHash(0, y, 11u) + 0.4 * valueNoise(y / 3.0, 0.5, 12u);
        }
        for (int x = 0; x < width; ++x) {
            columnFibre[static_cast<std::size_t>(x)] =
                0.6 * signedHash(x, 0, 13u) + 0.4 * valueNoise(x / 3.0, 0.5, 14u);
        }
        const double cx = width * 0.5;
        const double cy = height * 0.38;
        const double radius = std::hypot(width * 0.62, height * 0.75);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double d = std::hypot(x - cx, y - cy) / radius;
                const double light = 1.16 - 0.42 * d * d;
                const double mottle = 0.11 * fractalNoise(x / 80.0, y / 80.0, 21u, 5);
                // The weave shows more where the mottling is brighter, like cloth catching light.
                const double weave =
                    (0.05 + 0.2 * mottle) * (rowFibre[static_cast<std::size_t>(y)] +
                                             columnFibre[static_cast<std::size_t>(x)]);
                const double grain = 0.08 * signedHash(x, y, 31u);
                factors_.push_back(light + mottle + weave + grain);
            }
        }
    }

    // Paints base x factor, rounded and clamped, into an opaque image.
    QImage render(const std::array<double, 3>& base) const {
        QImage image(width_, height_, QImage::Format_RGB32);
        std::size_t i = 0;
        for (int y = 0; y < height_; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width_; ++x) {
                const double f = factors_[i++];
                line[x] = qRgb(channel(base[0] * f), channel(base[1] * f), channel(base[2] * f));
            }
        }
        return image;
    }

    double meanFactor() const {
        double sum = 0.0;
        for (const double f : factors_) {
            sum += f;
        }
        return sum / static_cast<double>(factors_.size());
    }

  private:
    static int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

    int width_;
    int height_;
    std::vector<double> factors_;
};

std::array<double, 3> meanColour(const QImage& image) {
    std::array<double, 3> sum{};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            sum[0] += qRed(line[x]);
            sum[1] += qGreen(line[x]);
            sum[2] += qBlue(line[x]);
        }
    }
    const double count = static_cast<double>(image.width()) * image.height();
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

// Separable [1 2 1] blur of a premultiplied image, used to soften the title's shadow edge.
QImage softened(const QImage& source) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    auto at = [&](int x, int y) {
        return src.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::array<int, 4> acc{};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int weight = (2 - std::abs(dx)) * (2 - std::abs(dy));
                    const QRgb p = at(x + dx, y + dy);
                    acc[0] += weight * qRed(p);
                    acc[1] += weight * qGreen(p);
                    acc[2] += weight * qBlue(p);
                    acc[3] += weight * qAlpha(p);
                }
            }
            out.setPixel(x, y, qRgba(acc[0] / 16, acc[1] / 16, acc[2] / 16, acc[3] / 16));
        }
    }
    return out;
}

QFont titleFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(100);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6.0);
    const QFontInfo info(font);
    if (info.family() != font.family()) {
        std::fprintf(stderr, "note: title drawn in %s, not %s\n", qPrintable(info.family()),
                     qPrintable(font.family()));
    }
    return font;
}

// The title with its drop shadow on a transparent layer the size of the background.
QImage titleLayer() {
    constexpr double kTextHeight = 38.0;  // from the dots of Ü to the cedilla of Ç
    constexpr QPointF kShadowOffset{3.0, 3.0};

    QPainterPath text;
    text.addText(0.0, 0.0, titleFont(), QStringLiteral("TÜRKÇE KELAMOR"));
    const QRectF raw = text.boundingRect();
    const double scale = kTextHeight / raw.height();
    // Centre the text itself across the width; centre text plus shadow within the band.
    const double left = (kBackgroundWidth - raw.width() * scale) / 2.0;
    const double bandMiddle = (kBannerTop + kBannerBottom + 1) / 2.0;
    const double top = bandMiddle - (kTextHeight + kShadowOffset.y()) / 2.0;
    QTransform place;
    place.translate(left, top);
    place.scale(scale, scale);
    place.translate(-raw.left(), -raw.top());
    const QPainterPath placed = place.map(text);

    QImage shadow(kBackgroundWidth, kBackgroundHeight, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 6, 32, 235));
        p.drawPath(placed.translated(kShadowOffset));
    }
    QImage layer = softened(shadow);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(placed);
    return layer;
}

// Rows [first, last] that hold any non-transparent pixel of a layer.
std::pair<int, int> usedRows(const QImage& layer) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        const bool used = std::any_of(line, line + layer.width(), [](QRgb c) { return qAlpha(c); });
        if (used) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

std::optional<QImage> drawBackground() {
    const QImage title = titleLayer();
    const auto [first, last] = usedRows(title);
    if (first < kBannerTop || last > kBannerBottom) {
        std::fprintf(stderr, "error: title covers rows %d-%d, outside %d-%d\n", first, last,
                     kBannerTop, kBannerBottom);
        return std::nullopt;
    }
    std::printf("title banner: rows %d-%d\n", first, last);

    // The white title lifts the mean, so the texture's base colour is lowered until the
    // finished picture, title included, averages to the wanted navy.
    const ClothTexture texture(kBackgroundWidth, kBackgroundHeight);
    std::array<double, 3> base{};
    for (std::size_t c = 0; c < 3; ++c) {
        base[c] = kBackgroundMean[c] / texture.meanFactor();
    }
    QImage image;
    for (int round = 0; round < 8; ++round) {
        image = texture.render(base);
        {
            QPainter p(&image);
            p.drawImage(0, 0, title);
        }
        const auto mean = meanColour(image);
        double worst = 0.0;
        for (std::size_t c = 0; c < 3; ++c) {
            const double error = kBackgroundMean[c] - mean[c];
            worst = std::max(worst, std::abs(error));
            base[c] += error / texture.meanFactor();
        }
        if (worst < 0.05) {
            break;
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Application icon: an open book, navy hardcover, white pages and an orange ribbon marker.

// At 16 px the curves of the scaled drawing smear into grey, so the book is laid out pixel by
// pixel instead, keeping the shapes and colours of the larger sizes.
QImage drawSmallIcon() {
    constexpr std::array<const char*, 16> kRows{
        "................",  //
        "................",  //
        ".DDDDD....OODDD.",  // page tops rise towards the outer edges
        ".DWWWWDDDDOOWWD.",  //
        "NDWWWWWGGWOOWWDN",  //
        "NDLLLLWGGWOOLLDN",  // lines of text
        "NDWWWWWGGWOOWWDN",  //
        "NDLLLLWGGWOOLLDN",  //
        "NDWWWWWGGWOOWWDN",  //
        "NDLLLLWGGWOOLWDN",  // the right page's paragraph ends short
        "NDWWWWWGGWOOWWDN",  //
        "NDWWWWWGGWOOWWDN",  //
        "NDDDDWWGGWOODDDN",  // page bottoms dip towards the spine
        "NNNNNDDDDDOONNNN",  //
        "....NNNNNNOO....",  // cover under the spine
        "..........OO....",  // ribbon end
    };
    const QColor ink(118, 122, 184);
    const QColor gutter(178, 186, 222);
    auto colourOf = [&](char code) -> std::optional<QColor> {
        switch (code) {
            case 'N':
                return kNavy;
            case 'D':
                return kNavyDeep;
            case 'W':
                return kPage;
            case 'G':
                return gutter;
            case 'L':
                return ink;
            case 'O':
                return kOrange;
            default:
                return std::nullopt;
        }
    };
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (const auto colour = colourOf(kRows[static_cast<std::size_t>(y)][x])) {
                p.fillRect(x, y, 1, 1, *colour);
            }
        }
    }
    return image;
}

// Paints the icon into a square of `size` pixels. The drawing lives on a 64-unit grid whose
// main edges fall on multiples of 4, so they land on whole pixels at every size.
QImage drawIcon(int size) {
    if (size <= 16) {
        return drawSmallIcon();
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double unitsPerPixel = 64.0 / size;
    p.scale(1.0 / unitsPerPixel, 1.0 / unitsPerPixel);
    // Outlines at least one device pixel wide so the shape holds at 32 px.
    const double outline = std::max(1.0, size / 40.0) * unitsPerPixel;

    // Hardcover, showing round the sides and under the pages.
    QPainterPath cover;
    cover.moveTo(2, 16);
    cover.lineTo(32, 20);
    cover.lineTo(62, 16);
    cover.lineTo(62, 52);
    cover.quadTo(46, 52, 32, 58);
    cover.quadTo(18, 52, 2, 52);
    cover.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPath(cover);

    // One page of the spread; the right one is its mirror image.
    auto page = [](double lift) {
        QPainterPath path;
        path.moveTo(6, 12 - lift);
        path.quadTo(20, 8 - lift, 32, 16 - lift);
        path.lineTo(32, 52 - lift);
        path.quadTo(20, 44 - lift, 6, 48 - lift);
        path.closeSubpath();
        return path;
    };
    QTransform mirror;
    mirror.translate(64, 0);
    mirror.scale(-1, 1);

    // Edges of the pages underneath, so the book has some thickness.
    p.setBrush(kPageShade);
    p.setPen(QPen(kNavyDeep, outline * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPainterPath under = page(-2.0);
    p.drawPath(under);
    p.drawPath(mirror.map(under));

    const QPainterPath left = page(0.0);
    const QPainterPath right = mirror.map(left);
    QLinearGradient leftShade(6, 0, 32, 0);
    leftShade.setColorAt(0.0, kPage);
    leftShade.setColorAt(0.75, kPage);
    leftShade.setColorAt(1.0, kPageShade);
    QLinearGradient rightShade(58, 0, 32, 0);
    rightShade.setStops(leftShade.stops());
    p.setPen(QPen(kNavyDeep, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(leftShade);
    p.drawPath(left);
    p.setBrush(rightShade);
    p.drawPath(right);

    // Lines of text following the page curve; fewer when small so they stay apart.
    const int lineCount = size < 64 ? 4 : 5;
    const double firstLine = 20.0;
    const double lineStep = size < 64 ? 6.5 : 5.5;
    const double lineWidth = std::max(1.0, size / 32.0) * unitsPerPixel;
    QColor ink = kNavy;
    ink.setAlpha(150);
    p.setPen(QPen(ink, lineWidth, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < lineCount; ++i) {
        const double y = firstLine + i * lineStep;
        QPainterPath line;
        line.moveTo(10, y - 4);
        line.quadTo(20, y - 6, 28, y - 1);
        p.drawPath(line);
        // The right page carries a shorter last line, like the end of a paragraph.
        const double end = (i == lineCount - 1) ? 46 : 54;
        QPainterPath mirrored;
        mirrored.moveTo(36, y - 1);
        mirrored.quadTo(44, y - 6, end, y - 4 - (54 - end) * 0.05);
        p.drawPath(mirrored);
    }

    // Ribbon marker hanging from the right page, past the cover, with a notched end.
    QPainterPath ribbon;
    ribbon.moveTo(40, 15);
    ribbon.lineTo(48, 14);
    ribbon.lineTo(48, 62);
    ribbon.lineTo(44, 58);
    ribbon.lineTo(40, 62);
    ribbon.closeSubpath();
    p.setPen(QPen(kOrangeDark, outline * 0.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(kOrange);
    p.drawPath(ribbon);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Colour reduction for the palette icon images.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

int distance2(const Rgb& a, const Rgb& b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// Median cut followed by a few rounds of Lloyd refinement: deterministic, and good on the few
// flat colours and anti-aliased edges an icon is made of.
std::vector<Rgb> choosePalette(const std::vector<Rgb>& pixels, std::size_t wanted) {
    if (pixels.empty()) {
        return {};
    }
    std::vector<std::vector<Rgb>> boxes{pixels};
    auto spread = [](const std::vector<Rgb>& box, int Rgb::*channel) {
        const auto [lo, hi] = std::minmax_element(
            box.begin(), box.end(),
            [&](const Rgb& a, const Rgb& b) { return a.*channel < b.*channel; });
        return (*hi).*channel - (*lo).*channel;
    };
    constexpr std::array<int Rgb::*, 3> channels{&Rgb::r, &Rgb::g, &Rgb::b};
    while (boxes.size() < wanted) {
        std::size_t pick = boxes.size();
        int widest = 0;
        int Rgb::*axis = &Rgb::r;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (const auto channel : channels) {
                const int s = spread(boxes[i], channel);
                if (s > widest) {
                    widest = s;
                    pick = i;
                    axis = channel;
                }
            }
        }
        if (pick == boxes.size()) {
            break;  // every box holds a single colour
        }
        std::vector<Rgb> box = std::move(boxes[pick]);
        std::stable_sort(box.begin(), box.end(),
                         [&](const Rgb& a, const Rgb& b) { return a.*axis < b.*axis; });
        auto middle = box.begin() + static_cast<std::ptrdiff_t>(box.size() / 2);
        // Keep equal values together so neither half is empty or split mid-colour.
        while (middle != box.begin() && (*(middle - 1)).*axis == (*middle).*axis) {
            --middle;
        }
        if (middle == box.begin()) {
            middle =
                std::upper_bound(box.begin(), box.end(), *box.begin(),
                                 [&](const Rgb& a, const Rgb& b) { return a.*axis < b.*axis; });
        }
        boxes[pick] = std::vector<Rgb>(box.begin(), middle);
        boxes.emplace_back(middle, box.end());
    }

    std::vector<Rgb> palette;
    for (const auto& box : boxes) {
        long r = 0, g = 0, b = 0;
        for (const Rgb& c : box) {
            r += c.r;
            g += c.g;
            b += c.b;
        }
        const long n = static_cast<long>(box.size());
        palette.push_back(
            {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)});
    }

    for (int round = 0; round < 10; ++round) {
        std::vector<std::array<long, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const Rgb& c : pixels) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < palette.size(); ++i) {
                if (distance2(c, palette[i]) < distance2(c, palette[best])) {
                    best = i;
                }
            }
            sums[best][0] += c.r;
            sums[best][1] += c.g;
            sums[best][2] += c.b;
            sums[best][3] += 1;
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            if (sums[i][3] > 0) {
                palette[i] = {static_cast<int>(std::lround(double(sums[i][0]) / sums[i][3])),
                              static_cast<int>(std::lround(double(sums[i][1]) / sums[i][3])),
                              static_cast<int>(std::lround(double(sums[i][2]) / sums[i][3]))};
            }
        }
    }
    return palette;
}

// An icon image reduced to palette indices; index 0 is black and marks transparent pixels.
struct IndexedImage {
    int size = 0;
    std::vector<Rgb> palette;           // exactly 2^bits entries
    std::vector<std::uint8_t> indices;  // row-major, top row first
    std::vector<bool> transparent;      // row-major, top row first
};

// Palette images have one-bit transparency, so half-covered edge pixels are kept or dropped.
constexpr int kAlphaThreshold = 128;

IndexedImage quantise(const QImage& icon, int bits) {
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    const int n = argb.width();
    IndexedImage out;
    out.size = n;
    std::vector<Rgb> opaque;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const QRgb c = argb.pixel(x, y);
            const bool clear = qAlpha(c) < kAlphaThreshold;
            out.transparent.push_back(clear);
            if (!clear) {
                opaque.push_back({qRed(c), qGreen(c), qBlue(c)});
            }
        }
    }
    const std::size_t paletteSize = std::size_t{1} << bits;
    const std::vector<Rgb> chosen = choosePalette(opaque, paletteSize - 1);
    out.palette = {Rgb{0, 0, 0}};
    out.palette.insert(out.palette.end(), chosen.begin(), chosen.end());
    const std::size_t used = out.palette.size();
    out.palette.resize(paletteSize, Rgb{0, 0, 0});

    std::size_t i = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x, ++i) {
            if (out.transparent[i]) {
                out.indices.push_back(0);
                continue;
            }
            const QRgb c = argb.pixel(x, y);
            const Rgb rgb{qRed(c), qGreen(c), qBlue(c)};
            std::size_t best = 1;
            for (std::size_t k = 2; k < used; ++k) {
                if (distance2(rgb, out.palette[k]) < distance2(rgb, out.palette[best])) {
                    best = k;
                }
            }
            out.indices.push_back(static_cast<std::uint8_t>(best));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// ICO writing. Qt's own ICO writer stores 32-bit images only, so the bytes are laid out here:
// ICONDIR, one ICONDIRENTRY per image, then each image as a BITMAPINFOHEADER DIB (height
// doubled to cover the XOR and AND masks), palette, bottom-up XOR bitmap and 1-bit AND mask.

class ByteWriter {
  public:
    void u8(std::uint32_t v) { bytes_.push_back(static_cast<char>(v & 0xffu)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xffffu);
        u16(v >> 16);
    }
    void append(const QByteArray& more) { bytes_.append(more); }
    void padTo4(std::size_t rowStart) {
        while ((static_cast<std::size_t>(bytes_.size()) - rowStart) % 4 != 0) {
            u8(0);
        }
    }
    std::size_t size() const { return static_cast<std::size_t>(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

struct IcoImage {
    int size = 0;
    int bits = 0;  // 4, 8 or 32
    QByteArray dib;
};

void writeAndMask(ByteWriter& w, int n, const std::vector<bool>& transparent) {
    for (int y = n - 1; y >= 0; --y) {
        const std::size_t rowStart = w.size();
        for (int x0 = 0; x0 < n; x0 += 8) {
            std::uint32_t byte = 0;
            for (int b = 0; b < 8 && x0 + b < n; ++b) {
                if (transparent[static_cast<std::size_t>(y * n + x0 + b)]) {
                    byte |= 0x80u >> b;
                }
            }
            w.u8(byte);
        }
        w.padTo4(rowStart);
    }
}

void writeInfoHeader(ByteWriter& w, int n, int bits, std::uint32_t imageBytes) {
    w.u32(40);
    w.u32(static_cast<std::uint32_t>(n));
    w.u32(static_cast<std::uint32_t>(2 * n));
    w.u16(1);
    w.u16(static_cast<std::uint32_t>(bits));
    w.u32(0);  // BI_RGB
    w.u32(imageBytes);
    w.u32(0);
    w.u32(0);
    w.u32(0);  // colours used: all 2^bits
    w.u32(0);
}

std::uint32_t rowBytes(int n, int bits) {
    return static_cast<std::uint32_t>(((n * bits + 31) / 32) * 4);
}

IcoImage paletteDib(const IndexedImage& image, int bits) {
    const int n = image.size;
    ByteWriter w;
    writeInfoHeader(w, n, bits,
                    (rowBytes(n, bits) + rowBytes(n, 1)) * static_cast<std::uint32_t>(n));
    for (const Rgb& c : image.palette) {
        w.u8(static_cast<std::uint32_t>(c.b));
        w.u8(static_cast<std::uint32_t>(c.g));
        w.u8(static_cast<std::uint32_t>(c.r));
        w.u8(0);
    }
    for (int y = n - 1; y >= 0; --y) {
        const std::size_t rowStart = w.size();
        const auto* row = &image.indices[static_cast<std::size_t>(y * n)];
        if (bits == 8) {
            for (int x = 0; x < n; ++x) {
                w.u8(row[x]);
            }
        } else {
            for (int x = 0; x < n; x += 2) {
                const std::uint32_t hi = row[x];
                const std::uint32_t lo = x + 1 < n ? row[x + 1] : 0u;
                w.u8((hi << 4) | lo);
            }
        }
        w.padTo4(rowStart);
    }
    writeAndMask(w, n, image.transparent);
    return {n, bits, w.bytes()};
}

IcoImage trueColourDib(const QImage& icon) {
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);  // straight alpha
    const int n = argb.width();
    ByteWriter w;
    writeInfoHeader(w, n, 32, (rowBytes(n, 32) + rowBytes(n, 1)) * static_cast<std::uint32_t>(n));
    std::vector<bool> transparent;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            transparent.push_back(qAlpha(argb.pixel(x, y)) < kAlphaThreshold);
        }
    }
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; ++x) {
            const QRgb c = argb.pixel(x, y);
            w.u8(static_cast<std::uint32_t>(qBlue(c)));
            w.u8(static_cast<std::uint32_t>(qGreen(c)));
            w.u8(static_cast<std::uint32_t>(qRed(c)));
            w.u8(static_cast<std::uint32_t>(qAlpha(c)));
        }
    }
    writeAndMask(w, n, transparent);
    return {n, 32, w.bytes()};
}

QByteArray icoFile(std::span<const IcoImage> images) {
    ByteWriter w;
    w.u16(0);  // reserved
    w.u16(1);  // icon
    w.u16(static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IcoImage& image : images) {
        w.u8(static_cast<std::uint32_t>(image.size));  // 256 would be stored as 0
        w.u8(static_cast<std::uint32_t>(image.size));
        w.u8(image.bits == 4 ? 16u : 0u);
        w.u8(0);
        w.u16(1);
        w.u16(static_cast<std::uint32_t>(image.bits));
        w.u32(static_cast<std::uint32_t>(image.dib.size()));
        w.u32(offset);
        offset += static_cast<std::uint32_t>(image.dib.size());
    }
    for (const IcoImage& image : images) {
        w.append(image.dib);
    }
    return w.bytes();
}

// ---------------------------------------------------------------------------------------------
// Output.

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "error: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QString& path, const QImage& image) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "error: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

constexpr std::array<int, 6> kPngIconSizes{16, 32, 48, 64, 128, 256};
constexpr std::array<int, 3> kIcoSizes{48, 32, 16};

bool generate(const QDir& out) {
    const std::optional<QImage> background = drawBackground();
    if (!background || !writePng(out.filePath(QStringLiteral("background.png")), *background)) {
        return false;
    }
    const auto mean = meanColour(*background);
    std::printf("background.png: %dx%d, mean colour %.2f %.2f %.2f\n", background->width(),
                background->height(), mean[0], mean[1], mean[2]);

    for (const int size : kPngIconSizes) {
        const QImage icon = drawIcon(size).convertToFormat(QImage::Format_ARGB32);
        if (!writePng(out.filePath(QStringLiteral("kelamor-%1.png").arg(size)), icon)) {
            return false;
        }
    }

    std::vector<IcoImage> images;
    for (const int size : kIcoSizes) {
        const QImage icon = drawIcon(size);
        images.push_back(paletteDib(quantise(icon, 4), 4));
        images.push_back(paletteDib(quantise(icon, 8), 8));
        images.push_back(trueColourDib(icon));
    }
    return writeFile(out.filePath(QStringLiteral("kelamor.ico")), icoFile(images));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Only fonts are needed, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "error: %s is not a folder\n", argv[1]);
        return 2;
    }
    return generate(out) ? 0 : 1;
}
