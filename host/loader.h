// Loads the model library the way the simulator does.
#pragma once
#include <string>
#include <vector>

namespace qxhost {

struct LoadedLibrary {
  void* handle = nullptr;
  std::string path;
  std::string error;
  explicit operator bool() const { return handle != nullptr; }
};

// The model library's default path: next to the host binary, or in ../lib.
std::string DefaultLibraryPath();
LoadedLibrary LoadLibrary(const std::string& path);
void* Symbol(const LoadedLibrary& lib, const char* name);
// Names of the defined dynamic symbols of a shared object file that end in `suffix`.
std::vector<std::string> ExportedSymbols(const std::string& path, const std::string& suffix);

}  // namespace qxhost
