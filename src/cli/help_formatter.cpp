#include "help_formatter.h"

#include <cctype>

namespace tessalune::cli {

HelpFormatter::HelpFormatter(std::string program, std::string usage)
    : program_(std::move(program)), usage_(std::move(usage)) {
    label("Positionals", "Arguments");
    label("Subcommands", "Commands");
}

// The description comes with the usage line instead.
std::string HelpFormatter::make_description(const CLI::App*) const { return ""; }

// "usage: PROGRAM USAGE", a blank line, and the description as a sentence.
std::string HelpFormatter::make_usage(const CLI::App* app, std::string) const {
    std::string description = app->get_description();
    if (!description.empty())
        description[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(description[0])));
    if (!description.ends_with('.')) description += '.';
    return "usage: " + program_ + " " + usage_ + "\n\n" + description + "\n";
}

// A command's usage and description, the description on a line of its own
// when the usage is too long to leave room for it.
std::string HelpFormatter::make_subcommand(const CLI::App* command) const {
    const auto* formatter = dynamic_cast<const HelpFormatter*>(command->get_formatter().get());
    std::string line = "  " + (formatter != nullptr ? formatter->Usage() : command->get_name());
    if (line.size() + 1 > get_column_width())
        line += "\n" + std::string(get_column_width(), ' ');
    else
        line.resize(get_column_width(), ' ');
    return line + command->get_description() + "\n";
}

}  // namespace tessalune::cli
