// Where a loaded module lives, the stand-in for the system's module-handle and module-file calls.
#ifndef KAVO_PLATFORM_MODULE_PATH_H
#define KAVO_PLATFORM_MODULE_PATH_H

#include <string>

namespace kavo_platform {

// Full path of the loaded module (shared object or the program itself) whose file name is
// `moduleName` or `moduleName` + ".so"; names match case-sensitively. "" when none is loaded.
std::string ModuleFileName(const std::string& moduleName);

// The log file beside a module: the folder of `moduleFile` (everything before its last '/', the
// whole text when it has none), then "/", the module name and ".log". "" for an empty file name.
std::string LogPathFor(const std::string& moduleFile, const std::string& moduleName);

}  // namespace kavo_platform

#endif
