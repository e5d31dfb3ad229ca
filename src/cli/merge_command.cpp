#include "merge_command.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "count_command.h"
#include "message_text.h"
#include "part_line.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

// Keeps the origin beside the result, because the checks run after all files are read and their
// messages must still name the line at fault.
struct ReadPart {
    PartResult Result;
    std::string Where;  // FILE:LINE
};

void ReadParts(std::istream& in, const std::string& name, std::vector<ReadPart>& parts) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string where = name + ":" + std::to_string(number);
        parts.push_back({ParsePartLine(line, where), where});
    }
    if (in.bad()) throw UsageError(name + ": cannot read it: " + ErrorText(errno));
}

// What two parts of one count must share, or the problem with the second.
void CheckAlike(const ReadPart& first, const ReadPart& other) {
    const PartResult& a = first.Result;
    const PartResult& b = other.Result;
    const std::string both = " (" + first.Where + " and " + other.Where + ")";
    if (a.Board != b.Board)
        throw UsageError("parts of different boards: " + Quoted(a.Board) + " and " + Quoted(b.Board) + both);
    if (a.Hash != b.Hash)
        throw UsageError("parts of different boards of one name, " + Quoted(a.Board) +
                         ": their cells or pieces differ" + both);
    if (a.Parts != b.Parts)
        throw UsageError("parts of different cuts: into " + std::to_string(a.Parts) + " and into " +
                         std::to_string(b.Parts) + both);
    if (a.Distinct.has_value() != b.Distinct.has_value())
        throw UsageError("parts with and without the distinct count" + both);
    if (a.Version != b.Version)
        throw UsageError("parts of different program versions, " + Quoted(a.Version) + " and " + Quoted(b.Version) +
                         ", which may cut a count differently" + both);
}

}  // namespace

void MergeParts(const std::vector<std::string>& files, std::istream& in, std::ostream& out) {
    std::vector<ReadPart> parts;
    for (const std::string& file : files) {
        if (file == "-") {
            ReadParts(in, "standard input", parts);
            continue;
        }
        std::error_code error;
        if (std::filesystem::is_directory(file, error))
            throw UsageError(OneLine(file) + ": cannot read it: it is a directory");
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw UsageError(OneLine(file) + ": cannot read it: " + ErrorText(errno));
        ReadParts(stream, OneLine(file), parts);
    }
    if (parts.empty()) throw UsageError("no parts to merge: the files hold no part's line");

    std::map<std::int64_t, const ReadPart*> byNumber;
    for (const ReadPart& part : parts) {
        CheckAlike(parts.front(), part);
        const auto [at, added] = byNumber.emplace(part.Result.Part, &part);
        if (!added)
            throw UsageError("part " + std::to_string(part.Result.Part) + " is given twice (" + at->second->Where +
                             " and " + part.Where + ")");
    }
    const PartResult& first = parts.front().Result;
    std::string missing;
    int missingCount = 0;
    for (std::int64_t k = 1; k <= first.Parts; ++k) {
        if (byNumber.contains(k)) continue;
        if (++missingCount <= 10) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
    }
    if (missingCount > 0)
        throw UsageError(std::string(missingCount == 1 ? "part " : "parts ") + missing +
                         (missingCount > 10 ? " and " + std::to_string(missingCount - 10) + " more" : "") + " of " +
                         std::to_string(first.Parts) + (missingCount == 1 ? " is" : " are") + " missing");

    std::int64_t coverings = 0;
    std::optional<std::int64_t> distinct;
    if (first.Distinct) distinct = 0;
    double seconds = 0.0;
    const auto add = [](std::int64_t& sum, std::int64_t count) {
        if (__builtin_add_overflow(sum, count, &sum))
            throw UsageError("the parts add up to more than 9223372036854775807 coverings");
    };
    for (const ReadPart& part : parts) {
        add(coverings, part.Result.Coverings);
        if (distinct) add(*distinct, *part.Result.Distinct);
        seconds += part.Result.Seconds;
    }
    out << CountLine(first.Board, coverings, distinct, seconds) << '\n';
}

}  // namespace tessalune::cli
