#include "command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>

#include "catalogue/board_list.h"
#include "help_formatter.h"
#include "message_text.h"
#include "part_line.h"
#include "picture/board_drawing.h"
#include "picture/board_sheet.h"
#include "search/count_parts.h"
#include "search/threads/worker_threads.h"
#include "sheet_command.h"
#include "usage_error.h"

#ifndef TESSALUNE_VERSION
#error "TESSALUNE_VERSION must be defined by the build"
#endif

namespace tessalune::cli {
// Comes from the build, and the #error above stops a build that does not define it.
const char* const ProgramVersion = TESSALUNE_VERSION;
}  // namespace tessalune::cli

namespace tessalune::cli {

namespace {

// Used for the parser's name, the usage lines, the version text and the hints. Several help texts
// below spell the name out inside their literals, so a change here has to be made there as well.
constexpr const char* ProgramName = "tessalune-cli";

// Gives a command its own usage line and the shared leniency towards extra arguments. The command
// belongs to app, and the pointer returned is good only as long as app lives.
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description, const char* usage) {
    CLI::App* command = app.add_subcommand(name, description);
    command->formatter(std::make_shared<HelpFormatter>(ProgramName, usage));
    command->group("Commands");
    // Without this the parser would throw at the first stray argument. With it the strays collect
    // in remaining(), where they would go unnoticed if RejectLeftOvers did not look at them.
    command->allow_extras();  // reported in our own words
    return command;
}

// An argument the parser would take for an option: a dash and then
// anything but a digit, so that "-3" counts as a (negative) number.
bool LooksLikeOption(const std::string& arg) {
    // A lone "-" is too short to count as an option, which matters because merge reads it as
    // standard input. "-x" and "--x" are options, "-3" is not.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

// "--foo=3" gives "--foo". Without an equals sign find returns npos, and substr then keeps the
// whole argument.
std::string OptionName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

// How much taller than wide a sheet is, as the help says it: "1.4".
std::string SheetShape() {
    // Adding 0.5 before the cast rounds a positive ratio to the nearest tenth: 1.4142 would become
    // 14.642, cut to 14, and print as "1.4". Working in whole tenths keeps to_string from printing
    // six decimals.
    const int tenths = static_cast<int>(SheetAspect * 10 + 0.5);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// An empty command points at the program's own help; "count" gives (try "tessalune-cli count
// --help").
std::string HelpHint(const std::string& command) {
    return "(try \"" + std::string(ProgramName) + (command.empty() ? "" : " " + command) + " --help\")";
}

// Arguments that no command or option took.
void RejectLeftOvers(const CLI::App& app, const CLI::App* command) {
    // These are the strays met outside a command, while those inside it are kept by the command
    // and looked at below. Both loops throw on their first element, so a single stray is named
    // even when there are more.
    for (const std::string& arg : app.remaining()) {
        if (LooksLikeOption(arg)) throw UsageError("unknown option " + Quoted(OptionName(arg)) + " " + HelpHint(""));
        throw UsageError("unknown command " + Quoted(arg) + " " + HelpHint(""));
    }
    // No command is not yet an error here. ParseCommandLine reports it after this call, so a
    // mistyped command is named as unknown and not answered with "no command given".
    if (command == nullptr) return;
    const std::string name = command->get_name();
    for (const std::string& arg : command->remaining()) {
        if (LooksLikeOption(arg))
            throw UsageError("unknown option " + Quoted(OptionName(arg)) + " for \"" + name + "\" " + HelpHint(name));
        throw UsageError("unexpected argument " + Quoted(arg) + " for \"" + name + "\" " + HelpHint(name));
    }
}

// The options that take no value. CLI11 would take "--drawing=no" as a
// wish for no drawing, and some other values as errors in its own words.
void RejectFlagValues(const std::vector<std::string>& args) {
    // The comparison includes the equals sign, so "--quiet" passes and "--quiet=no" is refused. A
    // new flag gets this message only when its name is added to the list below.
    for (const std::string& arg : args) {
        // What follows "--" is an operand, so a file may be called "--quiet=1".
        if (arg == "--") return;
        for (const std::string flag : {"--distinct", "--drawing", "--quiet", "--first", "--sheet"})
            if (arg.starts_with(flag + "=")) throw UsageError("option " + Quoted(flag) + " takes no value");
    }
}

// An option given twice is more likely a slip than a wish for the last value.
void RejectRepeatedOptions(const CLI::App& command) {
    // count() is the number of values or flag occurrences taken in, which is still 2 for a
    // repeated option although only the last value is used. Positionals are left out because count
    // and merge take several operands. The name is asked for with all its spellings, so a doubled
    // -o is reported as "-o,--output".
    for (const CLI::Option* option : command.get_options())
        if (!option->get_positional() && option->count() > 1)
            throw UsageError("option " + Quoted(option->get_name(false, true)) + " is given more than once");
}

// The parser's commands, kept so that ParseCommandLine can tell by pointer which one was chosen
// and ask it which arguments were given. The parser owns them.
struct Commands {
    CLI::App* Boards;
    CLI::App* Pieces;
    CLI::App* Count;
    CLI::App* List;
    CLI::App* Draw;
    CLI::App* Export;
    CLI::App* Check;
    CLI::App* Merge;
};

// What the help says about board files: their format and limits.
const char* const BoardFileHelp =
    "A board file (version 1) is UTF-8 text such as:\n"
    "\n"
    "  tessalune board 1\n"
    "  # a comment\n"
    "  name: Hexagon 24\n"
    "  pieces: A B F H\n"
    "  board:\n"
    "  ..XXXXX\n"
    "  .XXXXXXX\n"
    "  .XXXXXXX\n"
    "  ..XXXXX\n"
    "\n"
    "name: 1 to 64 printable characters. pieces: the letters (A to L) of the\n"
    "pieces that cover the board; all twelve when not given. syms: 1 to 12, the\n"
    "orientations of piece J a search tries; every orientation when not given.\n"
    "After \"board:\" comes the drawing, one line per strip of the grid and one\n"
    "character per triangle: X a cell, . or a space none. The triangle in line i,\n"
    "column j points up when i + j is even. At most 64 columns (up to the last X),\n"
    "48 lines, 72 cells and 64 KiB; there must be six cells for each piece.\n"
    "\n"
    "Version 2 (first line \"tessalune board 2\") takes any polyiamonds:\n"
    "\n"
    "  tessalune board 2\n"
    "  name: Two sets\n"
    "  pieces: tetriamonds x2, one-sided 5-2, hook\n"
    "  mirror: no\n"
    "  piece hook:\n"
    "  XXX\n"
    "  X.X\n"
    "  board:\n"
    "  ...\n"
    "\n"
    "pieces: items separated by spaces or commas, each a family (moniamonds,\n"
    "diamonds, triamonds, tetriamonds, pentiamonds, hexiamonds, heptiamonds,\n"
    "octiamonds: each piece of that size once), a piece by its name (\"tessalune-cli\n"
    "pieces\" lists them) or a piece drawn in the file; \"one-sided\" before an item\n"
    "gives pieces that are never turned over (a family's one-sided set adds each\n"
    "mirror image, named with an m after it); \"xN\" after an item gives N copies\n"
    "(1 to 64), which are interchangeable. Default: the twelve hexiamonds.\n"
    "piece NAME: a piece drawn on the lines after it like the board, up to a blank\n"
    "line or a line with a colon: 1 to 12 triangles joined edge to edge; NAME is 1\n"
    "to 32 letters, digits, - or _. mirror: no turns no piece over (default yes).\n"
    "At most 128 columns, 64 lines, 1024 cells and 256 pieces counting copies; the\n"
    "cells must equal the pieces' triangles. syms is for version 1 only.\n"
    "In the board's drawing the letters a to z are cells of pieces placed in\n"
    "advance: the cells of one letter are one piece of the set, in an orientation\n"
    "the set allows, and the search covers the other cells with the pieces left.";

// The program's options and commands; what they take goes to line, and
// the board of list, draw and export to board.
Commands DefineCommands(CLI::App& app, CommandLine& line, std::string& board) {
    app.formatter(std::make_shared<HelpFormatter>(ProgramName, "COMMAND [ARGUMENTS]"));
    app.set_help_flag("-h,--help", "print this help and exit");
    app.set_version_flag("--version", std::string(ProgramName) + " " + TESSALUNE_VERSION,
                         "print the program's version and exit");
    app.require_subcommand(0, 1);
    app.allow_extras();  // reported in our own words
    // Repeated options are taken in, to be reported in our own words too.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    const std::string boardHelp = "a board: its index (0 to " + std::to_string(BuiltInBoards().Size() - 1) +
                                  "), its exact name or a board file";

    CLI::App* boards = AddCommand(app, "boards", "list the built-in boards: index, cells, syms, name", "boards");

    CLI::App* pieces = AddCommand(app, "pieces", "show the pieces of every family, or of one, with their names",
                                  "pieces [FAMILY|PIECE] [--one-sided]");
    pieces->add_option("FAMILY", line.PieceName,
                       "a family (moniamonds to octiamonds) or a piece's name; none: every family")
        ->type_name("");
    pieces->add_flag("--one-sided", line.OneSided, "the one-sided set of the family or the piece: each mirror image as a piece too");
    pieces->footer(
        "Each piece is its name and its drawing, as a board file draws cells (X a\n"
        "triangle, . none; the triangle in line i, column j points up when i + j is\n"
        "even), so that it can be pasted into a \"piece NAME:\" block.");

    CLI::App* count = AddCommand(app, "count", "count the coverings of each board (all built-in when none given)",
                                 "count [BOARD...] [--distinct] [--threads N] [--quiet]\n"
                                 "       count BOARD --parts N --part K [--distinct] [--quiet]\n"
                                 "       count [BOARD...] --estimate [--distinct]");
    count->add_option("BOARD", line.Boards, boardHelp)->type_name("");
    count->add_flag("--distinct", line.Distinct,
                    "count the distinct coverings too: every orientation of every piece, and\n"
                    "coverings that a symmetry of the board maps onto one another once");
    count->add_option("--threads", line.Threads,
                      "count on N threads (default: one per processor that no other program keeps\n"
                      "busy; at most " + std::to_string(MaxCountThreads) + ")")
        ->type_name("N");
    count->add_flag("--quiet", line.Quiet, "show no progress on standard error");
    count->add_flag("--estimate", line.Estimate,
                    "say how large the search is and how long the count would take on one\n"
                    "thread, from random probes of the search tree, in about two seconds");
    count->add_option("--parts", line.Parts, "cut the count into N parts (1 to " + std::to_string(MostParts) +
                                                 "); with --part")
        ->type_name("N");
    count->add_option("--part", line.Part, "count part K (1 to N) only, on one thread, and write it as one line\n"
                                           "that \"merge\" adds up")
        ->type_name("K");
    count->footer(
        "Each line gives a board's name, its number of coverings and the time the count\n"
        "took; with --distinct it is \"NAME  N coverings, M distinct  T s\". A board\n"
        "with a part whose cells are no multiple of six (version 2: no sum of its\n"
        "pieces' sizes) is not searched: it has 0 coverings, and the line ends in\n"
        "\"no covering is possible: a part of K cells\"\n"
        "instead of the time. On several threads, several boards are counted at once:\n"
        "each line's time runs from its board's start to its end, and the total time\n"
        "is that of the whole command. While a count runs, standard error shows how\n"
        "far it has got and about how long it still takes, when it is a terminal.\n\n"
        "With --parts N --part K the count of one board is cut into N parts that\n"
        "together hold every covering once, each about 1/N of the work, cut the same\n"
        "way on any machine; the part's line is JSON: {\"board\":NAME,\"hash\":...,\n"
        "\"parts\":N,\"part\":K,\"coverings\":C[,\"distinct\":D],\"seconds\":T,\"version\":V}.\n"
        "\"tessalune-cli merge\" adds the parts up.");

    CLI::App* list = AddCommand(app, "list", "print coverings in search order, one per line",
                                "list BOARD [--limit N] [--order board|fast | --random SEED] [--drawing] [--distinct] "
                                "[--threads N] [--quiet]");
    list->add_option("BOARD", board, boardHelp)->type_name("");
    list->add_option("--limit", line.Limit, "stop after N coverings")->type_name("N");
    list->add_option("--order", line.Order,
                     "board: the search order (the default); fast: in the order the fastest search\n"
                     "finds them, each once (version-2 boards)")
        ->type_name("ORDER");
    list->add_option("--random", line.Random,
                     "in a random order drawn from SEED (0 or more), the same for the same seed\n"
                     "(version-2 boards): --random 7 --limit 1 gives one random covering")
        ->type_name("SEED");
    list->add_option("--threads", line.Threads,
                     "search on N threads, in search order still (default: one per processor that\n"
                     "no other program keeps busy; at most " +
                         std::to_string(MaxCountThreads) + ")")
        ->type_name("N");
    list->add_flag("--drawing", line.Drawing, "print each covering in the board's shape, a blank line after each");
    list->add_flag("--distinct", line.Distinct,
                   "only the distinct coverings: of each set that the board's symmetries map\n"
                   "onto one another (every orientation of every piece), the least of its images,\n"
                   "as count --distinct counts them");
    list->add_flag("--quiet", line.Quiet, "show no progress on standard error");
    list->footer(
        "Each line is a covering with every cell the letter of its piece: A for piece 1\n"
        "to L for piece 12. A built-in board gives its pattern (rows of ten characters,\n"
        "- for no cell); a board file gives its drawing's lines joined by /, . for no\n"
        "cell. With --drawing the drawing's lines come one below the other (a line\n"
        "without cells as .), and a blank line follows each covering. A covering of a\n"
        "version-2 board names each piece and its cells as LINE.COLUMN of the drawing:\n"
        "\"4-1:0.0,0.1,1.1,1.2 4-2:...\" (no --drawing). A last line\n"
        "says how many coverings were listed. While the search runs, standard error\n"
        "shows how far it has got, when it is a terminal.");

    CLI::App* draw = AddCommand(app, "draw", "write the picture of a covering, or a sheet of them, as a PNG or SVG file",
                                "draw BOARD N [--distinct]|--first|--random SEED|--sheet -o FILE.png\n"
                                "       draw BOARD --sheet [--distinct] [--limit N] [--order board|fast | --random SEED] "
                                "-o FILE.png");
    draw->add_option("BOARD", board, boardHelp)->type_name("");
    draw->add_option("N", line.CoveringNumber, "the covering, in search order from 1; 0 is the empty board")
        ->type_name("");
    draw->add_flag("--first", line.First,
                   "the first covering that the fastest search finds (version-2 boards), without a number");
    draw->add_option("--random", line.Random,
                     "the first covering of list --random SEED: one at random, the same for the same seed\n"
                     "(version-2 boards); with --sheet, the order of the sheet's coverings, as list\n"
                     "--random SEED lists them")
        ->type_name("SEED");
    draw->add_flag("--sheet", line.Sheet,
                   "every covering that list gives with the same options, drawn small side by side,\n"
                   "each with its number in that list under it");
    draw->add_option("--limit", line.Limit, "with --sheet: the first N coverings only")->type_name("N");
    draw->add_option("--order", line.Order,
                     "with --sheet: board (the default) or fast, the order of list --order\n"
                     "(version-2 boards)")
        ->type_name("ORDER");
    draw->add_flag("--distinct", line.Distinct,
                   "N counts the distinct coverings, as list --distinct lists them, from 1; with\n"
                   "--sheet: the distinct coverings only");
    draw->add_option("-o,--output", line.Output,
                     "the picture to write, FILE.png or FILE.svg (replaced only by a complete picture)")
        ->type_name("FILE.png");
    draw->footer("The picture is the one the desktop program shows at that covering, " + std::to_string(ImageWidth) +
                 " x " + std::to_string(ImageHeight) +
                 "\npixels, each piece in its colour inside black outlines; an SVG file has the same\n"
                 "triangles, colours and outlines as shapes.\n\n"
                 "A sheet draws the coverings in rows, about " + SheetShape() + " times as tall as wide: each\n"
                 "picture cut to the board, its triangles " + std::to_string(SheetTriangleSide) +
                 " pixels a side, with its number\nbelow it; an SVG sheet has a group of shapes and a text for each. Up to " +
                 std::to_string(MostSheetPictures) + "\npictures go to FILE.png; more go to FILE-1.png, FILE-2.png, ..., " +
                 std::to_string(MostSheetPictures) +
                 " each.\nEach file written is named on a line of standard output. A sheet's file name\n"
                 "must end in .png or .svg. --sheet --random SEED draws the coverings in the\n"
                 "order of list --random SEED.");

    CLI::App* exportCommand =
        AddCommand(app, "export", "write a board as a board file", "export BOARD -o FILE.board");
    exportCommand->add_option("BOARD", board, boardHelp)->type_name("");
    exportCommand->add_option("-o,--output", line.Output, "the board file to write (replaced only by a complete file)")
        ->type_name("FILE.board");
    exportCommand->footer(
        "A built-in board's file gives the same coverings in the same order, but for \"odd\n"
        "hexa shape\" and \"harmonica\": a file refuses their syms, which leave coverings out\n"
        "on their shapes, so theirs give every covering.\n"
        "\"tessalune-cli check --help\" describes board files.");

    CLI::App* check = AddCommand(app, "check", "describe a board: built-in or read from a board file", "check BOARD");
    check->add_option("BOARD", line.File, boardHelp)->type_name("");
    check->footer(
        "Prints the board's name, cells, pieces, syms, symmetries and parts (their\n"
        "sizes, largest first), and whether a part rules out every covering. A board\n"
        "file that cannot be read or is broken gives one line, \"FILE:LINE: what is\n"
        "wrong\", and exit status 2.\n\n" +
        std::string(BoardFileHelp));

    CLI::App* merge = AddCommand(app, "merge", "add up the parts of a count (count --parts N --part K)",
                                 "merge FILE...");
    merge->add_option("FILE", line.Files, "files of the parts' lines; - for standard input")->type_name("");
    merge->footer(
        "Reads the lines the parts of one count wrote, in any order and any number of\n"
        "files, and writes the line \"count\" writes for the board: \"NAME  N coverings,\n"
        "M distinct  T s\", T the parts' times added. Refuses, naming which, parts of\n"
        "different boards, cuts or program versions, parts with and without\n"
        "--distinct, a part missing and a part given twice.");

    app.footer(
        "A BOARD is its index, its exact name (quoted when it has spaces) or the path of\n"
        "a board file (\"tessalune-cli check --help\" describes them).\n"
        "\"tessalune-cli COMMAND --help\" tells more about a command. Exit status 2 means\n"
        "the arguments were wrong, a board file is broken, the covering does not exist\n"
        "or the output could not be written.");
    return {boards, pieces, count, list, draw, exportCommand, check, merge};
}

// Gives the operands after "--" to the command's positional arguments that
// are still free, in order; one that none takes is an error.
void TakeOperands(CLI::App& command, const std::vector<std::string>& operands) {
    // The index of the first operand not yet handed out; it moves forward only, so operands keep
    // their order across the positionals.
    std::size_t next = 0;
    // Positionals come in the order they were defined. "draw -- x 3" therefore gives x to BOARD
    // and 3 to N, while "draw x -- 3" finds BOARD filled, skips it and gives 3 to N.
    for (CLI::Option* positional : command.get_options([](CLI::Option* o) { return o->get_positional(); })) {
        // True for operands bound to a list. Such an operand takes all that is left, even when it
        // already has values from before "--": "count a -- b c" ends with the three boards a, b
        // and c.
        const bool many = positional->get_expected_max() > 1;
        if (next == operands.size() || (!many && positional->count() > 0)) continue;
        while (next < operands.size()) {
            positional->add_result(operands[next++]);
            if (!many) break;
        }
        // The parse has already run its callbacks, so a result added now would stay inside the
        // option and never reach the CommandLine. For a list the callback assigns the complete set
        // of results, earlier ones included.
        positional->run_callback();  // into the variable it fills
    }
    // Every positional has had its turn, so what remains has no place; the first such operand is
    // named.
    if (next < operands.size())
        throw UsageError("unexpected argument " + Quoted(operands[next]) + " for \"" + command.get_name() + "\" " +
                         HelpHint(command.get_name()));
}

// The file name that -o gives draw and export: it must be there and not be empty.
void RequireOutput(const CommandLine& line, const std::string& command, const std::string& what,
                   const std::string& typeName) {
    // Absence has to be ruled out first, since the next check looks inside the value.
    if (!line.Output) throw UsageError("\"" + command + "\" needs the " + what + "'s file name: -o " + typeName);
    if (line.Output->empty())
        throw UsageError("\"" + command + "\" needs a file name for -o " + typeName + ", not an empty one");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CLI::App app("Covers boards of triangles with polyiamonds: six built-in boards of 72 triangles\n"
                 "for the twelve hexiamonds, and boards and pieces of your own from board files.",
                 ProgramName);
    CommandLine line;
    std::string board;
    const Commands commands = DefineCommands(app, line, board);

    // After "--" every argument is an operand, whatever it looks like: they
    // are given to the command's operands once the rest is read.
    const auto endOfOptions = std::find(args.begin(), args.end(), std::string("--"));
    const std::vector<std::string> operands(endOfOptions == args.end() ? endOfOptions : endOfOptions + 1, args.end());
    const std::vector<std::string> options(args.begin(), endOfOptions);

    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(options.rbegin(), options.rend());
    if (!options.empty() && options[0] == "help") {  // "help [COMMAND]" is "[COMMAND] --help"
        if (options.size() > 2 || !operands.empty())
            throw UsageError("\"help\" takes one command at most " + HelpHint(""));
        const std::vector<CLI::App*> all = {commands.Boards, commands.Pieces, commands.Count,
                                            commands.List,   commands.Draw,   commands.Export,
                                            commands.Check,  commands.Merge};
        if (options.size() == 2 &&
            std::none_of(all.begin(), all.end(), [&](const CLI::App* c) { return c->get_name() == options[1]; }))
            throw UsageError("unknown command " + Quoted(options[1]) + " " + HelpHint(""));
        reversed.pop_back();
        reversed.insert(reversed.begin(), "--help");
    }
    RejectFlagValues(options);
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        line.Text = app.help();
        return line;
    } catch (const CLI::CallForAllHelp&) {
        line.Text = app.help();
        return line;
    } catch (const CLI::CallForVersion& version) {
        line.Text = std::string(version.what()) + "\n";
        return line;
    } catch (const CLI::ArgumentMismatch& error) {
        // Only an option at the very end can run out of values.
        if (!options.empty() && LooksLikeOption(options.back()))
            throw UsageError("option " + Quoted(OptionName(options.back())) + " needs a value");
        throw UsageError(OneLine(error.what()));
    } catch (const CLI::ParseError& error) {
        throw UsageError(OneLine(error.what()));
    }

    const std::vector<CLI::App*> chosen = app.get_subcommands();
    CLI::App* command = chosen.empty() ? nullptr : chosen.front();
    RejectLeftOvers(app, command);
    if (command == nullptr) throw UsageError("no command given " + HelpHint(""));
    RejectRepeatedOptions(*command);
    TakeOperands(*command, operands);

    if (command == commands.Boards) {
        line.Command = CommandKind::Boards;
    } else if (command == commands.Pieces) {
        line.Command = CommandKind::Pieces;
        if (commands.Pieces->count("FAMILY") > 0 && line.PieceName.empty())
            throw UsageError("\"pieces\" needs a family's or a piece's name, not an empty one");
    } else if (command == commands.Count) {
        line.Command = CommandKind::Count;
        if (line.Parts.has_value() != line.Part.has_value())
            throw UsageError("--parts and --part come together: part K of N " + HelpHint("count"));
        if (line.Parts && line.Boards.size() != 1)
            throw UsageError("a part is of one board: give exactly one " + HelpHint("count"));
        if (line.Parts && line.Threads) throw UsageError("a part counts on one thread: no --threads with --parts");
        if (line.Estimate && line.Parts) throw UsageError("--estimate is of a whole count: not with --parts");
        if (line.Estimate && line.Threads)
            throw UsageError("--estimate says how long a count takes on one thread: no --threads with --estimate");
    } else if (command == commands.Merge) {
        line.Command = CommandKind::Merge;
        if (line.Files.empty()) throw UsageError("\"merge\" needs the files of the parts " + HelpHint("merge"));
    } else if (command == commands.List) {
        line.Command = CommandKind::List;
        if (commands.List->count("BOARD") == 0) throw UsageError("\"list\" is missing its board " + HelpHint("list"));
        line.Boards = {board};
    } else if (command == commands.Draw) {
        line.Command = CommandKind::Draw;
        if (commands.Draw->count("BOARD") == 0) throw UsageError("\"draw\" is missing its board " + HelpHint("draw"));
        if (line.Sheet) {
            if (commands.Draw->count("N") != 0)
                throw UsageError("--sheet draws the coverings of a list, not one: give no covering number");
            if (line.First)
                throw UsageError("--sheet draws the coverings of a list, not one: no --first (--order fast lists "
                                 "them in the order the fastest search finds them)");
        } else {
            for (const char* sheetOption : {"--limit", "--order"})
                if (commands.Draw->count(sheetOption) != 0)
                    throw UsageError("option " + Quoted(sheetOption) + " chooses the coverings of a sheet: it goes with "
                                     "--sheet " + HelpHint("draw"));
            const bool ordered = line.First || line.Random;
            if (line.First && line.Random) throw UsageError("give --first or --random, not both");
            if (ordered && commands.Draw->count("N") != 0)
                throw UsageError("give the covering's number or --first or --random, not both");
            if (ordered && line.Distinct)
                throw UsageError("--distinct draws the distinct covering of the number given, in board order: give "
                                 "its number, not --first or --random");
            if (!ordered && commands.Draw->count("N") == 0)
                throw UsageError("\"draw\" is missing an argument: the covering number " + HelpHint("draw"));
        }
        RequireOutput(line, "draw", "picture", "FILE.png");
        line.Boards = {board};
    } else if (command == commands.Export) {
        line.Command = CommandKind::Export;
        if (commands.Export->count("BOARD") == 0)
            throw UsageError("\"export\" is missing its board " + HelpHint("export"));
        RequireOutput(line, "export", "board file", "FILE.board");
        line.Boards = {board};
    } else {
        line.Command = CommandKind::Check;
        if (commands.Check->count("BOARD") == 0)
            throw UsageError("\"check\" is missing its board " + HelpHint("check"));
        if (line.File.empty()) throw UsageError("\"check\" needs a board, not an empty name");
    }
    return line;
}

}  // namespace tessalune::cli
