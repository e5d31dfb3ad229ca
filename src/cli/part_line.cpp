/*
 * Converts a part's result to its line of JSON and back. Writing fixes the order of the keys;
 * reading finds them by name, so their order does not matter and unknown keys are ignored. Reading
 * checks the type and range of the numbers, so that a merge can use them without checking again,
 * and its errors begin with the place the line came from.
 */
#include "part_line.h"

#include <nlohmann/json.hpp>

#include "message_text.h"
#include "usage_error.h"

namespace tessalune::cli {

namespace {

using Json = nlohmann::json;

// The reference points into object and is good for as long as object lives.
const Json& Field(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) throw UsageError(where + ": no " + Quoted(key) + " in the part's line");
    return *found;
}

std::string TextField(const Json& object, const char* key, const std::string& where) {
    const Json& value = Field(object, key, where);
    if (!value.is_string()) throw UsageError(where + ": " + Quoted(key) + " must be a text");
    return value.get<std::string>();
}

// A number with a fraction, even 3.0, is refused. One above 9223372036854775807 is held as
// unsigned by the parser and turns negative in the conversion if it fits 64 bits, so the same test
// refuses it: 9223372036854775808 becomes -9223372036854775808.
std::int64_t CountField(const Json& value, const char* key, const std::string& where) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0)
        throw UsageError(where + ": " + Quoted(key) + " must be a whole number, 0 or more");
    return value.get<std::int64_t>();
}

}  // namespace

std::string PartLineText(const PartResult& result) {
    // The keys in this order, so that a line reads the same on every run.
    Json line = Json::object();
    line["board"] = result.Board;
    line["hash"] = result.Hash;
    line["parts"] = result.Parts;
    line["part"] = result.Part;
    line["coverings"] = result.Coverings;
    if (result.Distinct) line["distinct"] = *result.Distinct;
    line["seconds"] = result.Seconds;
    line["version"] = result.Version;
    std::string text = "{";
    bool first = true;
    // Json keeps its keys sorted by name, so dumping the whole object would put "coverings" before
    // "hash"; the fields are dumped one by one to get this order instead.
    for (const char* key : {"board", "hash", "parts", "part", "coverings", "distinct", "seconds", "version"}) {
        if (!line.contains(key)) continue;
        if (!first) text += ',';
        first = false;
        // With the replace handler, bytes that are not valid UTF-8 become a replacement character,
        // where the default would throw. Line breaks inside a text are escaped, so the result
        // stays on one line.
        text += Json(key).dump() + ':' + line[key].dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return text + "}";
}

PartResult ParsePartLine(const std::string& text, const std::string& where) {
    // With exceptions off, a syntax error gives a discarded value, which the next test turns into
    // a UsageError.
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        throw UsageError(where + ": not a part's line (a JSON object that \"count --parts N --part K\" writes)");
    PartResult result;
    result.Board = TextField(object, "board", where);
    result.Hash = TextField(object, "hash", where);
    result.Version = TextField(object, "version", where);
    result.Parts = CountField(Field(object, "parts", where), "parts", where);
    result.Part = CountField(Field(object, "part", where), "part", where);
    // MergeParts looks for the numbers 1 to Parts and needs each part to lie among them; part 8 of
    // 7 stops here.
    if (result.Parts < 1 || result.Part < 1 || result.Part > result.Parts)
        throw UsageError(where + ": part " + std::to_string(result.Part) + " of " + std::to_string(result.Parts) +
                         " is no part");
    result.Coverings = CountField(Field(object, "coverings", where), "coverings", where);
    if (const auto distinct = object.find("distinct"); distinct != object.end())
        result.Distinct = CountField(*distinct, "distinct", where);
    const Json& seconds = Field(object, "seconds", where);
    if (!seconds.is_number() || seconds.get<double>() < 0)
        throw UsageError(where + ": \"seconds\" must be a number, 0 or more");
    result.Seconds = seconds.get<double>();
    return result;
}

}  // namespace tessalune::cli
