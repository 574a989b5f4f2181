/*
 * Command line front end of the bakery: it reads the options, bakes the matching resources and, if
 * asked, draws contact sheets from the pictures just made.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "bakery.h"
#include "contact_sheets.h"
#include "util/error.h"

namespace tarnwick {
namespace {

struct Options {
  std::string out = "resources";
  std::string only;
  std::string sheets;
};

std::string read_font() {
  std::ifstream in(TARNWICK_FONT, std::ios::binary);
  // The path is a string literal from a macro, joined to the message at compile time.
  require(in, "cannot read " TARNWICK_FONT);
  return {std::istreambuf_iterator<char>(in), {}};
}

void run(const Options& options) {
  art::Catalogue catalogue = art::full_catalogue();
  // Passes the function itself, so the font is read when its recipe runs and not at all if the
  // filter leaves it out.
  catalogue.file("fonts/mono.ttf", read_font);
  const Batch batch = bake(catalogue, options.only, options.out);
  // A filter that matches nothing counts as an error, so a mistyped one does not look like
  // success.
  require(batch.files > 0, "no resource has \"" + options.only + "\" in its path");
  if (!options.sheets.empty()) write_contact_sheets(batch.pictures, options.sheets);
  fmt::print("Baked {} files into {}\n", batch.files, options.out);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  tarnwick::Options options;
  CLI::App app{"Makes Tarnwick's pictures and sounds."};
  app.add_option("--out", options.out, "The resource folder to fill")->type_name("DIR")->capture_default_str();
  app.add_option("--only", options.only, "Only the resources whose path contains this")->type_name("SUBSTRING");
  app.add_option("--sheets", options.sheets, "Also draw labelled contact sheets there")->type_name("DIR");
  // Returns from main by itself on a bad argument or a request for help, before anything is baked.
  CLI11_PARSE(app, argc, argv);
  try {
    tarnwick::run(options);
  } catch (const std::exception& error) {
    // Failures from the worker threads arrive here as well, with the resource's path in the
    // message.
    fmt::print(stderr, "tarnwick-bake: {}\n", error.what());
    return 1;
  }
}
