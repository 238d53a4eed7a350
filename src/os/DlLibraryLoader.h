#pragma once
// The library loader on POSIX systems: dlopen and dlsym.
#include "platform/LibraryLoader.h"

namespace taldrin {

class TDlLibraryLoader : public ILibraryLoader {
  public:
    std::unique_ptr<ILoadedLibrary> Load(const std::string& path, std::string& error) override;
};

} // namespace taldrin
