#include "command_line.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "catalogue/board_list.h"
#include "help_formatter.h"
#include "message_text.h"
#include "picture/board_drawing.h"
#include "search/coverings.h"
#include "usage_error.h"

#ifndef TESSALUNE_VERSION
#error "TESSALUNE_VERSION must be defined by the build"
#endif

namespace tessalune::cli {

namespace {

constexpr const char* ProgramName = "tessalune-cli";

CLI::App* AddCommand(CLI::App& app, const char* name, const char* description, const char* usage) {
    CLI::App* command = app.add_subcommand(name, description);
    command->formatter(std::make_shared<HelpFormatter>(ProgramName, usage));
    command->group("Commands");
    command->allow_extras();  // reported in our own words
    return command;
}

// An argument the parser would take for an option: a dash and then
// anything but a digit, so that "-3" counts as a (negative) number.
bool LooksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

std::string OptionName(const std::string& arg) { return arg.substr(0, arg.find('=')); }

std::string HelpHint(const std::string& command) {
    return "(try \"" + std::string(ProgramName) + (command.empty() ? "" : " " + command) + " --help\")";
}

// Arguments that no command or option took.
void RejectLeftOvers(const CLI::App& app, const CLI::App* command) {
    for (const std::string& arg : app.remaining()) {
        if (LooksLikeOption(arg)) throw UsageError("unknown option " + Quoted(OptionName(arg)) + " " + HelpHint(""));
        throw UsageError("unknown command " + Quoted(arg) + " " + HelpHint(""));
    }
    if (command == nullptr) return;
    const std::string name = command->get_name();
    for (const std::string& arg : command->remaining()) {
        if (LooksLikeOption(arg))
            throw UsageError("unknown option " + Quoted(OptionName(arg)) + " for \"" + name + "\" " + HelpHint(name));
        throw UsageError("unexpected argument " + Quoted(arg) + " for \"" + name + "\" " + HelpHint(name));
    }
}

// An option given twice is more likely a slip than a wish for the last value.
void RejectRepeatedOptions(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options())
        if (!option->get_positional() && option->count() > 1)
            throw UsageError("option " + Quoted(option->get_name(false, true)) + " is given more than once");
}

struct Commands {
    CLI::App* Boards;
    CLI::App* Count;
    CLI::App* List;
    CLI::App* Draw;
};

// The program's options and commands; what they take goes to line, and
// the board of list and draw to board.
Commands DefineCommands(CLI::App& app, CommandLine& line, std::string& board) {
    app.formatter(std::make_shared<HelpFormatter>(ProgramName, "COMMAND [ARGUMENTS]"));
    app.set_help_flag("-h,--help", "print this help and exit");
    app.set_version_flag("--version", std::string(ProgramName) + " " + TESSALUNE_VERSION,
                         "print the program's version and exit");
    app.require_subcommand(0, 1);
    app.allow_extras();  // reported in our own words
    // Repeated options are taken in, to be reported in our own words too.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

    const std::string boardHelp =
        "a board: its index (0 to " + std::to_string(BuiltInBoards().Size() - 1) + ") or its exact name";

    CLI::App* boards = AddCommand(app, "boards", "list the built-in boards: index, cells, syms, name", "boards");

    CLI::App* count = AddCommand(app, "count", "count the coverings of each board (all when none given)",
                                 "count [BOARD...] [--threads N]");
    count->add_option("BOARD", line.Boards, boardHelp)->type_name("");
    count->add_option("--threads", line.Threads,
                      "count on N threads (default: one per processor; at most " + std::to_string(MaxCountThreads) + ")")
        ->type_name("N");
    count->footer("Each line gives a board's name, its number of coverings and the time the count\ntook.");

    CLI::App* list = AddCommand(app, "list", "print coverings in search order, one per line", "list BOARD [--limit N]");
    list->add_option("BOARD", board, boardHelp)->type_name("");
    list->add_option("--limit", line.Limit, "stop after N coverings")->type_name("N");
    list->footer(
        "Each line is the board's pattern (rows of ten characters, - for no cell) with\n"
        "every cell the letter of its piece: A for piece 1 to L for piece 12. A last\n"
        "line says how many coverings were listed.");

    CLI::App* draw = AddCommand(app, "draw", "write the picture of a covering as a PNG file", "draw BOARD N -o FILE.png");
    draw->add_option("BOARD", board, boardHelp)->type_name("");
    draw->add_option("N", line.CoveringNumber, "the covering, in search order from 1; 0 is the empty board")
        ->type_name("");
    draw->add_option("-o,--output", line.Output, "the PNG file to write (replaced only by a complete picture)")
        ->type_name("FILE.png");
    draw->footer("The picture is the one the desktop program shows at that covering, " + std::to_string(ImageWidth) +
                 " x " + std::to_string(ImageHeight) +
                 "\npixels, each piece in its colour inside black outlines.");

    app.footer(
        "A BOARD is its index or its exact name, quoted when it has spaces.\n"
        "\"tessalune-cli COMMAND --help\" tells more about a command. Exit status 2 means\n"
        "the arguments were wrong, the covering does not exist or the output could not\n"
        "be written.");
    return {boards, count, list, draw};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CLI::App app("Covers the built-in boards of 72 triangles with the twelve hexiamonds.", ProgramName);
    CommandLine line;
    std::string board;
    const Commands commands = DefineCommands(app, line, board);

    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!args.empty() && args[0] == "help") {  // "help [COMMAND]" is "[COMMAND] --help"
        reversed.pop_back();
        reversed.insert(reversed.begin(), "--help");
    }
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
        if (LooksLikeOption(args.back())) throw UsageError("option " + Quoted(OptionName(args.back())) + " needs a value");
        throw UsageError(OneLine(error.what()));
    } catch (const CLI::ParseError& error) {
        throw UsageError(OneLine(error.what()));
    }

    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const CLI::App* command = chosen.empty() ? nullptr : chosen.front();
    RejectLeftOvers(app, command);
    if (command == nullptr) throw UsageError("no command given " + HelpHint(""));
    RejectRepeatedOptions(*command);

    if (command == commands.Boards) {
        line.Command = CommandKind::Boards;
    } else if (command == commands.Count) {
        line.Command = CommandKind::Count;
    } else if (command == commands.List) {
        line.Command = CommandKind::List;
        if (commands.List->count("BOARD") == 0) throw UsageError("\"list\" is missing its board " + HelpHint("list"));
        line.Boards = {board};
    } else {
        line.Command = CommandKind::Draw;
        if (commands.Draw->count("BOARD") == 0) throw UsageError("\"draw\" is missing its board " + HelpHint("draw"));
        if (commands.Draw->count("N") == 0)
            throw UsageError("\"draw\" is missing an argument: the covering number " + HelpHint("draw"));
        if (!line.Output) throw UsageError("\"draw\" needs the picture's file name: -o FILE.png");
        if (line.Output->empty()) throw UsageError("\"draw\" needs a file name for -o FILE.png, not an empty one");
        line.Boards = {board};
    }
    return line;
}

}  // namespace tessalune::cli
