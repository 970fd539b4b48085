// A fresh directory for one test under the tests' temporary folder, removed with its content.
#ifndef KAVO_TESTS_SUPPORT_TEMP_DIR_H
#define KAVO_TESTS_SUPPORT_TEMP_DIR_H

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// Creates a uniquely named directory on construction and deletes it with everything inside on
// destruction, so tests need no cleanup of their own. The helpers build paths in it, list it, and
// write or read whole files.
class TempDir {
  public:
    TempDir() {
        const char* base = std::getenv("KAVO_TEST_TMP");
        std::string pattern = std::string(base ? base : "/tmp") + "/kavo_XXXXXX";
        // mkdtemp replaces the XXXXXX in place, hence the writable string; the base folder must
        // already exist.
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        m_path = made ? made : "";
    }
    // A copy would delete the same directory a second time, while the other object may still use
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // With an error_code, remove_all reports failures there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // The names in the directory.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            out.insert(entry.path().filename().string());
        }
        return out;
    }

    static void write(const std::string& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    static std::string read(const std::string& path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::string m_path;
};

#endif
