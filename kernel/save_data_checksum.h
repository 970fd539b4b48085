// The checksum the save data keeps with every shape block. Internal: tests and the fuzz target
// use it to build data that passes the container's checks, so that the shape reader is reached.
#ifndef KAVO_KERNEL_SAVE_DATA_CHECKSUM_H
#define KAVO_KERNEL_SAVE_DATA_CHECKSUM_H

#include <cstdint>
#include <string>

std::uint64_t save_data_checksum(const std::string& bytes);

#endif
