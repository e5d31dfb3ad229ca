// The board files the README shows: each is read as a user who copies it
// would read it, and has coverings.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/board_file.h"
#include "search/coverings.h"

namespace tessalune {
namespace {

// The README's indented blocks that start as a board file does, without
// their indent.
std::vector<std::string> BoardFilesShown(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> files;
    bool inFile = false;
    for (std::string line; std::getline(in, line);) {
        const bool indented = line.rfind("    ", 0) == 0;
        if (indented && line.rfind("    tessalune board ", 0) == 0) {
            files.emplace_back();
            inFile = true;
        } else if (!indented && !line.empty()) {
            inFile = false;
        }
        if (inFile) files.back() += (indented ? line.substr(4) : line) + "\n";
    }
    return files;
}

TEST(ReadmeBoards, EveryBoardFileShownReadsAndHasCoverings) {
    const std::vector<std::string> files = BoardFilesShown(TESSALUNE_README);
    ASSERT_GE(files.size(), 2u) << "no board files found in " << TESSALUNE_README;
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        try {
            EXPECT_GT(CountCoverings(BoardFromFile(ParseBoardFile(text)), 1), 0);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
}  // namespace tessalune
