// The game command's --screenshot mode writes a real picture of the town.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <stb_image.h>

#include "tests/support/test_world.hpp"

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return &rgb[static_cast<size_t>((y * width + x) * 3)]; }
};

Image load(const std::filesystem::path& file) {
    Image img;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &img.width, &img.height, &channels, 3);
    if (!data) return img;
    img.rgb.assign(data, data + static_cast<size_t>(img.width * img.height * 3));
    stbi_image_free(data);
    return img;
}

/// The share of the most common colour and the number of colours (5 bits a channel).
struct ColourSpread {
    size_t colours = 0;
    double largestShare = 0;
};
ColourSpread spread(const Image& img) {
    std::map<int, int> counts;
    for (size_t i = 0; i < img.rgb.size(); i += 3)
        ++counts[(img.rgb[i] >> 3) << 10 | (img.rgb[i + 1] >> 3) << 5 | (img.rgb[i + 2] >> 3)];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    return {counts.size(), static_cast<double>(most) / (img.width * img.height)};
}

/// Mean brightness (0..765) and blueness (blue over red) of a band of rows.
struct Band {
    double brightness = 0, blueness = 0;
};
Band band(const Image& img, int fromRow, int toRow) {
    Band b;
    int n = 0;
    for (int y = fromRow; y < toRow; y += 2)
        for (int x = 0; x < img.width; x += 4, ++n) {
            const unsigned char* p = img.at(x, y);
            b.brightness += p[0] + p[1] + p[2];
            b.blueness += p[2] - p[0];
        }
    b.brightness /= n;
    b.blueness /= n;
    return b;
}

/// The share of a band's pixels lit warm and bright: lamplight on what it falls on.
double warmLit(const Image& img, int fromRow, int toRow) {
    int lit = 0, n = 0;
    for (int y = fromRow; y < toRow; y += 2)
        for (int x = 0; x < img.width; x += 2, ++n) {
            const unsigned char* p = img.at(x, y);
            lit += p[0] > p[2] + 40 && p[0] + p[1] + p[2] > 250;
        }
    return static_cast<double>(lit) / n;
}

Image shoot(const testing_support::TempFolder& folder, const std::string& name, const std::string& flags) {
    const auto png = folder.path() / (name + ".png");
    const std::string command = std::string(LAPAKRIA_COMMAND) + " " + flags + " --data-dir '" +
                                (folder.path() / name).string() + "' --screenshot '" + png.string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return load(png);
}

enum class Sky { None, Day, Night };   // where the sky shows, and when

TEST(ScreenshotModeTest, ThePictureViewsAreRealPicturesWithSkyAboveAndADarkerNight) {
    testing_support::TempFolder folder;
    const std::string views = std::string(LAPAKRIA_SOURCE_DIR) + "/scripts/pictures/";
    const struct {
        const char* name;
        std::string flags;
        Sky sky;   ///< sky in the top rows, the ground at the bottom
    } cases[] = {
        {"menu", "--seconds 0 --script " + views + "menu.txt", Sky::Day},
        {"shop", "--seed 2 --autoplay --seconds 0 --script " + views + "shop.txt", Sky::None},
        {"street", "--seconds 0 --script " + views + "street.txt", Sky::Day},
        {"night", "--seconds 0 --script " + views + "night.txt", Sky::Night},
    };
    std::map<std::string, Band> whole, skies;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image img = shoot(folder, c.name, c.flags);
        ASSERT_EQ(img.width, 1280);
        ASSERT_EQ(img.height, 720);
        const ColourSpread s = spread(img);
        EXPECT_GT(s.colours, 150u) << "a real picture has many colours";
        EXPECT_LT(s.largestShare, 0.5) << "no colour covers most of it";
        whole[c.name] = band(img, 0, img.height);
        const Band top = band(img, 60, 140), bottom = band(img, img.height - 200, img.height - 60);
        skies[c.name] = top;
        // By day the sky is the bluest part of the picture, over a grey street;
        // by night it is dark (below).
        if (c.sky == Sky::Day) {
            EXPECT_GT(top.blueness, bottom.blueness + 10) << "sky above, ground below";
        }
        // At night the street lamps light the pavement and what stands round them.
        if (c.sky == Sky::Night) {
            EXPECT_GT(warmLit(img, img.height / 2, img.height), 0.004) << "lamplight shows";
        }
    }
    EXPECT_LT(whole["night"].brightness, whole["street"].brightness * 0.6) << "night is darker than day";
    EXPECT_LT(skies["night"].brightness, skies["street"].brightness * 0.5) << "the night's sky is dark";
}

TEST(ScreenshotModeTest, WritesARealPictureOfTheTownAt1280x720) {
    testing_support::TempFolder folder;
    const auto png = folder.path() / "town.png";
    const std::string command = std::string(LAPAKRIA_COMMAND) + " --seconds 2 --seed 3 --data-dir '" +
                                (folder.path() / "data").string() + "' --screenshot '" + png.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Image img = load(png);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    // Not blank and not one colour: many colours, none of them covering almost everything.
    std::map<int, int> counts;
    for (size_t i = 0; i < img.rgb.size(); i += 3)
        ++counts[(img.rgb[i] >> 3) << 10 | (img.rgb[i + 1] >> 3) << 5 | (img.rgb[i + 2] >> 3)];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    EXPECT_GT(counts.size(), 40u);
    EXPECT_LT(most, img.width * img.height * 85 / 100);

    // The town's green ground fills much of the lower half, the sky the top rows.
    int ground = 0, lowerHalf = 0;
    for (int y = img.height / 2; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4, ++lowerHalf) {
            const unsigned char* p = img.at(x, y);
            ground += p[1] > p[0] * 1.2 && p[1] > p[2] * 1.1;
        }
    EXPECT_GT(ground, lowerHalf / 5);
    const unsigned char* sky = img.at(img.width / 2, 4);
    EXPECT_GT(sky[2], sky[0]);
}

} // namespace
