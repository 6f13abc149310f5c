// The game command's --screenshot mode writes a real picture of the town.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
