// Checks the pictures the window loads from its resources (the background, kelamor.ico and
// the larger PNG icons) and the PNG icons the package installs from src/window/images: the
// background's size, mean colour and title band, the icons' sizes and transparency, and the
// layout of the nine-image kelamor.ico, whose directory and bitmap headers are read byte by
// byte here rather than trusting an image reader. The pictures are plain committed files,
// edited as pictures: these checks hold whatever drew them.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>

namespace {

// A picture as the window loads it, from the resources compiled into the program.
QString loadedImage(const char* name) {
    return QStringLiteral(":/images/") + QString::fromLatin1(name);
}

// The PNG icon of that size as the package installs it.
QString installedIcon(int size) {
    return QStringLiteral(KELAMOR_IMAGES_DIR "/kelamor-%1.png").arg(size);
}

bool nearWhite(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

int whitePixelsInRows(const QImage& image, int first, int last) {
    int count = 0;
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += nearWhite(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

class BackgroundTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(image_.load(loadedImage("background.png")));
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    }
    QImage image_;
};

TEST_F(BackgroundTest, HasFixedSizeAndNavyMeanColour) {
    ASSERT_EQ(image_.width(), 756);
    ASSERT_EQ(image_.height(), 483);
    std::array<double, 3> sum{};
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb c = image_.pixel(x, y);
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
        }
    }
    const double count = static_cast<double>(image_.width()) * image_.height();
    EXPECT_NEAR(sum[0] / count, 33.0, 4.0);
    EXPECT_NEAR(sum[1] / count, 33.0, 4.0);
    EXPECT_NEAR(sum[2] / count, 119.0, 4.0);
}

TEST_F(BackgroundTest, TitleStaysInsideItsBand) {
    ASSERT_EQ(image_.height(), 483);
    EXPECT_EQ(whitePixelsInRows(image_, 0, 405), 0) << "texture above the title is not plain";
    EXPECT_GT(whitePixelsInRows(image_, 410, 457), 500) << "title missing from its band";
    EXPECT_EQ(whitePixelsInRows(image_, 460, 482), 0) << "title spills below its band";
}

void expectIconOfSize(const QString& path, int size) {
    SCOPED_TRACE(path.toStdString());
    QImage icon;
    ASSERT_TRUE(icon.load(path));
    EXPECT_EQ(icon.width(), size);
    EXPECT_EQ(icon.height(), size);
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

TEST(AppIconTest, PngIconsHaveTheirSizeAndTransparentCorners) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        expectIconOfSize(installedIcon(size), size);
    }
    // The sizes the window adds to its icon, beyond those of kelamor.ico.
    for (const int size : {64, 128, 256}) {
        expectIconOfSize(QStringLiteral(":/images/kelamor-%1.png").arg(size), size);
    }
}

std::uint32_t le16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

std::uint32_t rowBytes(std::uint32_t width, std::uint32_t bits) {
    return (width * bits + 31) / 32 * 4;
}

TEST(AppIconTest, IcoHoldsNineWellFormedImages) {
    QFile file(loadedImage("kelamor.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(le16(ico, 0), 0u);
    EXPECT_EQ(le16(ico, 2), 1u) << "not an icon resource";
    const std::uint32_t count = le16(ico, 4);
    ASSERT_EQ(count, 9u);
    ASSERT_GE(ico.size(), 6 + 16 * 9);

    std::set<std::tuple<std::uint32_t, std::uint32_t>> seen;  // (size, bits)
    for (std::uint32_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        const std::uint32_t width = static_cast<std::uint8_t>(ico[entry]);
        const std::uint32_t height = static_cast<std::uint8_t>(ico[entry + 1]);
        const std::uint32_t colours = static_cast<std::uint8_t>(ico[entry + 2]);
        const std::uint32_t bits = le16(ico, entry + 6);
        const std::uint32_t bytes = le32(ico, entry + 8);
        const std::uint32_t offset = le32(ico, entry + 12);
        EXPECT_EQ(width, height);
        EXPECT_EQ(le16(ico, entry + 4), 1u) << "planes";
        EXPECT_EQ(colours, bits == 4 ? 16u : 0u);
        seen.emplace(width, bits);

        // The image's own header must agree with its directory entry, and its palette,
        // colour bitmap and mask must exactly fill the bytes the entry claims.
        ASSERT_LE(static_cast<qsizetype>(offset) + bytes, ico.size());
        ASSERT_GE(bytes, 40u);
        EXPECT_EQ(le32(ico, offset), 40u) << "BITMAPINFOHEADER size";
        EXPECT_EQ(le32(ico, offset + 4), width);
        EXPECT_EQ(le32(ico, offset + 8), 2 * height) << "height covers colour and mask";
        EXPECT_EQ(le16(ico, offset + 12), 1u);
        EXPECT_EQ(le16(ico, offset + 14), bits);
        EXPECT_EQ(le32(ico, offset + 16), 0u) << "uncompressed";
        const std::uint32_t palette = bits <= 8 ? (1u << bits) * 4 : 0;
        EXPECT_EQ(bytes, 40 + palette + (rowBytes(width, bits) + rowBytes(width, 1)) * height);
    }
    const std::set<std::tuple<std::uint32_t, std::uint32_t>> wanted{
        {48, 4}, {48, 8}, {48, 32}, {32, 4}, {32, 8}, {32, 32}, {16, 4}, {16, 8}, {16, 32}};
    EXPECT_EQ(seen, wanted);
}

}  // namespace
