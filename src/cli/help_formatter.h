#pragma once

// Help in the program's own layout: the usage line, written by hand, before
// the description, and each command listed with its usage.

#include <CLI/CLI.hpp>

#include <string>

namespace tessalune::cli {

class HelpFormatter : public CLI::Formatter {
public:
    // usage: what follows the program's name on the usage line.
    HelpFormatter(std::string program, std::string usage);

    const std::string& Usage() const { return usage_; }

    std::string make_description(const CLI::App* app) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_subcommand(const CLI::App* command) const override;

private:
    std::string program_;
    std::string usage_;
};

}  // namespace tessalune::cli
