/*
 * Formats messages about invalid parameters and appends them to a log file. WriteLog finds the
 * path from the module name, takes the local time, has FormatLine build the text and adds the
 * newline. With no module name it stops before doing any of this.
 */
#include "models/KAVOLogger.h"

#include <cstdio>

#include "platform/file_append.h"
#include "platform/local_time.h"
#include "platform/module_path.h"

namespace KAVO {
namespace {

// Text after the last of `separators`, or "" when none occurs.
std::string AfterLast(const std::string& text, const char* separators) {
    const std::string::size_type at = text.find_last_of(separators);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

}  // namespace

// The local static is built on first use, and C++ makes that step thread-safe.
CKAVOLogger& CKAVOLogger::GetInstance() {
    static CKAVOLogger instance;
    return instance;
}

std::string CKAVOLogger::FormatLine(int hour, int minute, int second, const std::string& message,
                                    int line, const std::string& method,
                                    const std::string& sourceFile) {
    // The usual hh:mm:ss needs nine bytes with its terminator; snprintf cuts anything too long.
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hour, minute, second);
    std::string out = clock;
    out += "--: ";
    out += message;
    // A method of "A::B::Set" adds " in Set"; a name without a colon adds nothing.
    if (method.find(':') != std::string::npos) {
        out += " in ";
        out += AfterLast(method, ":");
    }
    out += " (line : ";
    out += std::to_string(line);
    out += ")";
    // Both separators: host paths may use either.
    if (sourceFile.find_first_of("\\/") != std::string::npos) {
        out += " at ";
        out += AfterLast(sourceFile, "\\/");
    }
    return out;
}

bool CKAVOLogger::WriteLog(const std::string& message, int line, const std::string& method,
                           const std::string& sourceFile) {
    if (m_moduleName.empty()) {
        return false;
    }
    const std::string path =
        kavo_platform::LogPathFor(kavo_platform::ModuleFileName(m_moduleName), m_moduleName);
    // An empty path means there is no place to write, so the message is dropped.
    if (path.empty()) {
        return false;
    }
    const kavo_platform::LocalTime now = kavo_platform::NowLocal();
    const std::string text =
        FormatLine(now.hour, now.minute, now.second, message, line, method, sourceFile) + "\n";
    return kavo_platform::AppendToFile(path, text);
}

}  // namespace KAVO
