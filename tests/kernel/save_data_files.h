// The kernel save files the tests restore, kept beside the tests in data/kernel-save/.
#ifndef KAVO_TESTS_KERNEL_SAVE_DATA_FILES_H
#define KAVO_TESTS_KERNEL_SAVE_DATA_FILES_H

#include <fstream>
#include <sstream>
#include <string>

inline std::string data_dir() {
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/data/kernel-save/";
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

#endif
