// For the tests of what only Linux has. They are in files of their own, named *_posix_test.cpp.

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace test {

/// Takes every permission from a file or folder. Root, whom that would not stop, becomes an
/// ordinary user meanwhile, and is given all else in the current folder.
class Forbidden {
public:
    explicit Forbidden(std::filesystem::path target) : path(std::move(target)) {
        std::filesystem::permissions(path, std::filesystem::perms::none);
        if (wasRoot) {
            EXPECT_EQ(::chown(".", kNobody, kNobody), 0);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
                EXPECT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
            }
            EXPECT_EQ(::seteuid(kNobody), 0);
        }
    }

    ~Forbidden() {
        EXPECT_TRUE(!wasRoot || ::seteuid(0) == 0);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;

    std::filesystem::path path;
    bool wasRoot = ::geteuid() == 0;
};

}  // namespace test
