#pragma once

// Board file texts that must be refused, each with the line and part of the
// message that the reader gives for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/board_file.h"

namespace tessalune::testing {

struct BrokenFile {
    std::string text;
    int line;
    const char* problem;  // part of the message
};

// Each file is refused on its line, with its problem in a one-line message.
inline void ExpectEachRefused(const std::vector<BrokenFile>& files) {
    for (const BrokenFile& f : files) {
        SCOPED_TRACE(f.text.substr(0, 200));
        try {
            ParseBoardFile(f.text);
            ADD_FAILURE() << "read without a problem";
        } catch (const BoardFileError& e) {
            EXPECT_EQ(e.Line(), f.line) << e.Problem();
            EXPECT_NE(e.Problem().find(f.problem), std::string::npos) << e.Problem();
            EXPECT_EQ(e.Problem().find('\n'), std::string::npos);
        }
    }
}

}  // namespace tessalune::testing
