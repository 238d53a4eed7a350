#include "os/DlLibraryLoader.h"

#include <dlfcn.h>

namespace taldrin {

namespace {

class TDlLibrary : public ILoadedLibrary {
  public:
    explicit TDlLibrary(void* handle) : FHandle(handle) {}
    ~TDlLibrary() override { dlclose(FHandle); }
    TDlLibrary(const TDlLibrary&) = delete;
    TDlLibrary& operator=(const TDlLibrary&) = delete;

    TEntryPoint FindEntryPoint(const std::string& name) override {
        void* symbol = dlsym(FHandle, name.c_str());
        // POSIX guarantees that a function's address survives the trip through void*.
        return reinterpret_cast<TEntryPoint>(symbol);
    }

  private:
    void* FHandle;
};

} // namespace

std::unique_ptr<ILoadedLibrary> TDlLibraryLoader::Load(const std::string& path,
                                                       std::string& error) {
    // A name without a folder would be searched on the library path: always
    // load the very file that was named.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : "unknown error";
        return nullptr;
    }
    return std::make_unique<TDlLibrary>(handle);
}

} // namespace taldrin
