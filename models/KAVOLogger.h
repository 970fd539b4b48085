// The error log the resource classes write to when a host hands them an invalid parameter.
#ifndef KAVO_MODELS_KAVOLOGGER_H
#define KAVO_MODELS_KAVOLOGGER_H

#include <string>

namespace KAVO {

class CKAVOLogger {
  public:
    static CKAVOLogger& GetInstance();

    // Appends "hh:mm:ss--: message[ in method](line : N)[ at file]" to the log beside the module;
    // false when nothing was written (always so while the module name is empty).
    bool WriteLog(const std::string& message, int line, const std::string& method,
                  const std::string& sourceFile);

    // The line WriteLog writes for a given time, without its end of line.
    static std::string FormatLine(int hour, int minute, int second, const std::string& message,
                                  int line, const std::string& method,
                                  const std::string& sourceFile);

    // The library never sets the module name; only tests do.
    void SetModuleNameForTesting(const std::string& name) { m_moduleName = name; }
    const std::string& ModuleName() const { return m_moduleName; }

  private:
    CKAVOLogger() = default;
    std::string m_moduleName;
};

// Messages of the invalid-parameter log lines.
inline constexpr const char* kNullPointerMessage =
    "The Concrete Parameter is invalid for pointer is null";
inline constexpr const char* kEmptyIdMessage = "The Concrete Parameter is invalid for ID is empty";

}  // namespace KAVO

// Logs a null pointer handed to a setter: KAVO_LOG_NULL("Ns::Class::Method", "KAVOClass", 56).
#define KAVO_LOG_NULL(method, file, line) \
    ::KAVO::CKAVOLogger::GetInstance().WriteLog(::KAVO::kNullPointerMessage, line, method, file)
#define KAVO_LOG_EMPTY_ID(method, file, line) \
    ::KAVO::CKAVOLogger::GetInstance().WriteLog(::KAVO::kEmptyIdMessage, line, method, file)

#endif
