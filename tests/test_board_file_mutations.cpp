// The board file reader on files it was never meant to see: the seed files
// of the fuzzer, mutated at random (with a fixed seed, so every run checks
// the same files). Each must be read as a board that the rest of the
// program can take, or be reported as a problem with its line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board_file_checks.h"

namespace tessalune {
namespace {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(TESSALUNE_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        seeds.push_back(text.str());
    }
    return seeds;
}

std::string Mutated(std::string text, std::mt19937& random) {
    static const std::string Interesting = "X. \n\r\t:#ABCLMabx0123456789-\xff\xc3\xa9\xef\xbb\xbf";
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    const std::size_t changes = 1 + pick(2);
    for (std::size_t c = 0; c < changes; ++c) {
        const std::size_t at = pick(text.size());
        switch (pick(7)) {
            case 0:  // a byte replaced
                if (at < text.size()) text[at] = Interesting[pick(Interesting.size() - 1)];
                break;
            case 1:  // a byte inserted
                text.insert(at, 1, Interesting[pick(Interesting.size() - 1)]);
                break;
            case 2:  // a stretch removed
                text.erase(at, pick(16));
                break;
            case 3:  // a stretch repeated
                text.insert(at, text.substr(at, pick(40)));
                break;
            case 4:  // any byte at all
                if (at < text.size()) text[at] = static_cast<char>(pick(255));
                break;
            case 5:  // cut short
                text.resize(at);
                break;
            default: {  // a cell moved: the same number of cells, another shape
                const std::size_t cell = text.find('X', at);
                const std::size_t space = text.find('.', pick(text.size()));
                if (cell != std::string::npos && space != std::string::npos) std::swap(text[cell], text[space]);
            }
        }
    }
    return text;
}

TEST(BoardFileMutations, EveryFileIsReadOrReported) {
    const std::vector<std::string> seeds = Seeds();
    ASSERT_GE(seeds.size(), 5u);
    int boards = 0;
    for (const std::string& seed : seeds) boards += fuzz::CheckBoardFileText(seed) ? 1 : 0;
    EXPECT_EQ(boards, static_cast<int>(seeds.size()) - 1);  // one seed is broken on purpose
    constexpr int Mutations = 4000;
    std::mt19937 random(20261215);
    boards = 0;
    for (int i = 0; i < Mutations; ++i) {
        const std::string& seed = seeds[static_cast<std::size_t>(i) % seeds.size()];
        boards += fuzz::CheckBoardFileText(Mutated(seed, random)) ? 1 : 0;
    }
    // Enough of them still boards that what comes after reading is tried too.
    EXPECT_GT(boards, Mutations / 20);
}

}  // namespace
}  // namespace tessalune
