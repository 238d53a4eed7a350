#pragma once
// Loads a dynamic library file and finds its entry points (dlopen and dlsym
// on POSIX, LoadLibrary and GetProcAddress on Windows).
#include <memory>
#include <string>

namespace taldrin {

class ILoadedLibrary {
  public:
    // A function of the library; the caller casts it to the function's real type.
    using TEntryPoint = void (*)();

    // Unloads the library: no entry point found in it may be called afterwards.
    virtual ~ILoadedLibrary() = default;
    // nullptr when the library has no entry point of that name.
    virtual TEntryPoint FindEntryPoint(const std::string& name) = 0;
};

class ILibraryLoader {
  public:
    virtual ~ILibraryLoader() = default;
    // nullptr when the file cannot be loaded; `error` then holds the platform's reason.
    virtual std::unique_ptr<ILoadedLibrary> Load(const std::string& path, std::string& error) = 0;
};

} // namespace taldrin
