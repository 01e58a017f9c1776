// qxhost: loads the model library as the simulator does and reports on it.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "loader.h"
#include "zvt/host.h"

namespace {

// Prints the library's messages on the terminal.
class TerminalSink final : public MessageSink {
 public:
  int PrintLine(const char* line) override {
    std::printf("%s\n", line);
    return 0;
  }
  int EndMessage(int) override {
    std::fflush(stdout);
    return 0;
  }
};

TerminalSink g_sink;

using InitFn = int (*)(const DLLInitializationData*);

int Handshake(const qxhost::LoadedLibrary& lib) {
  auto init = reinterpret_cast<InitFn>(qxhost::Symbol(lib, "KYInitialize"));
  if (!init) {
    std::fprintf(stderr, "qxhost: %s exports no KYInitialize\n", lib.path.c_str());
    return -1;
  }
  DLLInitializationData record{3, &g_sink, nullptr, nullptr};
  int accepted = init(&record);
  std::printf("library   %s\nhandshake version %d %s\n", lib.path.c_str(), record.version,
              accepted == 1 ? "accepted" : "refused");
  return accepted == 1 ? 0 : -1;
}

int ReportFactories(const qxhost::LoadedLibrary& lib) {
  auto factories = qxhost::ExportedSymbols(lib.path, "Factory");
  std::printf("factories %zu\n", factories.size());
  for (const auto& f : factories) std::printf("  %s\n", f.c_str());
  return 0;
}

}  // namespace

namespace qxhost {
int RunTypesCommand(const LoadedLibrary& lib, const std::string& name);
}

int main(int argc, char** argv) {
  CLI::App app{"qxhost: drives the model library as the simulator would"};
  std::string libraryPath = qxhost::DefaultLibraryPath();
  app.add_option("--library", libraryPath, "path of the model library");
  auto* info = app.add_subcommand("info", "the library's handshake and its exported factories");
  std::string typeName;
  auto* types = app.add_subcommand("types", "variable and parameter types with their defaults, or one type");
  types->add_option("name", typeName, "a type, shown with its base chain");
  CLI11_PARSE(app, argc, argv);

  auto lib = qxhost::LoadLibrary(libraryPath);
  if (!lib) {
    std::fprintf(stderr, "qxhost: cannot load %s: %s\n", libraryPath.c_str(), lib.error.c_str());
    return 2;
  }
  if (Handshake(lib) != 0) return 1;
  if (*types) return qxhost::RunTypesCommand(lib, typeName);
  (void)info;
  return ReportFactories(lib) == 0 ? 0 : 1;
}
