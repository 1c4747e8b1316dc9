// A disk on which every write fails and changes nothing, for the tests that a failed
// save keeps the old file: the real disk otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/file_access.h"

class FailingWrites final : public platform::FileAccess {
public:
    std::optional<std::vector<std::uint8_t>> readStart(const std::string& path, std::size_t maxBytes) override
    {
        return platform::diskFileAccess().readStart(path, maxBytes);
    }
    bool replaceWhole(const std::string&, std::span<const std::uint8_t>) override { return false; }
    bool exists(const std::string& path) override { return platform::diskFileAccess().exists(path); }
};
