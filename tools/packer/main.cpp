/*
 * Runs the packer on three folders from the command line and prints each fault to stderr; the exit
 * code is 0 without faults, 1 after a fault or exception, and 2 for a wrong number of arguments.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "packer/pack.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: packer SOURCE_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    try {
        stone::packer::Build build(argv[1], argv[2], argv[3]);
        const std::vector<std::string> faults = stone::packer::Pack(build);
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "packer: {}\n", error.what());
        return 1;
    }
}
