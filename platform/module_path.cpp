/*
 * Finds the file of a loaded module by walking the dynamic linker's list of objects, and builds a
 * log path beside such a file. The walk calls a visitor with a small search record, which carries
 * the wanted name in and the resolved path out.
 */
#include "platform/module_path.h"

#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>

namespace kavo_platform {
namespace {

std::string BaseName(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ResolvedPath(const std::string& path) {
    // realpath allocates the result with malloc, hence free as the deleter. If it fails, the path
    // is kept as given.
    std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
    return resolved ? std::string(resolved.get()) : path;
}

std::string ProgramPath() {
    char buffer[PATH_MAX + 1];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

struct Search {
    const std::string* wanted;
    std::string found;
};

bool Matches(const std::string& fileName, const std::string& wanted) {
    const std::string base = BaseName(fileName);
    return !base.empty() && (base == wanted || base == wanted + ".so");
}

int Visit(dl_phdr_info* info, size_t /*size*/, void* data) {
    Search* const search = static_cast<Search*>(data);
    const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
    // The main program is listed with an empty name, so its path is looked up separately.
    const std::string file = name.empty() ? ProgramPath() : name;
    if (!Matches(file, *search->wanted)) {
        return 0;
    }
    // Links are resolved only after the match, so the name compared is the one the linker reports.
    search->found = ResolvedPath(file);
    // A nonzero result ends the walk at the first match.
    return 1;
}

}  // namespace

std::string ModuleFileName(const std::string& moduleName) {
    if (moduleName.empty()) {
        return std::string();
    }
    Search search{&moduleName, std::string()};
    dl_iterate_phdr(&Visit, &search);
    return search.found;
}

std::string LogPathFor(const std::string& moduleFile, const std::string& moduleName) {
    if (moduleFile.empty()) {
        return std::string();
    }
    const std::string::size_type slash = moduleFile.rfind('/');
    const std::string folder =
        slash == std::string::npos ? moduleFile : moduleFile.substr(0, slash);
    return folder + "/" + moduleName + ".log";
}

}  // namespace kavo_platform
